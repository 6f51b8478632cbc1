/*
 * Checks pools that hand out objects, take them back and use them again, from a single pool to a
 * container with one for each original, and a demo screen built on them. Spawn prefers a spare
 * over a new copy, and Release turns an object into a spare again. Objects can also be switched
 * off or destroyed from outside, so the lists are checked after that too.
 */
#include <gmock/gmock.h>

#include "framework/common/markers.h"
#include "framework/demo/pool_demo.h"
#include "support/game_test.h"
#include "support/pointer_input.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GenericPoolTest : public GameTest {
protected:
    Object& post = Build("{ name: post, PatrolWaypoint: { StopDuration: 9 } }");
    Object& yard = Build("{ name: yard, at: [100, 0] }");
};

TEST_F(GenericPoolTest, HandsOutSparesBeforeItMakesCopies) {
    CustomPool<PatrolWaypoint> pool(post, 1, &yard, false, "extra");
    bool reused = false;
    // With false the position is local to the yard at x = 100, which gives 105 in the world; with
    // true it is a world position.
    PatrolWaypoint& first = pool.Spawn({5, 0}, false, reused);
    EXPECT_TRUE(reused);
    PatrolWaypoint& second = pool.Spawn({5, 0}, true, reused);
    EXPECT_FALSE(reused);
    EXPECT_EQ(first.GetObject().WorldPosition().x, 105);
    EXPECT_EQ(second.GetObject().WorldPosition().x, 5);
    // The spare kept its own name, and only the copy made on demand takes the name given to the
    // pool.
    EXPECT_EQ(first.GetObject().name + second.GetObject().name, "postextra");
    EXPECT_EQ(second.StopDuration, 9);

    pool.Release(first);
    // A second release, this time by object, must not list the spare twice, or two callers could
    // be given the same one.
    pool.Release(first.GetObject());
    EXPECT_FALSE(first.GetObject().IsActive());
    EXPECT_THAT(pool.InactiveList(), ElementsAre(&first));
    pool.pushToLastSibling = true;
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_EQ(first.GetObject().SiblingIndex(), 1u);

    pool.DestroyAll();
    RunFrames(1);
    EXPECT_THAT(yard.GetAllInChildren<PatrolWaypoint>(), IsEmpty());
}

TEST_F(GenericPoolTest, AtItsLimitTakesBackTheOldest) {
    CustomPool<Object> pool(post, 0);
    pool.limitNumber = 3;
    Object &a = pool.Spawn(), &b = pool.Spawn(), &c = pool.Spawn();
    // The fourth spawn passes the limit of 3, so a is taken back and handed out again, now as the
    // newest.
    pool.Spawn();
    EXPECT_THAT(pool.ActiveList(), ElementsAre(&b, &c, &a));
    EXPECT_EQ(a.Parent()->name, "Pool_post");
}

TEST_F(GenericPoolTest, TakesBackWhatWasSwitchedOffAndForgetsWhatWasDestroyed) {
    CustomPool<Object> pool(post, 0, &yard);
    Object& hidden = pool.Spawn();
    hidden.SetActive(false);
    // Nobody released this object, but being inactive is enough for the pool to reuse it.
    EXPECT_EQ(&pool.Spawn(), &hidden);
    ASSERT_EQ(pool.InactiveList().size(), 1u);

    yard.DestroyChildren();
    RunFrames(1);
    const Object& fresh = pool.Spawn();
    EXPECT_THAT(pool.ActiveList(), ElementsAre(&fresh));
}

TEST_F(GenericPoolTest, AdoptsWhatStandsInTheScene) {
    Object &shown = Build("{ name: shown }"), &hidden = Build("{ name: hidden, active: false }");
    CustomPoolBuiltIn<Object> pool(post, 0, &yard, true);
    // Init sorts these by whether they are active, so the list has to be filled first. The
    // repeated entry is taken up once.
    pool.mBuiltInObjs = {shown, hidden, shown};
    pool.Init();
    EXPECT_THAT(pool.ActiveList(), ElementsAre(&shown));
    EXPECT_THAT(pool.InactiveList(), ElementsAre(&post, &hidden));
    EXPECT_EQ(shown.Parent()->name, "post_BuiltInPool");
}

