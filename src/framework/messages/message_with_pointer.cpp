/*
 * Places an arrow and a text box beside a target. Both public calls prepare their own element and
 * then go through `Place`, which positions it at once and can leave a routine to repeat that for a
 * few frames. Arrow and box have separate routines, so moving one does not disturb the other.
 */
#include "framework/messages/message_with_pointer.h"

#include "engine/content/fields.h"

namespace tusk::framework {

TUSK_COMPONENT(MessageWithPointer);

namespace {

constexpr int kSettlingFrames = 5;

struct Side {
    Vec2 direction;
    float arrowDegrees;
};

/// In the order of PointerAlignment.
constexpr Side kSides[] = {{{-1, 1}, 45}, {{0, 1}, 0},      {{1, 1}, -45},  {{-1, 0}, 90}, {{0, 0}, 0},
                           {{1, 0}, -90}, {{-1, -1}, -235}, {{0, -1}, 180}, {{1, -1}, 235}};

// Indexes by enumerator value, so the table and `PointerAlignment` must change together.
const Side& SideOf(PointerAlignment alignment) {
    return kSides[static_cast<size_t>(alignment)];
}

void PutBeside(Object& element, const Object& target, Vec2 direction, float gap) {
    element.SetWorldPosition(target.WorldPosition());
    // Half of both sizes brings the edges together, provided the element's pivot is in its middle.
    // A target 100 wide and an element 40 wide with a gap of 10 stand 80 apart, centre to centre.
    element.position +=
        target.LocalRect().Centre() + direction * ((target.Size() + element.Size()) / 2.f + gap);
}

// Takes its arguments by value because it outlives the call, and tests both references on each
// frame since either object may be gone by then.
Routine Settle(Ref<Object> element, Ref<const Object> target, Vec2 direction, float gap) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        co_await NextFrame();
        if (element && target) PutBeside(*element, *target, direction, gap);
    }
}

}  // namespace

void MessageWithPointer::Describe(Fields& fields) {
    fields("mRectMessage", mRectMessage)("mTxtMessage", mTxtMessage)("mRectPointer", mRectPointer);
}

void MessageWithPointer::PointToTarget(const Object* pTarget, PointerAlignment pAlignment, float pOffset,
                                       bool pPostValidate) {
    if (pAlignment != PointerAlignment::Center) mRectPointer->rotation = SideOf(pAlignment).arrowDegrees;
    Place(*mRectPointer, settlingPointer, pTarget, pAlignment, pOffset, pPostValidate);
}

void MessageWithPointer::MessageToTarget(const Object* pTarget, std::string pMessage,
                                         PointerAlignment pAlignment, Vec2 pSize, float pOffset,
                                         bool pPostValidate) {
    mTxtMessage->text = std::move(pMessage);
    // Set before placing, which reads the size.
    mRectMessage->size = pSize;
    Place(*mRectMessage, settlingMessage, pTarget, pAlignment, pOffset, pPostValidate);
}

void MessageWithPointer::Place(Object& element, Ref<RunningRoutine>& settling, const Object* target,
                               PointerAlignment alignment, float gap, bool again) {
    // An old routine would pull the element back to its former target.
    if (settling) settling->Stop();
    element.SetActive(true);
    element.position = {};
    if (!target) return;
    PutBeside(element, *target, SideOf(alignment).direction, gap);
    SetEnabled(true);
    if (again) settling = StartRoutine(Settle(element, target, SideOf(alignment).direction, gap));
}

}  // namespace tusk::framework
