/// The engine is flat, but a few of the framework's modules reckon in space: x runs right, y up and z
/// away from the viewer.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/math.h"

namespace tusk::framework {

using Vec3 = glm::vec3;

}  // namespace tusk::framework
