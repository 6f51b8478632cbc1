/*
 * Checks stacks of panels: pushing, popping, locking, nesting, effects and panels made from
 * assets. Each test changes a stack, lets a few frames run, since showing and hiding are not
 * finished within the call, and then reads which panels are active and what the root stack has
 * heard. A panel is itself a stack, so panels can hold others, and closing one has to deal with
 * those inside it.
 */
#include <filesystem>

#include "engine/content/content.h"
#include "framework/panels/panel_base.h"
#include "framework/panels/panel_controller.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;

// Notes each event before passing it to the base class. The base call must stay, or the stack
// would miss the work it does when a child shows or hides.
class RecordingStack final : public PanelStack {
public:
    std::vector<std::string> heard;

private:
    void OnAnyChildShow(PanelController* panel) override {
        heard.push_back("show " + panel->GetObject().name);
        PanelStack::OnAnyChildShow(panel);
    }
    void OnAnyChildHide(PanelController* panel) override {
        heard.push_back("hide " + panel->GetObject().name);
        PanelStack::OnAnyChildHide(panel);
    }
};

// Gives showing and hiding a length of half a second, so that tests can act in the middle of an
// effect.
class SlowPanel final : public PanelController {
    Routine IE_ShowFX() override { co_await WaitSeconds(0.5f); }
};

class PanelsTest : public ScreenTest {
protected:
    PanelController& Panel(const std::string& name) {
        return Add<PanelController>("{ name: " + name +
                                    R"(, active: false, PanelController: { btnBack: back },
            children: [{ name: back, size: 100, Button: }] })");
    }

    /// The names of the panels that are on, from back to front.
    std::string Shown() {
        RunFrames(4);
        std::string names;
        for (auto* panel : screen.GetAllInChildren<PanelController>(Among::Active))
            names += panel->GetObject().name;
        return names;
    }

    void PushAll() {
        // Unlike a plain push, this leaves the panels beneath visible. The record is cleared
        // afterwards, so it holds only what a test does next.
        for (PanelController* panel : {&a, &b, &c}) root.PushPanelToTop(panel);
        RunFrames(2);
        root.heard.clear();
    }

    RecordingStack& root = screen.Add<RecordingStack>();
    PanelController &a = Panel("a"), &b = Panel("b"), &c = Panel("c");
};

TEST_F(PanelsTest, PushingHidesTheTopAndItsBackButtonBringsItBack) {
    root.PushPanel(&a, true);
    // Pushing the panel that is already on top, or null, is ignored: the record shows a single
    // event for a.
    root.PushPanel(&a, true);
    root.PushPanel(nullptr, true);
    root.PushPanel(&b, true);
    EXPECT_EQ(Shown(), "b");
    EXPECT_THAT(root.heard, ElementsAre("show a", "show b", "hide a"));
    // The index counts down from the top, so a has 1 although it was pushed first.
    EXPECT_EQ(std::tuple(a.Index(), a.PanelOrder(), a.Depth(), b.Depth()), std::tuple(1, 1, 100, -100));

    Tap(Named("b/back"));
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(root.StackCount(), 1);
}

TEST_F(PanelsTest, APushCanWaitForTheHide) {
    root.PushPanel(&a, false);
    // The last argument holds b back until a has gone. As a is not kept, the stack ends with one
    // panel.
    root.PushPanel(&b, false, true, false);
    EXPECT_FALSE(b.IsShowing());
    EXPECT_EQ(Shown(), "b");
    EXPECT_EQ(root.StackCount(), 1);
}

TEST_F(PanelsTest, APanelThatComesStraightBackCanStillBePopped) {
    root.PushPanel(&a, true);
    root.PopPanel();
    // No frame runs between the pop and this push, so the hide that was begun must not take the
    // panel away later.
    root.PushPanel(&a, true);
    EXPECT_EQ(Shown(), "a");
    root.PopPanel();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PanelsTest, ALockedChildKeepsItsParentAndBackClosesTheDeepestFirst) {
    root.PushPanel(&a, true);
    a.PushPanel(&b, true);
    EXPECT_EQ(&root.GetHighestPanel(), &b);
    EXPECT_EQ(&b.GetRootPanel(), &root);

    b.Lock(true);
    // With b locked inside it, a cannot be popped, nor does the push of c displace it.
    root.PopPanel();
    root.PushPanel(&c, false);
    EXPECT_EQ(Shown(), "abc");

    b.Lock(false);
    for (const char* left : {"ab", "a", ""}) {
        // Back is called on a, yet it closes whatever is highest in the whole tree: first c, then
        // b, and a itself last.
        a.Back();
        EXPECT_EQ(Shown(), left);
    }
}

