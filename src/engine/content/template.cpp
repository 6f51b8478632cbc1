/*
 * Turns content descriptions into object trees, and copies trees that already exist. Both happen
 * with the tree switched off: Builder makes all objects and components under a dormant holder
 * before it reads any component's fields, and Copier copies everything before it relinks
 * references. Callbacks can start only when the finished tree is moved out or switched on.
 * Original builds a template on first use and keeps it in Originals, where ReadValue also notes
 * each name it meets, so that BuildNamedTemplates can build them ahead of use.
 */
#include "engine/content/template.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/content/content.h"
#include "engine/content/expand.h"

namespace tusk {
namespace {

/// The world's built templates. Each hangs from a switched-off holder of its own, outside any screen.
struct Originals {
    std::unordered_map<std::string, Ref<Object>> byPath;
    std::vector<Template> named;  ///< And perhaps not built yet.
};

// The corners are fractions of the parent's size, from its bottom left. Where min and max agree on
// an axis the object is pinned, and where they differ it stretches: "stretch-top" spans x from 0
// to 1 at the top edge and keeps its own height.
struct NamedAnchor {
    std::string_view name;
    Vec2 min, max, pivot;
};

// A named anchor also sets the pivot, so that `at` measures from edge to edge.
constexpr NamedAnchor kAnchors[] = {
    {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}}, {"stretch", {0, 0}, {1, 1}, {.5f, .5f}},
    {"left", {0, .5f}, {0, .5f}, {0, .5f}},         {"right", {1, .5f}, {1, .5f}, {1, .5f}},
    {"top", {.5f, 1}, {.5f, 1}, {.5f, 1}},          {"bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},        {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch-top", {0, 1}, {1, 1}, {.5f, 1}},      {"stretch-bottom", {0, 0}, {1, 0}, {.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, .5f}},     {"stretch-right", {1, 0}, {1, 1}, {1, .5f}},
    {"stretch-x", {0, .5f}, {1, .5f}, {.5f, .5f}},  {"stretch-y", {.5f, 0}, {.5f, 1}, {.5f, .5f}},
};

// Takes a name, a point of two numbers or a box of four. The four run left, bottom, right, top,
// unlike a margin's, so [0, .5, 1, .5] gives the same anchors as "stretch-x". Lists leave the
// pivot alone.
void ReadAnchor(const Data& data, Placement& placement) {
    if (data.IsList() && data.Items().size() == 4) {
        const auto [left, bottom, right, top] = Read<std::array<float, 4>>(data);
        placement.anchorMin = {left, bottom};
        placement.anchorMax = {right, top};
    } else if (data.IsList()) {
        placement.anchorMin = placement.anchorMax = Read<Vec2>(data);
    } else {
        const auto* anchor = std::ranges::find(kAnchors, data.AsString(), &NamedAnchor::name);
        if (anchor == std::end(kAnchors)) data.Fail(fmt::format("no anchor named \"{}\"", data.AsString()));
        placement.anchorMin = anchor->min;
        placement.anchorMax = anchor->max;
        placement.pivot = anchor->pivot;
    }
}

/// Left, top, right and bottom, or one for all; it applies on the axes that stretch.
void ReadMargin(const Data& data, Placement& placement) {
    const auto [left, top, right, bottom] =
        Read<std::array<float, 4>>(data.IsScalar() ? data.WithItems({data, data, data, data}) : data);
    const Vec2 low{left, bottom}, high{right, top};
    for (const int axis : {0, 1}) {
        if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
        // A stretched size is added to the anchors' span, so margins count against it. With left
        // 10, right 30 and pivot .5 in a parent 200 wide, size is -40 and position Lerp(10, -30,
        // .5) = -10: the object is 160 wide and runs from 10 to 170.
        placement.size[axis] = -low[axis] - high[axis];
        placement.position[axis] = Lerp(low[axis], -high[axis], placement.pivot[axis]);
    }
}

void ReadOwnKeys(const Data& description, Object& object) {
    std::vector<Data::Entry> own = description.Entries();
    std::erase_if(own, [](const Data::Entry& entry) {
        return IsComponentKey(entry.key) || entry.key == "children" || entry.key == "anchor" ||
               entry.key == "margin";
    });
    bool active = true;
    Fields fields;
    fields("name", object.name)("tag", object.tag)("layer", object.layer)("active", active);
    fields("at", object.position)("rotation", object.rotation)("scale", object.scale)("mirrored",
                                                                                      object.mirrored);
    fields("opacity", object.opacity)("size", object.size)("pivot", object.pivot);

    // The anchor comes before the fields, so that a written pivot replaces the one a named anchor
    // brings.
    if (const Data* anchor = description.Find("anchor")) ReadAnchor(*anchor, object);
    fields.Read(description.WithEntries(std::move(own)), nullptr);
    // The margin comes last, as it needs the final anchors and pivot; on a stretched axis it
    // replaces what `at` and `size` gave.
    if (const Data* margin = description.Find("margin")) ReadMargin(*margin, object);
    object.SetActive(active);
}

/// Builds expanded descriptions under a holder that is switched off, so that no callback runs yet.
/// Fields are read last, when every object that they may name exists.
class Builder {
public:
    static Object& BuildDormant(const std::vector<Data>& descriptions) {
        Object& holder = World::Current().CreateObject("", false);
        try {
            Builder builder;
            for (const Data& description : descriptions) builder.Build(description, holder);
            for (const auto& [component, data] : builder.unread) ReadComponent(*component, data);
        } catch (const ContentError&) {
            holder.Destroy();
            throw;
        }
        return holder;
    }

private:
    void Build(const Data& description, Object& parent) {
        Object& object = parent.AddChild("");
        ReadOwnKeys(description, object);
        for (const auto& [key, value] : description.Entries()) {
            if (!IsComponentKey(key)) continue;
            const ComponentType* type = FindComponentType(key);
            if (!type) value.Fail(fmt::format("no component named \"{}\"", key));
            // The object is inactive under the holder, so Add runs no callback here. The data
            // waits in `unread` until all descriptions are built.
            unread.emplace_back(&object.Add(type->make()), value);
        }
        if (const Data* children = description.Find("children")) {
            for (const Data& child : children->Items()) Build(child, object);
        }
    }