TEST_F(GenericPoolTest, AContainerKeepsAPoolForEachOriginal) {
    Object& cube = Template("demo/red-cube").Original();
    PoolsContainer<Object> pools("Pools", 0, &yard);
    Object& copy = pools.Spawn(cube, yard);
    // The original of a template is not used itself, so a copy is handed out. The post already
    // stands in the scene and is used directly.
    EXPECT_NE(&copy, &cube);
    EXPECT_EQ(&pools.Spawn(post), &post);

    const auto other = std::make_shared<CustomPool<Object>>(cube, 0);
    Object& merged = other->Spawn();
    pools.Add(other);
    pools.Release(yard);
    // The list goes by original, so merged comes before post although it was spawned later.
    // Releasing the yard, which belongs to no pool, changed nothing.
    EXPECT_THAT(pools.GetActiveList(), ElementsAre(&copy, &merged, &post));

    pools.Release(copy);
    pools.Release(merged);
    EXPECT_THAT(pools.GetActiveList(), ElementsAre(&post));
    pools.ReleaseAll();
    EXPECT_FALSE(post.IsActive());
    EXPECT_EQ(pools.FindComponent(copy), &copy);
}

TEST_F(GenericPoolTest, ThePoolerOffersOneObjectUntilItIsUsed) {
    // The pooler goes by whether an object is active: it offers the same one until the caller
    // switches it on.
    const auto get = [this] { return &ObjectPooler::Instance().GetPooledObject("posts", post); };
    Object* first = get();
    EXPECT_EQ(get(), first);
    first->SetActive(true);
    EXPECT_NE(get(), first);
    first->Destroy();
    RunFrames(1);
    EXPECT_FALSE(get()->IsActive());
}

class PoolDemoTest : public GameTest {
protected:
    PoolDemoTest() {
        world.LoadScreen("PoolDemo");
        RunFrames(2);
    }

    static ExamplePoolsManager& Demo() { return *ExamplePoolsManager::Instance(); }
    static size_t InUse() { return Demo().Pools().GetActiveList().size(); }

    // Set up before the constructor body loads the screen, so it also holds what the demo logs at
    // its start.
    LogCapture log;
};

TEST_F(PoolDemoTest, ItsButtonsDropShapesThatGoAgain) {
    const Object& screen = world.Find<DemoScene>()->GetObject();
    for (int tap = 0; tap < 12; ++tap) Tap(*screen.Find("redBtn"));
    Tap(*screen.Find("sphereBtn"));
    EXPECT_EQ(screen.Find("status")->Get<Text>()->text, "11 in use, 1 spare");

    RunSeconds(15);
    EXPECT_EQ(InUse(), 0u);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.infos, testing::IsSupersetOf({"Wait 3s", "Wait 9f", "Wait till a = 9", "FPS: 60",
                                                  "Benmark Finished: FPS:60 MinFPS:60 MaxFPS:60"}));
}

TEST_F(PoolDemoTest, ADelayedReleaseCanBeRestartedOrCancelled) {
    Object& prefab = *Demo().spherePrefab;
    Object& sphere = Demo().Spawn(prefab, {0, 0});
    Demo().Release(sphere, 2);
    RunSeconds(1);
    // The second call replaces the first, moving the release from 2 to 3 seconds. The sphere is
    // therefore still in use at 2.9 and gone at 3.1.
    Demo().Release(sphere, 2);
    RunSeconds(1.9f);
    EXPECT_EQ(InUse(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(InUse(), 0u) << "three seconds after the first call";

    ASSERT_EQ(&Demo().Spawn(prefab, {0, 0}), &sphere);
    Demo().Release(sphere, 2);
    // Releasing at once must also drop the pending delay. Otherwise that would take the sphere
    // back 2 seconds later, from its next user.
    Demo().Release(sphere, 0);
    EXPECT_EQ(InUse(), 0u);
    ASSERT_EQ(&Demo().Spawn(prefab, {0, 0}), &sphere);
    RunSeconds(2.5f);
    EXPECT_EQ(InUse(), 1u);
}

}  // namespace
}  // namespace tusk::framework
