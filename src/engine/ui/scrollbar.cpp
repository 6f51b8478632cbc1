/*
 * Keeps a handle and a number from 0 to 1 in step with a ScrollView's progress. A press or drag
 * becomes a progress written to the view, and the handle is then placed from what the view reports
 * back, so the position lives in the view. The same placing runs each late frame and whenever the
 * view scrolls.
 */
#include "engine/ui/scrollbar.h"

#include "engine/content/fields.h"

namespace tusk {

TUSK_COMPONENT(Scrollbar);

void Scrollbar::Describe(Fields& fields) {
    fields("vertical", vertical).IfNamed("scrollView", scrollView).Optional("handle", handle);
}

float Scrollbar::Value() const {
    const Vec2 progress = scrollView->Progress();
    return vertical ? 1 - progress.y : progress.x;
}

void Scrollbar::SetValue(float value) {
    Vec2 progress = scrollView->Progress();
    progress[Axis()] = Clamp01(vertical ? 1 - value : value);
    scrollView->SetProgress(progress);
    FollowView();
}

void Scrollbar::OnCreate() {
    if (!scrollView) scrollView = GetObject().GetInParents<ScrollView>();
    shownValue = Value();
    // The view may have its turn of the frame after this one.
    scrollView->onScrolled.Connect(this, [this] { FollowView(); });
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    // Measures the press from the handle's low end. With a length of 0.2 and a value of 0.5 the
    // handle starts at 0.4, so a press at 0.45 grips it at 0.05. A press beside the handle takes
    // it by its middle.
    grip = PlaceOf(event) - Value() * (1 - HandleLength());
    if (grip < 0 || grip > HandleLength()) grip = HandleLength() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const float travel = 1 - HandleLength();
    if (travel > 0) SetValue((PlaceOf(event) - grip) / travel);
}

void Scrollbar::FollowView() {
    const float value = Value();
    if (handle) {
        handle->anchorMin[Axis()] = value * (1 - HandleLength());
        handle->anchorMax[Axis()] = handle->anchorMin[Axis()] + HandleLength();
    }
    // The new value is stored before the signal, so a listener that sets the value again compares
    // with the current one.
    if (std::exchange(shownValue, value) != value) onChanged.Emit(value);
}

float Scrollbar::HandleLength() const {
    constexpr float kShortest = 0.12f;
    const float whole = scrollView->content->Size()[Axis()];
    const float seen = scrollView->content->Parent()->Size()[Axis()];
    // Content that fits gets the full track. Seeing 400 of 1000 gives 0.4, but 50 of 1000 gives
    // 0.12.
    return whole > std::max(seen, 0.f) ? std::max(seen / whole, kShortest) : 1;
}

float Scrollbar::PlaceOf(const PointerEvent& event) const {
    const Rect track = GetObject().LocalRect();
    return (event.In(GetObject()) - track.min)[Axis()] / std::max(track.Size()[Axis()], 1.f);
}

}  // namespace tusk
