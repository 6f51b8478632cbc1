/*
 * Drives a joystick and draggable items with simulated pointer input and checks where things end
 * up. The joystick test presses, moves and releases, then compares the pushes it was told about.
 * The drag tests share a board with a shelf, where an item is placed first, and a container that
 * holds whatever is being carried.
 */
#include "framework/controls/drag_and_drop.h"
#include "framework/controls/joystick.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

using JoystickTest = ScreenTest;

TEST_F(JoystickTest, ItComesToTheFingerReportsWhilePushedAndGoesAgain) {
    Add("{ anchor: stretch, JoystickArea: true, children: [{ name: joystick, size: 100, Joystick: , "
        "children: [{ name: thumb }] }] }");
    auto& stick = Named<Joystick>("joystick");
    std::vector<Vec2> reports;
    stick.onDrag.Connect(&stick, [&](Vec2 push) { reports.push_back(push); });
    RunFrames(1);
    EXPECT_FALSE(stick.IsRunning());

    PressAt({300, 200});
    EXPECT_THAT(ScreenCentre(stick.GetObject()), IsAbout(300, 200));
    MovePointerBy({25, 0});
    MovePointerBy({275, 400});
    // The offset is now (300, 400), 500 long, and is cut to the radius of 50, half the joystick's
    // size, which gives (30, 40). Divided by 50 that is the push (0.6, 0.8); the first move gave
    // 25 / 50 = 0.5.
    EXPECT_THAT(stick.thumb->position, IsAbout(30, 40));
    ReleasePointer();
    RunFrames(3);
    EXPECT_THAT(reports, testing::ElementsAre(IsAbout(0.5, 0), IsAbout(0.6, 0.8)));
    EXPECT_FALSE(stick.IsRunning());
    EXPECT_EQ(stick.thumb->position, Vec2{});
}

class DragTest : public ScreenTest {
protected:
    Object& Item(const std::string& component) {
        Object& item = Build("{ name: item, at: [-200, 0], size: 100, " + component + " }", &Named("shelf"));
        // With a second child, an item put back at the end of the shelf would be child 1 and not
        // child 0.
        Build("name: neighbour", &Named("shelf"));
        return item;
    }

    Object& board =
        Add("{ UIDragController: , children: [{ name: shelf, at: [0, 100] }, { name: dragContainer }] }");
    // Must be declared after the board, whose construction creates the object looked up here.
    Object& hand = Named("dragContainer");
};

TEST_F(DragTest, ACopyIsCarriedAndOnlyWhenThatIsAllowed) {
    Object& item = Item("UIDragableItem: false");
    DragFrom(item, {300, 0});
    ReleasePointer();
    EXPECT_EQ(hand.ChildCount(), 0U);

    item.Get<UIDragableItem>()->enableDrag = true;
    // The second round shows that copies do not pile up in the container.
    for (int round = 0; round < 2; ++round) {
        DragFrom(item, {300, 0});
        ASSERT_EQ(hand.ChildCount(), 1U);
        EXPECT_THAT(hand.Child(0).WorldPosition(), IsAbout(100, 100));
        EXPECT_THAT(item.WorldPosition(), IsAbout(-200, 100));
        EXPECT_FALSE(HitAt(ScreenCentre(hand.Child(0))));
        ReleasePointer();
        EXPECT_FALSE(hand.Child(0).IsActive());
    }
}

TEST_F(DragTest, ACopyDoesNotOutliveItsItem) {
    Object& item = Item("UIDragableItem: true");
    DragFrom(item, {300, 0});
    item.Destroy();
    RunFrames(2);
    EXPECT_EQ(hand.ChildCount(), 0U);
}

TEST_F(DragTest, AnOriginalGoesBackAfterItsWorldObjectWasCarried) {
    Build("Camera:");
    Object& item =
        Item("UIDragableWorldItem: { enableDrag: true, dragOriginal: true, worldObjPrefab: fx/hit }");
    DragFrom(item, {470, -100});
    const Object& carried = item.Get<UIDragableWorldItem>()->GetWorldItem();
    EXPECT_TRUE(carried.IsActive());
    // The pointer went from (-200, 100) to (270, 0) on the canvas, and the camera maps 270 there
    // to 10 world units.
    EXPECT_THAT(carried.position, IsAbout(10, 0));
    EXPECT_EQ(item.opacity, 0);

    ReleasePointer();
    EXPECT_FALSE(carried.IsActive());
    EXPECT_EQ(&Named("shelf").Child(0), &item);
    EXPECT_EQ(item.opacity, 1);
    EXPECT_EQ(HitAt({760, 640}), &item);
}

}  // namespace
}  // namespace tusk::framework
