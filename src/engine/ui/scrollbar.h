/// Shows how far a ScrollView has come, and lets the pointer move it.
#pragma once

#include "engine/ui/scroll_view.h"

namespace tusk {

/// Its object is the track. It has to be running to follow its view, so give it no opacity where it
/// is not to be seen.
class Scrollbar final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    /// From 0 at the left or the bottom, to 1 at the right or the top.
    float Value() const;
    void SetValue(float value);

    /// Raised whoever moved the view.
    Signal<float> onChanged;

    Ref<ScrollView> scrollView;  ///< The one that it is under, unless another is named.
    Ref<Object> handle;          ///< A child, which it stretches over the part of the track that is in view.
    bool vertical = true;

protected:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnLateFrame() override { FollowView(); }

    void FollowView();
    int Axis() const { return vertical ? 1 : 0; }
    // Lengths and places on the track are parts of its length.
    float HandleLength() const;
    float PlaceOf(const PointerEvent& event) const;

    float shownValue = 0;
    float grip = 0;  ///< Where the handle is held, from its low end.
};

}  // namespace tusk
