/*
 * Turns content nodes into the values of C++ fields and links references to objects in the scene.
 * Fields::Read goes through the list that a Describe built and calls each field's codec through
 * its Kind table; codecs for references and lists come back to the helpers in field_detail. As a
 * ContentError travels outwards, each record or list adds its field name or index to it. CopyFrom
 * and CollectRefs use the same list to duplicate a record and to reach the handles in it.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/content.h"

namespace tusk {

void ReadValue(const Data& data, bool& value) {
    value = data.AsBool();
}
void ReadValue(const Data& data, int& value) {
    value = data.AsInt();
}
void ReadValue(const Data& data, float& value) {
    value = data.AsFloat();
}
void ReadValue(const Data& data, double& value) {
    value = data.AsDouble();
}
void ReadValue(const Data& data, std::string& value) {
    value = data.IsNull() ? "" : data.AsString();
}
void ReadValue(const Data& data, Data& value) {
    value = data;
}

// One number sets both parts; otherwise the list must have exactly two.
void ReadValue(const Data& data, Vec2& value) {
    if (data.IsScalar()) {
        value = Vec2(data.AsFloat());
        return;
    }
    const auto [x, y] = Read<std::array<float, 2>>(data);
    value = {x, y};
}

// Without quotes, YAML would take the # for the start of a comment. A node that is not a scalar
// becomes empty text and fails the size check before text[0] is looked at.
void ReadValue(const Data& data, Color& value) {
    const std::string text = data.IsScalar() ? data.AsString() : "";
    const char* const last = text.data() + text.size();
    unsigned bits = 0;
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            std::from_chars(text.data() + 1, last, bits, 16).ptr == last;
    if (!wellFormed) data.Fail(R"(expected a colour in quotes: "#rrggbb" or "#rrggbbaa")");
    // Six digits get an opaque alpha: "#102030" becomes 0x102030ff.
    value = Color::FromHex(text.size() == 7 ? bits << 8 | 0xff : bits);
}

// Layer names belong to the project, so a current World must exist before any layer is read.
void ReadValue(const Data& data, Layer& value) {
    const std::optional<Layer> layer = World::Current().content.GetProject().FindLayer(data.AsString());
    if (!layer) data.Fail(fmt::format("no layer named \"{}\"", data.AsString()));
    value = *layer;
}

void ReadValue(const Data& data, LayerMask& value) {
    value = {};
    if (data.IsScalar()) return value.Add(Read<Layer>(data));
    for (const Data& item : data.Items()) value.Add(Read<Layer>(item));
}

void Fields::Read(const Data& data, Object* home) const {
    if (!data.IsMap() && !data.IsNull() && !fields.empty()) {
        return Read(data.WithEntries({{std::string(fields.front().name), data}}), home);
    }
    // Unknown keys are rejected before any field of this record is changed.
    for (const auto& [key, value] : data.Entries()) {
        if (std::ranges::find(fields, key, &Field::name) == fields.end()) {
            throw ContentError(value.Place(), "no such field", key);
        }
    }
    for (const Field& field : fields) {
        try {
            if (const Data* value = data.Find(field.name)) {
                field.kind->read(*value, field.value, home);
            } else if (home && field.bindsByName) {
                // The field's own name serves as the name to look for, placed at the record so
                // that an error points there. Kinds other than references do nothing here, so a
                // Ref inside an absent nested record stays as it was.
                field.kind->bindAbsent(data.WithText(std::string(field.name)), field.value, *home,
                                       field.required);
            }
        } catch (const ContentError& error) {
            throw error.Within(field.name);
        }
    }
}

// Fields are paired by position, so Describe must list the same fields in the same order for both
// records. References are copied as they stand and still lead to the source's targets.
void Fields::CopyFrom(const Fields& source) const {
    for (size_t i = 0; i < fields.size(); ++i) fields[i].kind->copy(source.fields[i].value, fields[i].value);
}

// The pointers lead into the record itself; resizing a list of Refs afterwards leaves them
// dangling.
void Fields::CollectRefs(std::vector<Handle*>& refs) const {
    for (const Field& field : fields) field.kind->collectRefs(field.value, refs);
}

std::optional<Fields::FieldRefs> Fields::RefsOf(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) return std::nullopt;
    FieldRefs found{{}, field->isList};
    field->kind->collectRefs(field->value, found.refs);
    return found;
}

namespace field_detail {
namespace {

// Each scope is searched below first and then compared by its own name, before moving up to its
// parent.
Object* FindNear(Object& home, std::string_view path) {
    if (path == ".") return &home;
    for (Object* scope = &home; scope; scope = scope->Parent()) {
        if (Object* found = scope->Find(path)) return found;
        if (scope->name == path) return scope;
    }
    return nullptr;
}

Entity* PickOrFail(const Data& name, Object& object, Pick pick) {
    Entity* picked = pick(object);
    if (!picked) name.Fail(fmt::format("\"{}\" lacks the component that this field needs", object.Path()));
    return picked;
}

}  // namespace

// A name written in the file is resolved as required even for an Optional field; `required` is
// false just for absent ones. Without a home, as in a table, a required name fails.
Entity* Resolve(const Data& name, Object* home, Pick pick, bool required) {
    Object* object = home ? FindNear(*home, name.AsString()) : nullptr;
    if (!required) return object ? pick(*object) : nullptr;
    if (!object) name.Fail(fmt::format("no object named \"{}\"", name.AsString()));
    return PickOrFail(name, *object, pick);
}

Handle ResolveAbsent(const Data& name, Object& home, Pick pick, bool required) {
    // A descendant of that name comes first, then a component of the same object, then the wider scene.
    Entity* own = pick(home);
    // For a Ref to an Object the pick is `home` itself, which would always match, so that case
    // goes on to the search by name.
    const bool takeOwn = required && own && own != &home && !home.Find(name.AsString());
    const Entity* found = takeOwn ? own : Resolve(name, &home, pick, required);
    return found ? found->GetHandle() : Handle{};
}

// The cast holds because PickFrom<Object> returns the object itself. An optional field may lack
// the holder, but once it is found, every child must have the component.
std::vector<Handle> ResolveChildren(const Data& name, Object* home, Pick pick, bool required) {
    std::vector<Handle> children;
    if (const auto* holder = static_cast<Object*>(Resolve(name, home, &PickFrom<Object>, required))) {
        for (const auto& child : holder->Children())
            children.push_back(PickOrFail(name, *child, pick)->GetHandle());
    }
    return children;
}

// The position becomes the enum's value, so "Player" in {"Enemy", "Player"} gives 1.
size_t IndexOfName(const Data& data, std::span<const char* const> names) {
    const auto found = std::ranges::find(names, data.AsString());
    if (found == names.end()) {
        data.Fail(fmt::format("\"{}\" is not one of {}", data.AsString(), fmt::join(names, ", ")));
    }
    return found - names.begin();
}

void ReadItems(const Data& list, const std::function<void(const Data&, size_t)>& read) {
    for (size_t i = 0; i < list.Items().size(); ++i) {
        try {
            read(list.Items()[i], i);
        } catch (const ContentError& error) {
            throw error.Within(fmt::format("[{}]", i));
        }
    }
}

}  // namespace field_detail
}  // namespace tusk
