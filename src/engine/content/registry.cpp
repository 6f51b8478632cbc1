/*
 * Keeps one table of component types for the whole process, filled by the static initialisers that
 * TUSK_COMPONENT writes and searched by name or C++ type.
 */
#include "engine/content/registry.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace tusk {
namespace {

/// Filled before main() and constant afterwards.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into `byName`, whose entries keep their address as others are added.
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    // Created on first use, since static initialisers in different source files run in no fixed
    // order.
    static Registry registry;
    return registry;
}

}  // namespace

bool RegisterComponentType(const std::type_info& type, ComponentType entry) {
    // Copied first, because `entry` is moved from on the next line.
    const std::string name = entry.name;
    const auto [place, isNew] = TheRegistry().byName.emplace(name, std::move(entry));
    // Thrown from a static initialiser, this ends the program before main().
    if (!isNew) throw std::logic_error("two component types are named " + name);
    TheRegistry().byType[type] = &place->second;
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* FindComponentType(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

const ComponentType* FindComponentType(const Component& component) {
    return FindComponentType(typeid(component));
}

}  // namespace tusk
