/*
 * Shows speech bubbles, toasts and notification boards over a screen. Every show call goes through
 * `InitOnce`, sets up its widget and enables the component, whose `OnFrame` closes the bubble on
 * an outside press and can switch the component off again. Bubble and toast are single widgets
 * that are overwritten, while boards come from a pool and are told apart by id. A board becomes a
 * child of its target and can vanish with it, so the pool is purged before use.
 */
#include "framework/messages/messages_manager.h"

#include "engine/content/fields.h"
#include "engine/ui/looks.h"
#include "engine/ui/pointer.h"
#include "foundation/utilities.h"

namespace tusk::framework {

TUSK_COMPONENT(MessagesManager);

namespace {

// The arrow stands against the target, so the box leaves this gap for it.
constexpr float kRoomForArrow = 30;

}  // namespace

void MessagesManager::Describe(Fields& fields) {
    fields("mAutoDeactive", mAutoDeactive)("mImgBlock", mImgBlock)("mNotifications", mNotifications);
    fields("mIwtMessage", mIwtMessage)("mIwtToastMessage", mIwtToastMessage);
}

void MessagesManager::Init() {
    mInitialized = true;
    std::erase(mNotifications, Ref<MessageWithPointer>{});
    ComponentExtension::Free(mNotifications);
    // Copied once and kept if `Init` runs again; `ObtainBoard` falls back on it when the whole
    // pool has gone.
    if (!spareBoard && !mNotifications.empty())
        spareBoard = InstantiateInactive(mNotifications.front()->GetObject(), &GetObject());
    mIwtMessage->SetActive(false);
    mIwtToastMessage->SetActive(false);
    mImgBlock->SetActive(false);
    mImgBlock->GetObject().GetOrAdd<Blocker>();
}

// Runs from `OnStart` and from each show call. Without the flag, a late start would hide what had
// been asked for earlier.
void MessagesManager::InitOnce() {
    if (!mInitialized) Init();
}

Object& MessagesManager::ShowMessageBubble(const Object* pTarget, const Bubble& pBubble) {
    InitOnce();
    Object& bubble = mIwtMessage->rectTransform();
    bubble.SetActive(true);
    bubble.size = pBubble.size;
    bubble.scale = {1, 1};
    if (pTarget) bubble.pivot = pTarget->pivot;
    bubble.SetWorldPosition((pTarget ? pTarget : bubble.Parent())->WorldPosition());
    // Raised by half its height less the offset: a bubble 80 high with an offset of 10 goes up 30.
    if (pTarget) bubble.position.y += bubble.Size().y / 2 - pBubble.yOffset;

    mIwtMessage->label().text = pBubble.message;
    mIwtMessage->label().color = kWhite;
    mImgBlock->SetActive(pBubble.blockInput);
    bubbleFrame = Time().frame;
    SetEnabled(true);
    return bubble;
}

Object& MessagesManager::ShowWarningBubble(const Object* pTarget, const Bubble& pBubble) {
    Object& bubble = ShowMessageBubble(pTarget, pBubble);
    // Must follow the shared call, which paints the text white; that also clears the red of an
    // earlier warning.
    mIwtMessage->label().color = kRed;
    return bubble;
}

void MessagesManager::ShowToastMessage(std::string pMessage, float pLifeTime) {
    InitOnce();
    mIwtToastMessage->label().text = std::move(pMessage);
    mIwtToastMessage->SetActive(true);
    if (PopIn* entrance = mIwtToastMessage->Get<PopIn>()) entrance->Replay();
    SetEnabled(true);

    // Otherwise the old countdown would end the new toast early: one of 3 seconds shown at 0 would
    // hide another, shown at 2, after only 1.
    if (toastCountdown) WaitUtil::RemoveCountdownEvent(*toastCountdown);
    toastCountdown = WaitUtil::Start(this, pLifeTime, [toast = mIwtToastMessage](float /*overshoot*/) {
        if (toast) toast->SetActive(false);
    });
}

MessageWithPointer& MessagesManager::ShowNotificationBoard(const Notification& pNotification) {
    InitOnce();
    MessageWithPointer* shown = GetActiveNotification(pNotification.id);
    MessageWithPointer& board = shown ? *shown : ObtainBoard();
    Object* target = pNotification.target.Get();
    board.id = pNotification.id;
    board.GetObject().SetParentKeepingPosition(target ? target : &GetObject());
    board.SetActive(true);

    // A board from the pool may still show parts from its last use.
    board.RectPointer().SetActive(pNotification.displayArrow);
    board.RectMessage().SetActive(pNotification.displayMessage());
    if (pNotification.displayArrow) board.PointToTarget(target, pNotification.alignment);
    if (pNotification.displayMessage()) {
        board.MessageToTarget(target, pNotification.message, pNotification.alignment, pNotification.size,
                              kRoomForArrow);
    }
    SetEnabled(true);
    return board;
}

MessageWithPointer* MessagesManager::GetActiveNotification(int pId) const {
    for (const Ref<MessageWithPointer>& board : mNotifications) {
        // A hidden board keeps its old id, so only active ones count.
        if (board && board->GetObject().IsActiveSelf() && board->id == pId) return board.Get();
    }
    return nullptr;
}

void MessagesManager::HideNotificationBoard(int pId) {
    if (MessageWithPointer* board = GetActiveNotification(pId)) board->SetActive(false);
}

void MessagesManager::CheckClickOutBoard(std::span<const Ref<Object>> boards) {
    const PointerEvent press{.position = Use<Input>().PointerPosition()};
    const auto isPressed = [&press](Ref<Object> board) {
        return board->LocalRect().Contains(press.In(*board));
    };
    if (std::ranges::any_of(boards, isPressed)) return;
    for (const Ref<Object>& board : boards) board->SetActive(false);
}

void MessagesManager::OnFrame() {
    // Held in a local because the span below points at it.
    const Ref<Object> bubble = mIwtMessage->GetObject();
    // The press that opened the bubble does not close it.
    if (bubble->IsActiveSelf() && Use<Input>().WasPointerPressed() && bubbleFrame != Time().frame)
        CheckClickOutBoard({&bubble, 1});
    if (bubble->IsActiveSelf()) return;
    // The blocker goes with the bubble, whoever hid that.
    mImgBlock->SetActive(false);
    // Boards need no watching, so they do not keep the component awake.
    if (mAutoDeactive && !mIwtToastMessage->GetObject().IsActiveSelf()) SetEnabled(false);
}

MessageWithPointer& MessagesManager::ObtainBoard() {
    std::erase(mNotifications, Ref<MessageWithPointer>{});
    // Boards destroyed with their targets may have emptied the pool. The spare exists only if
    // `Init` found a board to copy.
    if (mNotifications.empty())
        mNotifications.emplace_back(InstantiateInactive(*spareBoard, &GetObject()).Get<MessageWithPointer>());
    return ComponentExtension::Obtain(mNotifications, &GetObject());
}

}  // namespace tusk::framework
