/*
 * Rounds numbers, writes out bits, wraps angles, measures distances and draws weighted indices;
 * both public draws share one template, so floats and ints follow the same rules.
 */
#include "framework/math/math_helper.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace tusk::framework {
namespace {

// Draws a point on a line as long as the sum of the weights and finds whose stretch it falls in.
// For {1, 0, 3}, a draw of 0.5 gives index 0 and a draw of 2 gives index 2. An empty list gives 0
// as well.
template <class Weight>
int DrawIndex(std::span<const Weight> chances) {
    double total = 0;
    for (const Weight chance : chances) total += chance > 0 ? chance : 0;

    const double draw = Use<Random>().Unit() * total;
    double sum = 0;
    int drawn = 0;
    // Strictly greater, or a draw of 0 would end the loop before a weightless first entry is
    // passed over.
    for (int index = 0; index < std::ssize(chances) && !(sum > draw); ++index) {
        if (!(chances[index] > 0)) continue;
        sum += chances[index];
        drawn = index;
    }
    return drawn;
}

}  // namespace

float MathHelper::Round(float value, int decimals) {
    const float scale = std::pow(10.f, static_cast<float>(decimals));
    // Negative `decimals` work left of the point: 1234 with -2 gives 1200.
    const float rounded = std::nearbyint(value * scale) / scale;
    // A value that cannot be scaled has no digits that far down.
    return std::isfinite(rounded) ? rounded : value;
}

namespace MathExtension {

Vec3 Round(Vec3 vector, int decimals) {
    return {MathHelper::Round(vector.x, decimals), MathHelper::Round(vector.y, decimals),
            MathHelper::Round(vector.z, decimals)};
}

std::string ToBinary(int value, int bits) {
    std::string text;
    for (int bit = std::clamp(bits, 0, 32) - 1; bit >= 0; --bit) {
        // 258 in 10 bits reads "01 00000010".
        if (bit % 8 == 7 && bit != 31) text += ' ';
        text += (value >> bit & 1) != 0 ? '1' : '0';
    }
    return text;
}

float ToPositiveAngle(float angle) {
    if (angle >= 0) return angle;
    // -750 leaves -30 and so gives 330, while -360 leaves zero and gives 0, not 360.
    const float rest = std::fmod(angle, 360.f);
    return rest < 0 ? rest + 360 : 0;
}

Vec3 ToPositiveAngle(Vec3 angles) {
    return {ToPositiveAngle(angles.x), ToPositiveAngle(angles.y), ToPositiveAngle(angles.z)};
}

float DistanceTo(Vec3 point, Vec3 target) {
    return glm::distance(point, target);
}

float DistanceTo(const Object& object, Vec3 target) {
    return DistanceTo(Vec3(object.WorldPosition(), 0), target);
}

}  // namespace MathExtension

int Randomize::GetRandomIndexOfChances(std::span<const float> chances) {
    return DrawIndex(chances);
}

int Randomize::GetRandomIndexOfChances(std::span<const int> chances) {
    return DrawIndex(chances);
}

}  // namespace tusk::framework
