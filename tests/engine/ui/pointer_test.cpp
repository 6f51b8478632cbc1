/*
 * Presses, moves and releases a pointer over small screens and checks who is hit and what they are
 * told, in which order. Probe writes the callbacks it gets as words into one string, and Heard
 * hands that string over and clears it. Hits are asked for directly, while clicks and drags go
 * through simulated input. The pointer stays where a step left it, so an enter is heard on arrival
 * and not at each press.
 */
#include "engine/ui/pointer.h"

#include "ui_test.h"

namespace tusk {
namespace {

constexpr Vec2 kMiddle{960, 540};

class Probe : public PointerTarget {
public:
    std::string Heard() { return std::exchange(heard, ""); }

    bool drags = false;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "up "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    bool TakesDrag(Vec2) const override { return drags; }
    void OnDragBegin(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnDragEnd(const PointerEvent&) override { heard += "end "; }

    std::string heard;
};

using PointerTest = UiTest;

TEST_F(PointerTest, TheForemostRunningTargetTakesTheHit) {
    Object& back = Add("{size: 400, Button: }");
    Object& front = Add("{size: 200, Button: }");
    // Larger than both buttons and in front of them, but an image and a text are no targets, so
    // hits pass through.
    Add("{size: 600, Image: , Text: cover}");
    EXPECT_EQ(HitsAt(kMiddle), (std::vector{&front, &back}));
    // 150 is past the front button's half width of 100 but within the back one's 200.
    EXPECT_EQ(HitAt(kMiddle + Vec2{150, 0}), &back);
    EXPECT_EQ(HitAt(kMiddle + Vec2{250, 0}), nullptr);

    // A target scaled to nothing cannot be hit.
    front.scale = {};
    EXPECT_EQ(HitAt(kMiddle), &back);
    back.Get<PointerTarget>()->SetEnabled(false);
    EXPECT_EQ(HitAt(kMiddle), nullptr);
}

TEST_F(PointerTest, HitsHonourMasksCanvasOrderAndTheWindowsSize) {
    Add("{size: 100, Mask: , children: [{name: masked, size: 400, Button: }]}");
    EXPECT_EQ(HitAt(kMiddle), &Named("masked"));
    // Within the button's half width of 200, but outside the mask's 50.
    EXPECT_EQ(HitAt(kMiddle + Vec2{80, 0}), nullptr);

    Object& lifted = Add("{size: 20, Canvas: {order: 1}, Button: }");
    Object& later = Add("{size: 20, Blocker: }");
    // The canvas order puts lifted first, though later was added after it.
    EXPECT_EQ(HitsAt(kMiddle), (std::vector{&lifted, &later, &Named("masked")}));

    Object& corner = Add("{anchor: top-right, size: 100, Button: }");
    Use<Display>().size = {800, 600};
    RunFrames(1);
    EXPECT_EQ(HitAt({790, 590}), &corner);
    // Unscaled, the button would reach 100 pixels in from the right and take this point at 50. It
    // shrinks with the window.
    EXPECT_EQ(HitAt({750, 590}), nullptr);
}

TEST_F(PointerTest, AClickNeedsItsReleaseOverTheSameObjectAndEveryTargetHearsIt) {
    Object& object = Add("size: 200");
    Probe& first = object.Add<Probe>();
    Probe& second = object.Add<Probe>();
    PressAt(kMiddle);
    // Still inside, as half the width is 100. No target here takes drags, so moving does not spoil
    // the click.
    MovePointerBy({60, 0});
    ReleasePointer();
    EXPECT_EQ(first.Heard(), "enter down up click ");
    EXPECT_EQ(second.Heard(), "enter down up click ");

    PressAt(kMiddle);
    MovePointerBy({300, 0});
    ReleasePointer();
    EXPECT_EQ(first.Heard(), "down exit up ");
}

TEST_F(PointerTest, ADragPassesToTheNearestAncestorThatTakesItButNotPastABlocker) {
    Add("{name: list, size: 600, children: [{name: panel, children: [{name: item, size: 400}]}]}");
    Probe& list = Named("list").Add<Probe>();
    Probe& item = Named("item").Add<Probe>();
    list.drags = true;
    const auto slide = [](float distance) {
        PressAt(kMiddle);
        MovePointerBy({distance, 0});
        ReleasePointer();
    };

    // Too short a slide to count as a drag, so it stays a click.
    slide(5);
    EXPECT_EQ(item.Heard(), "enter down up click ");
    slide(50);
    // The item's press is cancelled once the list takes the drag over, so it hears neither up nor
    // click.
    EXPECT_EQ(item.Heard(), "down cancel ");
    EXPECT_EQ(list.Heard(), "begin drag end ");

    // The blocker sits between the item and the list and ends the search for a taker.
    Named("panel").Add<Blocker>();
    slide(50);
    EXPECT_EQ(list.Heard(), "");
}

TEST_F(PointerTest, APressEndsOnceWhateverBecomesOfItsObject) {
    Object& object = Add("size: 200");
    Probe& probe = object.Add<Probe>();
    PressAt(kMiddle);
    object.SetActive(false);
    RunFrames(1);
    object.SetActive(true);
    ReleasePointer();
    EXPECT_EQ(probe.Heard(), "enter down cancel ");

    PressAt(kMiddle);
    // A second press with no release between first cancels the one that is held.
    PressAt(kMiddle);
    EXPECT_EQ(probe.Heard(), "down cancel down ");

    object.Destroy();
    RunFrames(1);
    // The pressed object is gone, so this release has nobody to tell. The probe must not be read
    // from here on.
    ReleasePointer();
}

}  // namespace
}  // namespace tusk
