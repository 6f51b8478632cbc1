/*
 * Expands an object from the inside out: its children first, then the template it uses, whose body
 * has its parameters filled in and goes through the same expansion, so templates can build on
 * templates. What the object itself says is laid over that result. Nodes are never changed in
 * place; each step builds new ones that keep the place they were written. The merge functions take
 * the base first and the changes second, and the changes win.
 */
#include "engine/content/expand.h"

#include <fmt/core.h>

#include "engine/content/content.h"

namespace tusk {
namespace {

using Entries = std::vector<Data::Entry>;

Data* FindIn(Entries& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Data::Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

Data Without(const Data& map, const std::function<bool(const std::string& key)>& drop) {
    Entries entries = map.Entries();
    std::erase_if(entries, [&](const Data::Entry& entry) { return drop(entry.key); });
    return map.WithEntries(std::move(entries));
}

Data Without(const Data& map, std::string_view dropped) {
    return Without(map, [&](const std::string& key) { return key == dropped; });
}

/// "$name" is the parameter's value, whatever its kind, and so is a "$name" within a longer text.
/// Anything else that has a dollar sign in it, such as a price, stays as it is.
Data SubstituteScalar(const Data& scalar, const Data& params) {
    std::string text = scalar.AsString();
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
        // A name is the longest run of letters and digits: in `row$n` with n = 3, `at` is 3 and
        // `end` is 5, giving `row3`. An underscore ends a name, so `$a_b` looks up `a`.
        size_t end = at + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const Data* value = params.Find(text.substr(at + 1, end - at - 1));
        if (!value) continue;
        // The lengths match only when the reference is the whole text. Returning the node itself
        // lets a parameter stand for a map or list, such as the rows of an `each`.
        if (end - at == text.size()) return *value;
        // Inside longer text the value has to be a scalar; AsString throws for a map or list.
        text.replace(at, end - at, value->AsString());
    }
    return text == scalar.AsString() ? scalar : scalar.WithText(std::move(text));
}

Data Substitute(const Data& data, const Data& params) {
    if (data.IsNull() || params.Entries().empty()) return data;
    if (data.IsScalar()) return SubstituteScalar(data, params);
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) items.push_back(Substitute(item, params));
        return data.WithItems(std::move(items));
    }
    Entries entries;
    for (const auto& [key, value] : data.Entries()) {
        // Keys are substituted too, but a parameter that makes up a whole key must be a scalar.
        entries.push_back(
            {SubstituteScalar(data.WithText(key), params).AsString(), Substitute(value, params)});
    }
    return data.WithEntries(std::move(entries));
}

/// Spells out `Image: kit/panel` as `Image: {picture: kit/panel}`, so that it can be merged.
Data NameFirstField(const std::string& typeName, const Data& value) {
    const ComponentType* type = FindComponentType(typeName);
    if (value.IsMap() || value.IsNull() || !type) return value;
    // The throwaway component is needed just to list its fields. It lives until the end of this
    // statement, by which time the name has been copied into a string.
    return value.WithEntries({{std::string(Fields::Of(*type->make()).FirstName()), value}});
}

// A key in both maps takes the new value whole, in its old position; new keys follow at the end.
// The result counts as written where `changes` was.
Data MergeMaps(const Data& base, const Data& changes) {
    Entries entries = base.Entries();
    for (const auto& [key, value] : changes.Entries()) {
        if (Data* old = FindIn(entries, key)) {
            *old = value;
        } else {
            entries.push_back({key, value});
        }
    }
    return changes.WithEntries(std::move(entries));
}

Data MergeObjects(const Data& base, const Data& changes);

