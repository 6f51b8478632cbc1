/// A board that draws the eye to something: an arrow, a box of text, or both. A MessagesManager pools them.
#pragma once

#include "engine/draw/text.h"

namespace tusk::framework {

/// On which side of its target a board goes.
enum class PointerAlignment { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };

/// Draw the arrow pointing down, and give it and the box a pivot in their middle.
class MessageWithPointer final : public Component {
public:
    void Describe(Fields& fields) override;

    Object& RectMessage() const { return *mRectMessage; }
    Object& RectPointer() const { return *mRectPointer; }

    /// `pOffset` is the gap to the target. With `pPostValidate` it is placed again for a few frames, while
    /// the target's layout settles.
    void PointToTarget(const Object* pTarget, PointerAlignment pAlignment, float pOffset = 0,
                       bool pPostValidate = true);
    /// Without a target the box goes to the board's own middle.
    void MessageToTarget(const Object* pTarget, std::string pMessage, PointerAlignment pAlignment, Vec2 pSize,
                         float pOffset = 0, bool pPostValidate = true);

    int id = 0;

private:
    void Place(Object& element, Ref<RunningRoutine>& settling, const Object* target,
               PointerAlignment alignment, float gap, bool again);

    Ref<Object> mRectMessage, mRectPointer;
    Ref<Text> mTxtMessage;
    Ref<RunningRoutine> settlingMessage, settlingPointer;
};

}  // namespace tusk::framework
