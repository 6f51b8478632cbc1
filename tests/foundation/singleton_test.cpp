/*
 * Checks when a singleton component is made, which of two copies stays and whether it outlives a
 * screen load, then does the same for a container that is kept across screens.
 */
#include "foundation/singleton.h"

#include "support/game_test.h"

namespace tusk {
namespace {

using SingletonTest = GameTest;

class Manager final : public Singleton<Manager> {};

TEST_F(SingletonTest, ItIsMadeOnceOnDemandAndSurvivesScreens) {
    // Existing only looks, whereas Instance makes the manager if there is none.
    EXPECT_FALSE(Manager::Existing());
    const Ref<Manager> manager = Manager::Instance();
    EXPECT_TRUE(manager->GetObject().name.starts_with("(singleton) tusk::"));
    world.LoadScreen(0);
    RunFrames(1);
    EXPECT_EQ(manager, &Manager::Instance());
}

TEST_F(SingletonTest, OfTwoCopiesTheOlderLivesAndOneInsideAScreenGoesWithIt) {
    Object& screen = world.CreateObject("screen");
    // Being the child of a screen object, this copy wins over the younger one but is not carried
    // over the screen load below.
    const Ref<Manager> older = screen.AddChild("older").Add<Manager>();
    const Ref<Manager> younger = world.CreateObject("younger").Add<Manager>();
    RunFrames(1);
    EXPECT_EQ(older, &Manager::Instance());
    EXPECT_FALSE(younger);

    world.LoadScreen(0);
    RunFrames(1);
    EXPECT_FALSE(Manager::Existing());
}

TEST_F(SingletonTest, AContainerIsKeptOnlyIfItHoldsSomething) {
    const Ref<Object> empty = Build("{ DontDestroyObject: }");
    const Ref<Object> full = Build("{ DontDestroyObject: , children: [{ name: child }] }");
    RunFrames(2);
    EXPECT_FALSE(empty);
    world.LoadScreen(0);
    RunFrames(1);
    EXPECT_TRUE(full);
}

}  // namespace
}  // namespace tusk