    static void ReadComponent(Component& component, const Data& data) {
        bool enabled = true;
        try {
            Fields::Of(component)("enabled", enabled).Read(data, &component.GetObject());
        } catch (const ContentError& error) {
            throw error.Within(FindComponentType(component)->name);
        }
        component.SetEnabled(enabled);
    }

    std::vector<std::pair<Component*, Data>> unread;
};

/// Copies a tree of objects, then turns the references within it to the copies.
class Copier {
public:
    // Leaves the name and the active flag to the caller. The target must be inactive, or adding
    // components would run callbacks before Relink.
    void Copy(const Object& from, Object& to) {
        static_cast<Placement&>(to) = from;
        to.tag = from.tag;
        to.layer = from.layer;
        copies[&from] = &to;
        for (const auto& component : from.Components()) CopyComponent(*component, to);
        for (const auto& child : from.Children()) {
            Object& childCopy = to.AddChild(child->name);
            childCopy.SetActive(child->IsActiveSelf());
            Copy(*child, childCopy);
        }
    }

    // Runs after the whole copy, since a component may refer to an object that comes later in the
    // walk. A target missing from `copies` was not copied, and its reference stays.
    void Relink() {
        for (Handle* ref : refs) {
            const auto copy = copies.find(ref->GetEntity());
            if (copy != copies.end()) *ref = copy->second->GetHandle();
        }
    }

private:
    void CopyComponent(Component& from, Object& to) {
        // A type that content cannot name was added by code, which adds it to the copy if it wants it.
        const ComponentType* type = FindComponentType(from);
        if (!type) return;
        Component& copy = to.Add(type->make());
        copy.SetEnabled(from.IsEnabled());
        const Fields fields = Fields::Of(copy);
        fields.CopyFrom(Fields::Of(from));
        fields.CollectRefs(refs);
        copies[&from] = &copy;
    }

    std::unordered_map<const Entity*, const Entity*> copies;
    std::vector<Handle*> refs;
};

}  // namespace

Object& Template::Original() const {
    Originals& originals = Use<Originals>();
    // If the build below throws, the entry stays empty and the next call tries again.
    if (Object* known = originals.byPath[path].Get()) return *known;
    const Data user = Data().WithEntries({{"use", Data().WithText(path)}});
    Object& holder = Builder::BuildDormant({ExpandObject(user, GetContent())});
    World::Current().SetAside(holder);
    return *(originals.byPath[path] = holder.Child(0));
}

void ReadValue(const Data& data, Template& value) {
    value = Template(Read<std::string>(data));
    if (!value) return;
    if (!GetContent().HasDocument("templates/" + value.Path())) {
        data.Fail(fmt::format("no template named \"{}\"", value.Path()));
    }
    Originals& originals = Use<Originals>();
    // Only a path new to the map is queued, so templates that name each other are queued once
    // each.
    if (originals.byPath.try_emplace(value.Path()).second) originals.named.push_back(value);
}

Object& InstantiateInactive(const Object& original, Object* parent) {
    Object& copy = World::Current().CreateObject(original.name, false);
    Copier copier;
    copier.Copy(original, copy);
    copier.Relink();
    copy.SetParent(parent);
    return copy;
}

Object& Instantiate(const Object& original, Object* parent) {
    Object& copy = InstantiateInactive(original, parent);
    // Uses the original's own flag: a template may be on by itself and inactive only through its
    // holder.
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

Object& Instantiate(const Template& original, Object* parent) {
    return Instantiate(original.Original(), parent);
}

Object& BuildObject(const Data& description, Object* parent) {
    Object& holder = Builder::BuildDormant({ExpandObject(description, GetContent())});
    Object& object = holder.Child(0);
    // Destroy only queues the holder, so the object can still move out, and SetParent may then
    // wake it.
    holder.Destroy();
    object.SetParent(parent);
    return object;
}

void BuildScene(const Data& descriptions) {
    Object& holder = Builder::BuildDormant(ExpandObjects(descriptions, GetContent()).Items());
    // Taking Child(0) each time keeps the written order. Each root may wake as it moves, while
    // those behind it are still dormant but fully read.
    holder.Destroy();
    while (holder.ChildCount() > 0) holder.Child(0).SetParent(nullptr);
}

void BuildNamedTemplates() {
    std::vector<Template>& named = Use<Originals>().named;
    while (!named.empty()) {
        // Taken out as a batch, because building one template may append to `named`. The outer
        // loop ends when a batch names nothing new.
        for (const Template& waiting : std::exchange(named, {}))
            Guarded(nullptr, [&] { waiting.Original(); });
    }
}

std::vector<Template> KnownTemplates() {
    std::vector<Template> known;
    for (const auto& [path, original] : Use<Originals>().byPath) known.emplace_back(path);
    return known;
}

}  // namespace tusk
