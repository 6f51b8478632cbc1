/// The component types that content may name and that objects can be copied with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tusk {

class Component;

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
};

bool RegisterComponentType(const std::type_info& type, ComponentType entry);

/// None for a type that was not registered.
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const std::type_info& type);
const ComponentType* FindComponentType(const Component& component);

}  // namespace tusk

/// Registers a component type. Write it once, in the type's .cpp file and namespace.
#define TUSK_COMPONENT(Type) TUSK_COMPONENT_AS(Type, #Type)

/// The same under another name, for a type whose own is taken.
#define TUSK_COMPONENT_AS(Type, name)                                                     \
    [[maybe_unused]] static const bool kRegistered##Type = ::tusk::RegisterComponentType( \
        typeid(Type),                                                                     \
        {name, []() -> std::unique_ptr<::tusk::Component> { return std::make_unique<Type>(); }})
