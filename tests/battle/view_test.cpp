// What is only for show, and the two arrows that no shooter uses.

#include "battle/battle_test.h"
#include "battle/projectiles/arrows.h"
#include "battle/view_effects.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

using ViewTest = BattleTest;

TEST_F(ViewTest, ANumberJumpsAsideOrRisesAndIsGone) {
    OpenField();
    Manager().ShowHpInGame({}, true, 1234.6f, -1);
    Manager().ShowGoldCollected({}, 50, 0);
    // The pointers are taken while both numbers are showing and used again after they have gone,
    // which works because the objects are only deactivated. The indices below rely on the order of
    // spawning.
    const std::vector<TextHpInGame*> numbers = world.FindAll<TextHpInGame>();
    EXPECT_EQ(numbers.at(0)->healthTxt->text, "1,235");
    EXPECT_EQ(numbers.at(1)->healthTxt->text, "+50");
    RunSeconds(1.2f);
    // The damage number may land anywhere from -5 to -2, on the side given by the -1, while the
    // gold number rises straight to one exact spot.
    EXPECT_NEAR(numbers[0]->GetObject().position.x, -3.5, 1.5);
    EXPECT_EQ(numbers[1]->GetObject().position, Vec2(0, 8));
    EXPECT_EQ(CountActive<TextHpInGame>(), 0);
}

TEST_F(ViewTest, WoundsShowFromFourFifthsAndTheHeavyOnesOutlastHealing) {
    OpenField();
    Unit& unit = PlaceDummy(Army::Player, ClassType::Warrior, {});
    // Sets health one point too high and takes a hit of 1, so the wound check runs as in battle at
    // exactly the wanted value. With a maximum of 1000, 800 is four fifths. The result lists the
    // pictures that the pose shows.
    const auto seenAt = [&unit](float health) {
        unit.characterStats->maxHp = 1000;
        unit.characterStats->currentHp = health + 1;
        unit.TakeDame(1);
        std::vector<size_t> pictures;
        const SkeletonAnimation& figure = *unit.spine->skeleton;
        figure.CurrentPose().VisitSeen(*figure.GetSkeleton(),
                                       [&](size_t picture, auto&&...) { pictures.push_back(picture); });
        return pictures;
    };
    // The limits are tested from both sides: 801 is whole and 800 lightly wounded, 500 still light
    // and 499 heavy.
    const auto whole = seenAt(801), light = seenAt(800);
    EXPECT_NE(light, whole);
    EXPECT_EQ(seenAt(500), light);
    EXPECT_EQ(seenAt(900), whole);
    const auto heavy = seenAt(499);
    EXPECT_TRUE(heavy != light && heavy != whole);
    // The same 900 that cleared the light wounds above leaves the heavy ones in place.
    EXPECT_EQ(seenAt(900), heavy);

    unit.Vanish();
    // The same unit has to come back from the pool, since only then does the last check show that
    // reuse clears the heavy wounds.
    ASSERT_EQ(&PlaceDummy(Army::Player, ClassType::Warrior, {}), &unit);
    EXPECT_EQ(seenAt(900), whole);
}

TEST_F(ViewTest, FiguresAreSteppedTwentyFourTimesASecondAndLoseNoTime) {
    RunSeconds(5);
    OpenField();
    const Unit& unit = PlaceDummy(Army::Player, ClassType::Giant, {});
    const Ref<TrackEntry> idle = unit.spine->skeleton->Current();
    unit.spine->PlayIdle(9);
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = idle->time;
        RunFrames(1);
        // A frame counts as a step only if the animation's time moved. The 60 frames make one
        // second, so about 24 of them should do so.
        steps += idle->time != before;
    }
    EXPECT_NEAR(steps, 24, 1);
    // Time not yet applied to the animation waits in unstepped; both together must make up the
    // whole second.
    EXPECT_NEAR(idle->time + unit.spine->skeleton->unstepped, 1, 1e-3);
}

TEST_F(ViewTest, UnitsShrinkTowardsTheBackOfTheLane) {
    OpenField();
    for (const auto& [y, scale] : {std::pair{kLaneFront, 1.f}, {-2.1f, 0.9f}, {6.f, 0.8f}}) {
        const Unit& unit = Place(Army::Enemy, ClassType::Warrior, {0, y});
        RunFrames(1);
        EXPECT_NEAR(unit.GetObject().scale.y, scale, 1e-4);
    }
}