TEST_F(PanelsTest, PoppingManyStopsWhereItIsToldAndSparesTheLocked) {
    const auto after = [this](const std::function<void()>& pop) {
        root.PopAllPanels();
        PushAll();
        pop();
        const std::string shown = Shown();
        return shown + ", " + root.heard.back();
    };
    EXPECT_EQ(after([this] { root.PopTillOneLeft(); }), "a, hide b");
    EXPECT_EQ(after([this] { root.PopTillPanel(&b); }), "ab, hide b");
    EXPECT_EQ(after([this] { root.PopTillNoPanel(&b); }), "a, hide b");
    EXPECT_EQ(after([this] { root.PopAllThenPush(&b); }), "b, show b");

    root.PopAllPanels();
    PushAll();
    a.Lock(true);
    c.Lock(true);
    // A locked panel does not shield those beneath it: b goes although c stays on top.
    root.PopAllPanels();
    EXPECT_EQ(Shown(), "ac");
    EXPECT_EQ(root.TopPanel(), &c);
}

TEST_F(PanelsTest, HidingAPanelEmptiesItsOwnStackFirst) {
    root.PushPanel(&a, true);
    a.PushPanelToTop(&b);
    a.PushPanelToTop(&c);
    root.PopPanel();
    EXPECT_TRUE(a.IsTransiting());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(a.StackCount(), 0);
}

TEST_F(PanelsTest, AOneTimePanelLivesForAsLongAsItIsInAStack) {
    Object& holder =
        Build("{ active: false, children: [{ name: once, PanelController: { useOnce: true } }] }");
    // The original stays out of play in its inactive holder, and pushing it shows a copy.
    world.SetAside(holder);
    Ref<PanelController> original = holder.Child(0).Get<PanelController>();

    const Ref<PanelController> first = root.PushPanel(original, true);
    const Ref<PanelController> second = root.PushPanel(original, true);
    EXPECT_EQ(second, root.GetCachedPanel(*original));
    root.PushPanel(&a, true);
    // Hidden under a for a whole second, the copies must live on, because they are still in the
    // stack. They are destroyed only once they have been popped.
    RunSeconds(1);
    root.PopPanel();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(second->IsShowing());

    root.PopAllPanels();
    RunSeconds(1);
    EXPECT_FALSE(first || second);

    original->useOnce = false;
    const PanelController* kept = root.CreatePanel(original);
    EXPECT_EQ(root.CreatePanel(original), kept);
}

TEST_F(PanelsTest, APanelIgnoresThePointerWhileItsEffectPlaysAndMayBeDestroyedInIt) {
    auto& slow = Add("{ active: false, children: [{ name: ok, size: 100, Button: }] }").Add<SlowPanel>();
    slow.enableFXTransition = true;
    int clicks = 0;
    Named<Button>("ok").onClick.Connect(&slow, [&] { ++clicks; });
    root.PushPanel(&slow, true);
    Tap(Named("ok"));
    RunSeconds(0.6f);
    Tap(Named("ok"));
    EXPECT_EQ(clicks, 1);

    root.PopPanel();
    RunFrames(2);
    root.PushPanel(&slow, true);
    // The panel is destroyed while its effect is still running, and the stack has to drop it
    // without waiting for the effect.
    slow.GetObject().Destroy();
    RunSeconds(1);
    EXPECT_EQ(root.StackCount(), 0);
}

TEST_F(PanelsTest, ATransitionPutsAPanelBeyondTheRightEdgeAndBack) {
    root.PushPanel(&a, true);
    a.GetObject().size = {400, 300};
    const TransitionFX transition(a, {30, 0});
    transition.TransitMidToRight(1);
    // The origin is the middle of a screen 1920 wide, so a left edge at 960 is just out of sight.
    EXPECT_EQ(a.GetObject().WorldRect().min.x, 960);
    transition.TransitLeftToMid(1);
    EXPECT_EQ(a.GetObject().position.x, 30);
}

class Credits final : public PanelBase<Credits> {};
class Missing final : public PanelBase<Missing> {};
// Only Credits is registered, which lets its template name it as a component.
TUSK_COMPONENT(Credits);

TEST(PanelBaseTest, APanelIsMadeOnceFromTheAssetsOrIsNotFound) {
    const TempFolder folder;
    for (const char* sub : {"/tables", "/templates"}) std::filesystem::create_directory(folder.path + sub);
    std::filesystem::copy(TestContent().folder + "/project.yaml", folder.path);
    // The table lists a template without a Credits component first, so the search has to go past
    // it. Each stream closes at the end of its statement, and the files are complete before
    // Content opens the folder.
    std::ofstream(folder.path + "/tables/panel-assets.yaml") << "Datas: [other, credits]";
    std::ofstream(folder.path + "/templates/other.yaml") << "size: 1";
    std::ofstream(folder.path + "/templates/credits.yaml") << "Credits:";
    Content content(folder.path, folder.path);
    World world(content);
    const Object& host = world.CreateObject("host").Add<scene::PanelController>().GetObject();

    Credits::Show();
    Credits::Hide();
    ASSERT_EQ(host.ChildCount(), 1U);
    EXPECT_FALSE(host.Child(0).IsActive());

    const LogCapture log;
    EXPECT_THROW(Missing::Show(), std::runtime_error);
    EXPECT_THAT(log.errors, ElementsAre("Not found "));
}

}  // namespace
}  // namespace tusk::framework
