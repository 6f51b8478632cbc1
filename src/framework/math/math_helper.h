/// Rounding, signs, angles and weighted draws. Only a draw has any effect, on the world's random source.
#pragma once

#include <span>
#include <string>

#include "engine/core/object.h"
#include "framework/math/vec3.h"

namespace tusk::framework {

namespace MathHelper {

/// A half goes to the even neighbour.
float Round(float value, int decimals);

}  // namespace MathHelper

namespace MathExtension {

/// 1, 0 or -1.
template <class Number>
constexpr Number Sign(Number value) {
    return static_cast<Number>((value > 0) - (value < 0));
}

Vec3 Round(Vec3 vector, int decimals);

/// The lowest `bits` bits, 32 at most, with a space before each whole byte but the highest.
std::string ToBinary(int value, int bits);

/// Adds whole turns to a negative angle, in degrees, until it is not.
float ToPositiveAngle(float angle);
Vec3 ToPositiveAngle(Vec3 angles);

float DistanceTo(Vec3 point, Vec3 target);
float DistanceTo(const Object& object, Vec3 target);

}  // namespace MathExtension

namespace Randomize {

/// An index, each as likely as its weight. One that weighs nothing or less is never drawn, unless all
/// do: then the answer is 0.
int GetRandomIndexOfChances(std::span<const float> chances);
int GetRandomIndexOfChances(std::span<const int> chances);

}  // namespace Randomize
}  // namespace tusk::framework