/// A child with the name of one of the template's changes that one; any other is added.
Data MergeChildren(const Data& base, const Data& changes) {
    std::vector<Data> children = base.Items();
    const auto inherited = static_cast<std::ptrdiff_t>(children.size());
    for (const Data& change : changes.Items()) {
        const Data* name = change.Find("name");
        // Only the template's own children are searched, so added children of the same name stay
        // separate: [a, b] changed by [b, c, c] gives [a, b, c, c]. The iterator is taken afresh
        // each time because push_back may invalidate it.
        const auto last = children.begin() + inherited;
        const auto twin = std::find_if(children.begin(), last, [name](const Data& child) {
            return name && child.Find("name") && child["name"].AsString() == name->AsString();
        });
        if (twin != last) {
            *twin = MergeObjects(*twin, change);
        } else {
            children.push_back(change);
        }
    }
    return changes.WithItems(std::move(children));
}

// Children are merged by name and components field by field; a value under another key is replaced
// whole. A component left empty in `changes` keeps all the fields of the base.
Data MergeObjects(const Data& base, const Data& changes) {
    Entries merged = changes.Entries();
    for (auto& [key, value] : merged) {
        const Data* old = base.Find(key);
        if (!old) continue;
        if (key == "children") value = MergeChildren(*old, value);
        // Both sides must be maps here: `Image: b` over `{picture: a, x: 1}` becomes `{picture: b,
        // x: 1}`.
        if (IsComponentKey(key)) value = MergeMaps(NameFirstField(key, *old), NameFirstField(key, value));
    }
    return MergeMaps(base, changes.WithEntries(std::move(merged)));
}

class Expander {
public:
    explicit Expander(Content& content) : content(content) {}

    Data Object(const Data& description) {
        Entries entries = description.Entries();
        // Done before the template is entered, so these children may use the same template as
        // their parent without counting as a cycle.
        if (Data* children = FindIn(entries, "children")) *children = Objects(*children);
        const Data own = description.WithEntries(std::move(entries));
        return own.Find("use") ? OnTopOfTemplate(own) : own;
    }

    Data Objects(const Data& descriptions) {
        std::vector<Data> objects;
        for (const Data& description : descriptions.Items()) {
            const Data* rows = description.Find("each");
            if (!rows) {
                objects.push_back(Object(description));
                continue;
            }
            const Data shared = Without(description, "each");
            // The row is merged before expansion, so it can supply template parameters or even
            // `use`. An empty `each` yields no objects.
            for (const Data& row : rows->Items()) objects.push_back(Object(MergeObjects(shared, row)));
        }
        return descriptions.WithItems(std::move(objects));
    }

private:
    Data OnTopOfTemplate(const Data& user) {
        const Data& use = user["use"];
        const std::string path = "templates/" + use.AsString();
        if (!content.HasDocument(path)) use.Fail(fmt::format("no template named \"{}\"", use.AsString()));
        if (std::ranges::find(inUse, path) != inUse.end()) use.Fail("a template cannot use itself");

        const Data& file = content.Document(path);
        const Data defaults = file.Find("params") ? file["params"] : Data();
        const auto isParam = [&](const std::string& key) { return defaults.Find(key) != nullptr; };
        // Only names declared under the template's `params` count as parameters. The user's other
        // keys are kept for the final merge.
        const Data params = MergeMaps(defaults, Without(user, std::not_fn(isParam)));
        // The default name is the last part of the path, `button` for `kit/button`; a `name` in
        // the template file or from the user overrides it.
        const Data name = use.WithText(path.substr(path.rfind('/') + 1));
        const Data body = MergeMaps(use.WithEntries({{"name", name}}), Without(file, "params"));

        // The path stays listed while the template's body expands, which also catches a cycle
        // through other templates.
        inUse.push_back(path);
        const Data base = Object(Substitute(body, params));
        inUse.pop_back();
        return MergeObjects(base, Without(Without(user, isParam), "use"));
    }

    Content& content;
    // The templates being expanded now, outermost first.
    std::vector<std::string> inUse;
};

}  // namespace

Data ExpandObject(const Data& description, Content& content) {
    return Expander(content).Object(description);
}

Data ExpandObjects(const Data& descriptions, Content& content) {
    return Expander(content).Objects(descriptions);
}

}  // namespace tusk
