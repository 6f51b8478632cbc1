/*
 * Spawns, returns and destroys pooled objects through SmartPool and SimplePool and checks which
 * object comes back, and in what state. Object names carry a running number, which lets the tests
 * tell a reused object from a new one.
 */
#include "foundation/pool.h"

#include "engine/tween/tween.h"
#include "support/game_test.h"

namespace tusk {
namespace {

class PoolTest : public GameTest {
protected:
    const Template original{"ui/badge"};
    const std::string name = original.Original().name;
};

TEST_F(PoolTest, AReturnedObjectIsHandedOutOnceAndWithoutItsPast) {
    Object& first = *SmartPool::Spawn(original, {1, 2});
    EXPECT_EQ(first.Path(), name + "_pool/" + name + "_00");
    first.mirrored = true;
    // Would fire in the RunSeconds at the end of the test if returning the object did not cancel
    // it.
    tween::Delay(&first, 0.1f, [] { ADD_FAILURE() << "a call from its last life"; });
    SmartPool::Despawn(first);
    // Returning twice must not store the object twice, or the next two spawns would both hand out
    // this one. The name ending in _01 below proves that they differ.
    SmartPool::Despawn(first);
    EXPECT_FALSE(first.IsActive());

    EXPECT_EQ(SmartPool::Spawn(original, {5, 6}, 90, {2, 2}), &first);
    EXPECT_TRUE(first.IsActive() && !first.mirrored);
    EXPECT_EQ(first.WorldPosition(), Vec2(5, 6));
    EXPECT_EQ(first.scale, Vec2(2, 2));
    EXPECT_EQ(SmartPool::Spawn(original, {})->name, name + "_01");
    RunSeconds(0.2f);
}

TEST_F(PoolTest, DestroyedObjectsAreSkipped) {
    Object& kept = *SmartPool::Spawn(original, {});
    Object& doomed = *SmartPool::Spawn(original, {});
    SmartPool::ReturnPool(original);
    // Destroyed while it lies in the pool, so the next spawn has to pass over it.
    doomed.Destroy();
    EXPECT_EQ(SmartPool::Spawn(original, {}), &kept);
}

TEST_F(PoolTest, PoolsEndWithTheirScreen) {
    SmartPool::Preload(original, 3);
    const Ref<Object> old = SmartPool::Spawn(original, {});
    // Three were preloaded, _00 to _02, and the last one made is handed out first.
    EXPECT_EQ(old->name, name + "_02");
    world.LoadScreen(0);
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(SmartPool::Spawn(original, {})->name, name + "_00");
}

TEST_F(PoolTest, NoTemplateGivesNoneAndAStrangerIsNotTakenIn) {
    Object& stranger = world.CreateObject("stranger");
    EXPECT_FALSE(SmartPool::Spawn({}, {}));
    EXPECT_FALSE(SimplePool::Spawn({}, {}, 0, &stranger));

    // SmartPool merely switches off an object it does not know, while SimplePool logs an error and
    // destroys it.
    SmartPool::Despawn(stranger);
    EXPECT_FALSE(stranger.IsActive() || stranger.IsDoomed());

    const LogCapture log;
    SimplePool::Despawn(stranger);
    EXPECT_TRUE(stranger.IsDoomed());
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(PoolTest, SimplePoolTakesBackAfterGameTime) {
    Object& spark = *SimplePool::Spawn(original, {});
    EXPECT_EQ(spark.name, name + " (1)");
    SimplePool::Despawn(spark, true, 0.5f);
    // At half speed the 0.5 seconds of game time last one real second: still active after 0.9,
    // back in the pool after 1.1.
    Time().scale = 0.5f;
    RunSeconds(0.9f);
    EXPECT_TRUE(spark.IsActive());
    RunSeconds(0.2f);
    EXPECT_EQ(SimplePool::Spawn(original, {}), &spark);
}

}  // namespace
}  // namespace tusk
