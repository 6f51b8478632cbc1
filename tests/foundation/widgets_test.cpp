/*
 * Presses, holds and taps a real button and counts what the long press, double click and long
 * click listeners report. Further tests cover a list that reuses its items, a sprite switch and
 * the question of what lies under the pointer. The fixture builds one screen with one button that
 * carries all three listeners, and the tests share its counter.
 */
#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "foundation/input_widgets.h"
#include "foundation/utilities.h"
#include "support/pointer_input.h"
#include "support/world_test.h"

namespace tusk {
namespace {

class WidgetsTest : public WorldTest {
protected:
    // Members are initialised before this body, so the objects below exist by now and get a first
    // frame before the test begins.
    WidgetsTest() { RunFrames(1); }

    void Hold(float seconds) {
        PressAt(ScreenCentre(button));
        RunSeconds(seconds);
        ReleasePointer();
    }

    // Must stay above button, which is built as its child.
    Object& screen = Build("{ use: ui/screen }");
    Object& button =
        Build("{ use: ui/green-button, ButtonLongPressListener: , ButtonDoubleClickListener: , Longclick: }",
              &screen);
    int fired = 0;
    const std::function<void()> count = [this] { ++fired; };
};

TEST_F(WidgetsTest, ALongPressFiresOnceEvenInAPauseButNotOnADisabledButton) {
    button.Get<ButtonLongPressListener>()->onLongPress.Connect(&screen, count);
    Time().scale = 0;
    Hold(0.45f);
    // Two short holds do not add up: each press is timed from its own start.
    Hold(0.45f);
    EXPECT_EQ(fired, 0);
    Hold(2);
    EXPECT_EQ(fired, 1);
    button.Get<Button>()->interactable = false;
    Hold(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(WidgetsTest, TwoQuickClicksAreADoubleAndAThirdBeginsANewPair) {
    button.Get<ButtonDoubleClickListener>()->onDoubleClick.Connect(&screen, count);
    // Each number is the pause before a tap. Three quick taps give one double, since the third
    // starts a new pair, and four give two.
    const std::pair<std::vector<float>, int> cases[] = {
        {{0, 0.3f}, 1}, {{0, 0.5f}, 0}, {{0, 0.15f, 0.1f}, 1}, {{0, 0, 0, 0}, 2}};
    for (const auto& [pauses, doubles] : cases) {
        fired = 0;
        // Keeps the last tap of one case from pairing with the first tap of the next.
        RunSeconds(1);
        for (const float pause : pauses) {
            RunSeconds(pause);
            Tap(button);
        }
        EXPECT_EQ(fired, doubles) << testing::PrintToString(pauses);
    }
}

TEST_F(WidgetsTest, ALongClickIsStillAClickAndLeavingCancelsIt) {
    button.Get<Longclick>()->onLongClick.Connect(&screen, count);
    button.Get<Longclick>()->onClick.Connect(&screen, [this] { fired += 10; });
    // The long click adds 1 while the button is held, and the click adds 10 in the same hold,
    // which makes 11.
    Hold(2);
    EXPECT_EQ(fired, 11);

    PressAt(ScreenCentre(button));
    // Leaves the button before the long click is due; neither callback may run after that.
    MovePointerBy({0, 400});
    RunSeconds(2);
    ReleasePointer();
    EXPECT_EQ(fired, 11);
}

TEST_F(WidgetsTest, AListReusesItsFreeItemsBeforeItGrows) {
    std::vector<Ref<Image>> pool{Build("{ name: row, at: [5, 5], Image: kit/hand }").Get<Image>()};
    // The only item is in use, so a copy is made and named after its place in the list.
    const Image& grown = ComponentExtension::Obtain(pool, &screen);
    EXPECT_EQ(grown.GetObject().name, "row_2");

    ComponentExtension::Free(pool);
    Image& reused = ComponentExtension::Obtain(pool, &screen);
    EXPECT_EQ(pool.front(), &reused);
    EXPECT_EQ(reused.GetObject().Parent(), &screen);
    // A reused item is handed out inactive, so the caller has to switch it on.
    EXPECT_FALSE(reused.GetObject().IsActive());

    EXPECT_EQ(ComponentExtension::SketchByFixedWidth(reused, 75), Vec2(75, 90));
    EXPECT_FALSE(ComponentExtension::IsPrefab(reused.GetObject()));
    EXPECT_TRUE(ComponentExtension::IsPrefab(Template("ui/badge").Original()));
}

TEST_F(WidgetsTest, ASpriteSwitchDrawsOnItsOwnImageUnlessToldOtherwise) {
    Object& icon =
        Build("{ Image: kit/hand, SwitchSpriteGraphic: { sprites: [kit/hand, kit/white] } }", &screen);
    RunFrames(1);
    SwitchSpriteGraphic& graphic = *icon.Get<SwitchSpriteGraphic>();
    // False picks the first sprite of the list and true the second.
    graphic.SwitchSprite(true);
    EXPECT_TRUE(graphic.IsActive());
    EXPECT_EQ(icon.Get<Image>()->picture, Picture::Find("kit/white"));
    graphic.SwitchSprite(false);
    EXPECT_EQ(icon.Get<Image>()->picture, Picture::Find("kit/hand"));
}

TEST_F(WidgetsTest, ThePointerIsOverAButtonOnlyWhereThereIsOne) {
    const auto over = [] {
        return std::pair(RaycastUtilities::IsPointerOverUIElement(),
                         RaycastUtilities::IsPointerOverUIButtonElement());
    };
    PressAt(ScreenCentre(button));
    EXPECT_EQ(over(), std::pair(true, true));
    ReleasePointer();

    // Large enough to cover the button. Unlike a tap, the button query looks through the blocker.
    Build("{ size: 6000, Image: { color: \"#00000080\" }, Blocker: }", &screen);
    PressAt(ScreenCentre(button));
    EXPECT_EQ(over(), std::pair(true, true)) << "a button under a panel is still there";
    ReleasePointer();

    // Only the panel is left under the pointer: still an element, but no button.
    button.SetActive(false);
    PressAt(ScreenCentre(button));
    EXPECT_EQ(over(), std::pair(true, false));
}

}  // namespace
}  // namespace tusk
