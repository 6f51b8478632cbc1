/*
 * Makes hosts for singletons that have no live copy, and decides whether a screen's container
 * outlives its screen. Singleton::Instance calls CreateHost, adds the component if the template
 * lacks it, records it and then switches the host on, which is why the host is handed over
 * switched off.
 */
#include "foundation/singleton.h"

#include <boost/core/demangle.hpp>

#include "engine/content/content.h"
#include "engine/content/template.h"

namespace tusk {
namespace {

/// A row of content/tables/singletons.yaml.
struct SingletonTemplate {
    void Describe(Fields& fields) { fields("component", component)("template", original); }

    std::string component;
    Template original;
};

// The first matching row wins. An unregistered type or one without a row gives an empty template,
// and CreateHost then makes a bare object.
Template TemplateFor(const std::type_info& type) {
    const ComponentType* registered = FindComponentType(type);
    for (const SingletonTemplate& row : GetContent().Table<std::vector<SingletonTemplate>>("singletons")) {
        if (registered && row.component == registered->name) return row.original;
    }
    return {};
}

}  // namespace

Object& singleton_detail::CreateHost(const std::type_info& type) {
    const Template original = TemplateFor(type);
    const std::string name = "(singleton) " + boost::core::demangle(type.name());
    Object& host =
        original ? InstantiateInactive(original.Original()) : World::Current().CreateObject(name, false);
    host.KeepAcrossScreens();
    return host;
}

TUSK_COMPONENT(DontDestroyObject);

void DontDestroyObject::OnStart() {
    StartRoutine(KeepOrDestroy());
}

Routine DontDestroyObject::KeepOrDestroy() {
    // Children that are added or moved away during this frame still affect the count below.
    co_await NextFrame();
    if (GetObject().ChildCount() == 0) {
        GetObject().Destroy();
    } else {
        GetObject().KeepAcrossScreens();
    }
}

}  // namespace tusk
