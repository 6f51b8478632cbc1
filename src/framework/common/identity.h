/// Names and numbers for telling things apart.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/ref.h"

namespace tusk::framework {

/// As it is written in code, without its namespace.
std::string TypeName(const std::type_info& type);

/// A number above 0 that this world gives to nothing else, even after the entity has gone.
int InstanceId(const Entity& entity);

}  // namespace tusk::framework