TEST_F(ViewTest, TheCameraKeepsItsDistanceAndALayerSlidesWithIt) {
    Object& root = Build(R"(
        children:
          - { name: Target, at: [4, 0] }
          - { name: cam, CameraFollow: { Speed: 0.5 } }
          - { name: hills, at: [1, 7], Parallax: 0.25 })");
    // Moved only after Build, because the camera keeps the distance it started with, 4 units
    // behind the target. Its goal is now 16, and at half the remaining way per frame it goes to 8
    // and then 12. The hills add a quarter of that to their own x: 1 + 3 = 4.
    root.Find("Target")->position.x = 20;
    RunFrames(2);
    EXPECT_EQ(root.Find("cam")->position.x, 12);
    EXPECT_EQ(root.Find("hills")->position, Vec2(4, 7));
}

TEST_F(ViewTest, ParticlesGatherAtTheirTargetAndThenHide) {
    // The particles live for 9 seconds, longer than the test, so their hiding cannot come from
    // their running out. The bare object has no ParticleSystem, and its component must switch
    // itself off.
    Object& root = Build(R"(
        children:
          - { name: Target, at: [30, 5] }
          - name: coins
            at: [-10, 0]
            ParticleSystem: { picture: field/fx/dot, burst: 20, startLifetime: 9 }
            ParticleToTarget: { Number: 10, Delay: 0.5, Speed: 0.3 }
          - { name: bare, ParticleToTarget: ~ })");
    RunSeconds(0.6f);
    EXPECT_TRUE(root.Find("coins")->IsActive());
    RunSeconds(0.5f);
    EXPECT_FALSE(root.Find("coins")->IsActive());
    EXPECT_FALSE(root.Find("bare")->Get<ParticleToTarget>()->IsEnabled());
}

TEST_F(ViewTest, TheTreasureFliesToTheCounterAndGoesBackToItsPlace) {
    Object& root = Build(R"(
        children:
          - { name: tfbase, at: [-800, 400] }
          - { name: tfReset, at: [5, 5] }
          - { name: treasure, use: fx/bonus-gold, BonusGold: bonus })");
    const Object& treasure = *root.Find("treasure");
    // After 2.2 seconds the treasure is at tfbase; within the next 0.2 it must be hidden and moved
    // to tfReset, ready for another flight.
    RunSeconds(2.2f);
    EXPECT_EQ(treasure.WorldPosition(), Vec2(-800, 400));
    RunSeconds(0.2f);
    EXPECT_FALSE(treasure.IsActive());
    EXPECT_EQ(treasure.WorldPosition(), Vec2(5, 5));
}

TEST_F(ViewTest, OnlyTheLatestTimerOfAPassingThingCounts) {
    Object& dust = *SmartPool::Spawn(Template("battle/dust"), {});
    RunSeconds(0.5f);
    SmartPool::Despawn(dust);
    // The reference dust is still used below, so the test counts on the pool returning the same
    // object. Its life lies between 0.5 and 0.7 seconds, so the first spawn's timer would come due
    // within 0.2 seconds of this one and must be ignored.
    SmartPool::Spawn(Template("battle/dust"), {});

    Object& label = *SimplePool::Spawn(Template("battle/health-bar"), {});
    auto& timer = label.Add<AutoDespawnObject>();
    timer.SetDespawnTime(0.1f);
    // The later call replaces the earlier one, so the label has to outlive 0.1 seconds and go at
    // 0.6.
    timer.SetDespawnTime(0.6f);
    RunSeconds(0.5f);
    EXPECT_TRUE(dust.IsActive() && label.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(dust.IsActive() || label.IsActive());
}

TEST_F(ViewTest, TheLobHitsItsShootersTargetAndTheTestArrowLoops) {
    OpenField();
    Unit& shooter = PlaceDummy(Army::Player, ClassType::Ranger, {});
    Unit& target = PlaceDummy(Army::Enemy, ClassType::Knight, {9, 0});
    // Set before SetShooter, since the lob gets its target through the shooter.
    shooter.enemyTarget = &target;
    Object& lob = Build(
        "{ layer: ArrowPlayer, Collider: { radius: 1 }, NormalArrow: { curve: [0, 1, 0], heightY: 0.2 } }");
    lob.Get<NormalArrow>()->SetShooter(shooter);
    EXPECT_TRUE(RunUntil(3, [&] { return DamageTaken(target) > 0 && !lob.IsActive(); }));

    const Object& arrow = *Build(R"(
        children: [name: StartPoint, { name: EndPoint, at: [10, 0] }, { name: arrow, ArrowTest: { speed: 10 } }])")
                               .Find("arrow");
    // At speed 10 the path of 10 units takes one second, so after 1.5 the arrow is halfway through
    // its second flight: x = 5, at a height of about 2. Without the loop it would be at the end
    // point.
    RunSeconds(1.5f);
    EXPECT_LT(Distance(arrow.position, {5, 2}), 0.2);
}

}  // namespace
}  // namespace tusk
