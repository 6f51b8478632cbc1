/*
 * Drives the messages manager by taps and by time, and checks its bubbles, toasts and boards.
 * Bubbles come with a blocker that takes taps meant for what lies beneath. Toasts go by themselves
 * when their time is up. Boards are looked up by id, stand beside a target and go back to a pool,
 * so a destroyed target must not take its board along.
 */
#include "engine/ui/button.h"
#include "framework/messages/messages_manager.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

class MessagesTest : public ScreenTest {
protected:
    MessageWithPointer& Notify(int id, Object& about, PointerAlignment side, std::string text = "") {
        MessagesManager::Notification notification(id);
        notification.target = about;
        notification.alignment = side;
        notification.message = std::move(text);
        notification.size = {200, 80};
        return messages.ShowNotificationBoard(notification);
    }

    Object& target = Add("{ at: [-400, 0], size: 100, Button: }");
    MessagesManager& messages = Add<MessagesManager>("use: framework/messages");
};

TEST_F(MessagesTest, ATapOutsideClosesTheBubbleAndItsBlocker) {
    int clicks = 0;
    target.Get<Button>()->onClick.Connect(&target, [&] { ++clicks; });
    const Object& bubble = messages.ShowWarningBubble(&target, {"Too dear", {300, 100}, true, -60});
    EXPECT_THAT(bubble.WorldPosition(), IsAbout(-400, 110));
    Tap(bubble);
    EXPECT_TRUE(bubble.IsActive());

    // The blocker swallows this tap: it closes the bubble but does not reach the button, so only
    // the next tap is counted.
    Tap(target);
    EXPECT_FALSE(bubble.IsActive() || messages.IsEnabled());
    EXPECT_EQ(clicks, 0);
    Tap(target);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MessagesTest, ThePressThatOpensABubbleLeavesItOpen) {
    // The bubble opens in the middle of a tap, and the release of that same tap must not count as
    // one outside it.
    target.Get<Button>()->onPress.Connect(&target, [this] {
        messages.ShowMessageBubble(nullptr, {"Hi", {99, 99}});
    });
    Tap(target);
    EXPECT_TRUE(Named("mIwtMessage").IsActive());
}

TEST_F(MessagesTest, ASecondToastHasItsWholeTime) {
    messages.ShowToastMessage("One", 1);
    RunSeconds(0.8f);
    messages.ShowToastMessage("Two", 1);
    // By now 1.6 seconds have passed, beyond the end of the first toast. The second lasts until
    // 1.8, so the timer of the first must not hide it.
    RunSeconds(0.8f);
    EXPECT_TRUE(Named("mIwtToastMessage").IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(Named("mIwtToastMessage").IsActive());
}

TEST_F(MessagesTest, BoardsStandBesideTheirTargetAndAreReusedById) {
    MessageWithPointer& board = Notify(1, target, PointerAlignment::Left);
    EXPECT_FALSE(board.RectMessage().IsActive());
    // The board has to follow a target that changes size: the pointer stands off by the new half
    // width of 100, plus 24.
    target.size.x = 200;
    RunFrames(2);
    EXPECT_THAT(board.RectPointer().WorldPosition(), IsAbout(-400 - 100 - 24, 0));
    EXPECT_EQ(board.RectPointer().rotation, 90);

    EXPECT_EQ(&Notify(1, target, PointerAlignment::Top, "Here"), &board);
    RunFrames(6);
    // The height adds half the target, 50, half the message, 40, and a distance of 30.
    EXPECT_THAT(board.RectMessage().WorldPosition(), IsAbout(-400, 50 + 40 + 30));
    EXPECT_NE(&Notify(2, target, PointerAlignment::Bot), &board);
    messages.HideNotificationBoard(1);
    EXPECT_FALSE(messages.GetActiveNotification(1));
}

TEST_F(MessagesTest, ThePoolOutlivesATargetThatTookItsOnlyBoard) {
    Notify(1, target, PointerAlignment::Top);
    target.Destroy();
    RunFrames(1);
    EXPECT_TRUE(Notify(1, Add("size: 10"), PointerAlignment::Top).RectPointer().IsActive());
}

}  // namespace
}  // namespace tusk::framework
