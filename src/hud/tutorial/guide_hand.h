/// The hand that points at what to tap. Its object marks the spot just under the target; its drawing
/// reaches in from above or below, whichever has room, and stays off the target itself.
#pragma once

#include "engine/core/component.h"

namespace tusk {

class GuideHand final : public Component {
public:
    void Describe(Fields& fields) override;

    void PointAt(Object& object);
    void Hide() { SetActive(false); }

    /// None while it is hidden.
    Object* Target() const { return IsRunning() ? target.Get() : nullptr; }
    bool IsTargetInView() const { return finger->IsActive(); }

private:
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Object> target, finger, glow;
};

}  // namespace tusk
