/// Making objects: from a scene, from a template, or as a copy of another. docs/content.md has the
/// file format.
#pragma once

#include <string>

#include "engine/content/data.h"
#include "engine/core/object.h"

namespace tusk {

/// Names a file under content/templates/, such as "units/warrior". A plain value, so tables can
/// hold it; the default one is none.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    bool operator==(const Template&) const = default;

    /// The world's dormant original, built on first use. No callback ever runs on it.
    Object& Original() const;

private:
    std::string path;
};

void ReadValue(const Data& data, Template& value);

/// Copies an object with its children and every authored field. References to what is inside it
/// point into the copy, and others stay as they are.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(const Template& original, Object* parent = nullptr);

/// The same, but switched off, for setting it up before its components are created.
Object& InstantiateInactive(const Object& original, Object* parent = nullptr);

/// Builds one described object, or a list of them as roots that may refer to each other. A mistake
/// throws a ContentError, and nothing is built.
Object& BuildObject(const Data& description, Object* parent = nullptr);
void BuildScene(const Data& descriptions);

/// Builds every template that a field has named in this world, and those that they name in turn. That
/// finds their mistakes now, and spares a pause when one is first copied.
void BuildNamedTemplates();

/// Every template that this world has seen named or has built.
std::vector<Template> KnownTemplates();

}  // namespace tusk
