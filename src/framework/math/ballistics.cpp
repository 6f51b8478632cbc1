/*
 * Solves for the angle, speed, time or path of a shot that gravity bends, and for the meeting of a
 * straight shot with a moving target. Falling shots are worked out in a vertical plane, with
 * ground distance as x and height as y. Where a falling shot is given no gravity, the world's is
 * read on each call. Interception works on relative motion, and nothing is kept between calls.
 */
#include "framework/math/ballistics.h"

#include <glm/geometric.hpp>

#include "engine/core/world.h"

namespace tusk::framework {
namespace {

/// A squared speed below this counts as none.
constexpr float kNegligible = 0.001f;

float WorldGravity() {
    return glm::length(Use<Gravity>().acceleration);
}

Vec2 AlongTheGround(Vec3 from, Vec3 to) {
    return {to.x - from.x, to.z - from.z};
}

}  // namespace

namespace ProjectileHelper {

bool CalcLaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle,
                     float& lowAngle) {
    angle = lowAngle = 0;
    const float squared = speed * speed;
    // Speed 10, distance 8, gravity 10 and level ground leave 10000 - 6400 = 3600. Its root, 60,
    // gives atan2(160, 80), about 63.4 degrees, and atan2(40, 80), about 26.6.
    const float spare = squared * squared - gravity * (gravity * distance * distance - 2 * yOffset * squared);
    // Written this way round, the test turns away NaN as well as a target out of reach.
    if (!(spare >= 0)) return false;
    angle = std::atan2(squared + std::sqrt(spare), distance * gravity);
    lowAngle = std::atan2(squared - std::sqrt(spare), distance * gravity);
    return true;
}

bool CalcLaunchAngle(float speed, float distance, float yOffset, float& angle, float& lowAngle) {
    return CalcLaunchAngle(speed, distance, yOffset, WorldGravity(), angle, lowAngle);
}

float CalcLaunchSpeed(float distance, float yOffset, float gravity, float degrees) {
    const Vec2 aim = Direction(degrees);
    // The divisor has to be positive: for a forward shot, the target must lie below the line of
    // aim. Distance 10 on the level at 45 degrees under gravity 10 gives 10.
    return distance * std::sqrt(gravity / (2 * aim.x * (distance * aim.y + yOffset * aim.x)));
}

float CalcLaunchSpeed(float distance, float yOffset, float degrees) {
    return CalcLaunchSpeed(distance, yOffset, WorldGravity(), degrees);
}

float CalcTimeOfFlight(float speed, float degrees, float yOffset, float gravity) {
    const float climb = speed * Direction(degrees).y;
    // The later root is taken, when the shot is on its way down; a target above the peak gives
    // NaN.
    return (climb + std::sqrt(2 * gravity * yOffset + climb * climb)) / gravity;
}

float CalcTimeOfFlight(float speed, float degrees, float yOffset) {
    return CalcTimeOfFlight(speed, degrees, yOffset, WorldGravity());
}

std::vector<Vec2> CalcProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                          float degrees) {
    const Vec2 velocity = speed * Direction(degrees);
    std::vector<Vec2> points{{0, 0}};
    for (int step = 0; step < iterations; ++step) {
        const float x = static_cast<float>(step + 1) * distance / static_cast<float>(iterations);
        const float time = x / velocity.x;
        points.emplace_back(x, velocity.y * time - gravity * time * time / 2);
    }
    return points;
}

std::vector<Vec2> CalcProjectileArcPoints(int iterations, float speed, float distance, float degrees) {
    return CalcProjectileArcPoints(iterations, speed, distance, WorldGravity(), degrees);
}

Vec3 CalcProjectileVelocity(Vec3 start, Vec3 target, float degrees) {
    const Vec2 ground = AlongTheGround(start, target);
    const Vec2 launch = CalcLaunchSpeed(Length(ground), start.y - target.y, degrees) * Direction(degrees);
    const Vec2 forward = Normalized(ground) * launch.x;
    return {forward.x, launch.y, forward.y};
}

}  // namespace ProjectileHelper

namespace TrajectoryHelper {

float CalcInterceptTime(float shotSpeed, Vec3 targetRelativePosition, Vec3 targetRelativeVelocity) {
    const float targetSpeedSquared = glm::dot(targetRelativeVelocity, targetRelativeVelocity);
    if (targetSpeedSquared < kNegligible) return 0;

    // The times at which the target is as far away as the shot has flown: a t^2 + b t + c = 0.
    const float a = targetSpeedSquared - shotSpeed * shotSpeed;
    const float b = 2 * glm::dot(targetRelativeVelocity, targetRelativePosition);
    const float c = glm::dot(targetRelativePosition, targetRelativePosition);
    // At equal speeds the equation is linear, and -c / b lies ahead only while the target closes
    // in.
    if (std::abs(a) < kNegligible) return b < 0 ? -c / b : 0;

    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return 0;
    const float root = std::sqrt(discriminant);
    // A negative a swaps the roots, hence the sorting. The braces choose the overload that returns
    // copies, not references to temporaries. A target 40 away, crossing at 6, and a shot at 10
    // give -5 and 5, so 5.
    const auto [earlier, later] = std::minmax({(root - b) / (2 * a), (-root - b) / (2 * a)});
    return earlier > 0 ? earlier : std::max(later, 0.f);
}

Vec3 CalcInterceptPos(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed, Vec3 targetPosition,
                      Vec3 targetVelocity) {
    // Taken in the shooter's frame, so with a moving shooter the result is a point to aim at, not
    // where the target will be.
    const Vec3 velocity = targetVelocity - shooterVelocity;
    return targetPosition +
           velocity * CalcInterceptTime(shotSpeed, targetPosition - shooterPosition, velocity);
}

Vec3 CalcInterceptPos(Vec3 shooterPosition, Vec3 targetPosition, Vec3 targetVelocity) {
    return CalcInterceptPos(shooterPosition, {}, 0, targetPosition, targetVelocity);
}

std::optional<float> CalcAngleOfElevation(float distance, float speed) {
    // From sin(2 * angle) = g * d / v^2; past the greatest range the ratio exceeds 1 and asin
    // gives NaN.
    const float angle = std::asin(-Use<Gravity>().acceleration.y * distance / (speed * speed)) / 2;
    if (std::isnan(angle)) return std::nullopt;
    return Degrees(angle);
}

std::optional<float> CalcAngleOfElevation(Vec3 from, Vec3 to, float speed, float gravity, bool highAngle) {
    const float distance = Length(AlongTheGround(from, to));
    float high = 0, low = 0;
    if (!ProjectileHelper::CalcLaunchAngle(speed, distance, from.y - to.y, gravity, high, low)) {
        return std::nullopt;
    }
    return -Degrees(highAngle ? high : low);
}

}  // namespace TrajectoryHelper
}  // namespace tusk::framework
