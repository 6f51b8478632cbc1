/// A layer of passing messages over a screen: one speech bubble, one toast, and any number of boards.
#pragma once

#include <span>

#include "foundation/wait_util.h"
#include "framework/messages/message_with_pointer.h"
#include "framework/widgets/images.h"

namespace tusk::framework {

class MessagesManager final : public Component {
public:
    struct Message {
        std::string message{};
        Vec2 size{};
    };

    struct Bubble : Message {
        Bubble(std::string pMessage, Vec2 pSize, bool pBlockInput = false, float pYOffset = 0)
            : Message{std::move(pMessage), pSize}, blockInput(pBlockInput), yOffset(pYOffset) {}

        bool blockInput;
        float yOffset;  ///< Downwards.
    };

    struct Notification : Message {
        explicit Notification(int id) : id(id) {}

        bool displayMessage() const { return !message.empty(); }

        int id;
        Ref<Object> target;
        PointerAlignment alignment = PointerAlignment::TopLeft;
        bool displayArrow = true;
    };

    void Describe(Fields& fields) override;

    /// Hides everything. It happens by itself, on starting or on the first request.
    void Init();

    /// Over the target, or else in the middle, until a press lands outside it.
    Object& ShowMessageBubble(const Object* pTarget, const Bubble& pBubble);
    Object& ShowWarningBubble(const Object* pTarget, const Bubble& pBubble);

    /// A new toast replaces the last, and has its whole time.
    void ShowToastMessage(std::string pMessage, float pLifeTime);

    /// The board hangs from its target until it is hidden. One that shows this id already is used again.
    MessageWithPointer& ShowNotificationBoard(const Notification& pNotification);
    MessageWithPointer* GetActiveNotification(int pId) const;
    void HideNotificationBoard(int pId);

    /// Hides them all if the pointer is in none of them.
    void CheckClickOutBoard(std::span<const Ref<Object>> boards);

private:
    void OnStart() override { InitOnce(); }
    void OnFrame() override;

    void InitOnce();
    MessageWithPointer& ObtainBoard();

    bool mAutoDeactive = true;  ///< It rests while neither the bubble nor the toast shows.
    Ref<Image> mImgBlock;
    Ref<ImageWithText> mIwtMessage, mIwtToastMessage;
    std::vector<Ref<MessageWithPointer>> mNotifications;
    bool mInitialized = false;

    Ref<Object> spareBoard;  ///< Never lent out, since a board is destroyed with its target.
    std::shared_ptr<CountdownEvent> toastCountdown;
    std::int64_t bubbleFrame = -1;
};

}  // namespace tusk::framework
