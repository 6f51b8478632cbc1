/// Aiming things that fall, and things that fly straight at a moving target. `distance` is measured
/// along the ground, and `yOffset` is how far the launch point is above the target.
#pragma once

#include <optional>
#include <vector>

#include "framework/math/vec3.h"

namespace tusk::framework {

/// What pulls on a shot when the caller does not say. Each world has its own: `Use<Gravity>()`.
struct Gravity {
    Vec3 acceleration{0, -9.81f, 0};
};

namespace ProjectileHelper {

/// The two angles that hit, in radians. Out of range it gives false, and both are 0.
bool CalcLaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle,
                     float& lowAngle);
bool CalcLaunchAngle(float speed, float distance, float yOffset, float& angle, float& lowAngle);

float CalcLaunchSpeed(float distance, float yOffset, float gravity, float degrees);
float CalcLaunchSpeed(float distance, float yOffset, float degrees);

float CalcTimeOfFlight(float speed, float degrees, float yOffset, float gravity);
float CalcTimeOfFlight(float speed, float degrees, float yOffset);

/// The launch point, and the end of each of `iterations` equal steps along the ground.
std::vector<Vec2> CalcProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                          float degrees);
std::vector<Vec2> CalcProjectileArcPoints(int iterations, float speed, float distance, float degrees);

/// The launch velocity, at that elevation, that lands on the target.
Vec3 CalcProjectileVelocity(Vec3 start, Vec3 target, float degrees);

}  // namespace ProjectileHelper

namespace TrajectoryHelper {

/// When a straight shot can first meet the target; 0 if it never can, or the target stands still.
float CalcInterceptTime(float shotSpeed, Vec3 targetRelativePosition, Vec3 targetRelativeVelocity);

/// The point to aim at. The short form is for a shooter at rest and a shot with no speed.
Vec3 CalcInterceptPos(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed, Vec3 targetPosition,
                      Vec3 targetVelocity);
Vec3 CalcInterceptPos(Vec3 shooterPosition, Vec3 targetPosition, Vec3 targetVelocity);

/// The low angle over level ground, in degrees, or none when out of range.
std::optional<float> CalcAngleOfElevation(float distance, float speed);

/// The high or the low angle as a pitch in degrees, where upward is negative, or none when out of range.
std::optional<float> CalcAngleOfElevation(Vec3 from, Vec3 to, float speed, float gravity, bool highAngle);

}  // namespace TrajectoryHelper
}  // namespace tusk::framework
