/*
 * Checks the arithmetic helpers for shots, rounding, angles, bits, weighted draws, rectangles and
 * colours. Aiming is tested by flying the shot: each angle or speed that a helper returns is put
 * into a small simulation or the equation of motion, and the result must meet the target. The
 * other tests compare with values worked out by hand, and include inputs such as NaN, infinity and
 * malformed text.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "framework/math/ballistics.h"
#include "framework/math/colors.h"
#include "framework/math/math_helper.h"
#include "framework/math/transform_extension.h"
#include "support/world_test.h"

namespace tusk::framework {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Flies a shot in small steps, and gives its height once it has covered the distance.
float HeightAfter(float distance, float speed, float degrees) {
    // Each step uses the climb from before gravity acts on it, so the height comes out slightly
    // high, by about 2 mm for a flight of 3.5 seconds. That is well within the 0.02 the tests
    // allow.
    constexpr double kStep = 1e-4;
    const Vec2 launch = Direction(degrees) * speed;
    double height = 0, climb = launch.y;
    // The shot must move forward: at 90 degrees or beyond, x would not grow towards the distance
    // and the loop would not end.
    for (double x = 0; x < distance; x += launch.x * kStep) {
        height += climb * kStep;
        climb -= kGravity * kStep;
    }
    return static_cast<float>(height);
}

using BallisticsTest = WorldTest;

TEST_F(BallisticsTest, EveryWayOfAimingHitsTargetsAboveAndBelow) {
    using namespace ProjectileHelper;
    for (const float rise : {-12.f, 0.f, 8.f}) {
        SCOPED_TRACE(rise);
        // The ground distance is 30, from offsets of -18 and 24, which lets the flat helpers and
        // the ones taking points share one set of expected values.
        const Vec3 from{1, 2, 3}, to{-17, 2 + rise, 27};
        const float distance = 30, speed = 25;

        float high = 0, low = 0;
        // The helpers take the height of the start above the target, hence -rise. The angles come
        // back in radians.
        ASSERT_TRUE(CalcLaunchAngle(speed, distance, -rise, high, low));
        EXPECT_GT(high, low);
        for (const float degrees : {Degrees(high), Degrees(low)}) {
            EXPECT_NEAR(HeightAfter(distance, speed, degrees), rise, 0.02f);
            EXPECT_NEAR(CalcLaunchSpeed(distance, -rise, degrees), speed, 0.01f);
            EXPECT_NEAR(CalcProjectileArcPoints(4, speed, distance, degrees).at(4).y, rise, 0.01f);
        }
        for (const bool lob : {false, true}) {
            // A pitch is negative when it aims upwards, so its sign is turned before it is flown.
            const float pitch =
                TrajectoryHelper::CalcAngleOfElevation(from, to, speed, kGravity, lob).value();
            EXPECT_NEAR(HeightAfter(distance, speed, -pitch), rise, 0.02f);
            EXPECT_EQ(-pitch > 45, lob);
        }

        const Vec3 velocity = CalcProjectileVelocity(from, to, 60);
        const float time = CalcTimeOfFlight(glm::length(velocity), 60, -rise);
        const Vec3 landing = from + velocity * time + Use<Gravity>().acceleration * (time * time / 2);
        EXPECT_LT(glm::distance(landing, to), 0.01f);
    }
    EXPECT_NEAR(HeightAfter(30, 25, TrajectoryHelper::CalcAngleOfElevation(30, 25).value()), 0, 0.02f);
}

TEST_F(BallisticsTest, ATargetOutOfRangeHasNoAngle) {
    // Starting from 1 shows that a failure writes zero to both. At speed 5 a shot reaches only 25
    // / 9.81, about 2.5 units.
    float high = 1, low = 1;
    EXPECT_FALSE(ProjectileHelper::CalcLaunchAngle(5, 30, 0, high, low));
    EXPECT_EQ(Vec2(high, low), Vec2(0, 0));
    EXPECT_FALSE(TrajectoryHelper::CalcAngleOfElevation(30, 5));
    EXPECT_FALSE(TrajectoryHelper::CalcAngleOfElevation({0, 0, 0}, {1, 9, 0}, 5, kGravity, true));
}

TEST_F(BallisticsTest, AStraightShotMeetsItsTargetAtTheFirstChance) {
    // The target starts 12 away, and time is the earliest meeting. Crossing: 144 + 9tt = 25tt
    // gives 3. Charging: 12 - 4t = 2t gives 2, before the later root of 6. A zero stands both for
    // no meeting and for a target almost at rest.
    const struct {
        float shotSpeed;
        Vec3 velocity;
        float time;
    } cases[] = {
        {5, {0, 3, 0}, 3},     // crossing
        {2, {-4, 0, 0}, 2},    // charging, and could be met again after it has passed
        {3, {-3, 0, 0}, 2},    // as fast as the shot
        {3, {0, 3, 0}, 0},     // as fast, and never nearer
        {2, {4, 0, 0}, 0},     // outrunning it
        {2, {0, 4, 0}, 0},     // too fast to cut off
        {5, {0.01f, 0, 0}, 0}  // at rest
    };
    for (const auto& [shotSpeed, velocity, time] : cases) {
        EXPECT_FLOAT_EQ(TrajectoryHelper::CalcInterceptTime(shotSpeed, {12, 0, 0}, velocity), time);
    }
    // The helper works with the velocity relative to the shooter, (0, 3, 0), which gives 3 seconds
    // and 9 units of lead. In the world the target itself would then be at y = 12.
    EXPECT_EQ(TrajectoryHelper::CalcInterceptPos({1, 0, 0}, {0, 1, 0}, 5, {13, 0, 0}, {0, 4, 0}),
              Vec3(13, 9, 0));
}

using MathTest = WorldTest;

TEST_F(MathTest, RoundsHalvesToEvenAndWrapsAngles) {
    EXPECT_EQ(MathExtension::Round({2.5f, 3.5f, -0.5f}, 0), Vec3(2, 4, 0));
    EXPECT_EQ(MathHelper::Round(1.125f, 2), 1.12f);
    // Scaling by 100 would overflow a float, so a value this large comes back unchanged.
    EXPECT_EQ(MathHelper::Round(3e38f, 2), 3e38f);
    // Only negative angles are wrapped: -450 becomes 270, while 400 stays as it is.
    EXPECT_EQ(MathExtension::ToPositiveAngle(Vec3(-450, 400, -360)), Vec3(270, 400, 0));
    EXPECT_GE(MathExtension::ToPositiveAngle(-1e30f), 0);
    EXPECT_EQ(MathExtension::ToPositiveAngle(-kInfinity), 0);
}

TEST_F(MathTest, WritesBitsInBytes) {
    EXPECT_EQ(MathExtension::ToBinary(5, 4), "0101");
    EXPECT_EQ(MathExtension::ToBinary(5, 8), " 00000101");
    EXPECT_EQ(MathExtension::ToBinary(-255, 99), "11111111 11111111 11111111 00000001");
}

TEST_F(MathTest, DrawsByWeightAndNeverWhatWeighsNothing) {
    std::array<int, 4> drawn{};
    for (int i = 0; i < 2000; ++i) {
        ++drawn.at(Randomize::GetRandomIndexOfChances(std::array{-3, 1, 0, 3}));
        ++drawn.at(Randomize::GetRandomIndexOfChances(std::vector{0.f, 0.25f, -9.f, 0.75f}));
    }
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    // Both lists give index 1 a quarter of the weight, so 4000 draws should hit it about 1000
    // times.
    EXPECT_NEAR(drawn[1], 1000, 100);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::array{0, -1}), 0);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::array{0.f, kInfinity}), 1);
}

TEST_F(MathTest, FindsCornersAndBringsAChildToTheAnchor) {
    Object& content = Build(R"(
        size: [400, 200]
        pivot: [0, 0.25]
        children: [{ at: [30, -10], size: [100, 40], anchor: [1, 1], pivot: [0.25, 1] }])");
    const Object& item = content.Child(0);
    // The corners are measured from the anchor: x starts at 30 - 0.25 * 100 = 5, and with the
    // pivot at the top, y runs from -10 - 40 = -50 to -10.
    EXPECT_EQ(TransformExtension::Bounds(item), (Rect{{5, -50}, {105, -10}}));
    EXPECT_EQ(TransformExtension::TopLeft(item), Vec2(5, -10));

    content.position = TransformExtension::CovertAnchoredPosFromChildToParent(item, content);
    EXPECT_EQ(item.WorldPosition(), Vec2(0, 0));
}

TEST(ColorTest, ReadsAndWritesHex) {
    using namespace ColorHelper;
    EXPECT_EQ(HexToColor("#FF0000"), kRed);
    EXPECT_EQ(HexToColor("0x00FF0080"), kGreen.WithAlpha(128.f / 255));
    EXPECT_EQ(ToHex(CGBlue), "007AA5");
    EXPECT_EQ(IntToColor(ColorToInt(DeepPink)), DeepPink);
    EXPECT_EQ(ColorExtension::ToRGBAHexString({1.5f, -1, std::nanf(""), 0.5f}), "FF000080");

    const LogCapture log;
    for (const char* bad : {"", "#", "#FFF", "GG0000", "-1234567", "12 34 56"})
        EXPECT_EQ(HexToColor(bad), kWhite);
    EXPECT_EQ(log.warnings.size(), 6u);
}

TEST(ColorTest, OnlyWhiteIsWhite) {
    using namespace ColorExtension;
    EXPECT_TRUE(IsApproximatelyWhite(Invert(kBlack)));
    EXPECT_FALSE(IsApproximatelyWhite(Lighter({1, 1, 0.9f, 1})));
    EXPECT_FALSE(IsApproximatelyWhite(kRed));
    EXPECT_TRUE(IsApproximatelyBlack(Darker(Lighter(kBlack))));
    EXPECT_FALSE(IsApproximatelyBlack(Lighter(kBlack)));
}

}  // namespace
}  // namespace tusk::framework
