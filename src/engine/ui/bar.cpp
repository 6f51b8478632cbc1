/*
 * Draws a value between two limits as a partly filled rectangle, and lets the pointer change it.
 * SetValue clamps the value and brings the fill image and the handle in step with it. Slider turns
 * a pointer position into a value along the same axis and direction that Draw uses, and passes it
 * through SetValue.
 */
#include "engine/ui/bar.h"

#include "engine/content/fields.h"

namespace tusk {

TUSK_COMPONENT(Bar);
TUSK_COMPONENT(Slider);

void Bar::Describe(Fields& fields) {
    fields("fill", fill)("track", track)("color", color)("inset", inset)("borderScale", borderScale);
    fields("value", value)("min", min)("max", max)("fillFrom", fillFrom);
    fields.IfNamed("fillImage", fillImage).IfNamed("handle", handle);
}

void Bar::Draw(Painter& painter) const {
    const Rect whole = GetObject().LocalRect();
    if (track) painter.Stretch(track, whole, kWhite, Blend::Normal, borderScale);
    if (!fill || Fraction() == 0) return;

    const Vec2 margin(inset * painter.pixel);
    Rect filled{whole.min + margin, whole.max - margin};
    // A fill 80 wide at 0.25 lacks 60, which is taken off the end opposite to where it starts.
    const float missing = filled.Size()[Axis()] * (1 - Fraction());
    if (RunsBackwards()) {
        filled.min[Axis()] += missing;
    } else {
        filled.max[Axis()] -= missing;
    }
    painter.Stretch(fill, filled, color, Blend::Normal, borderScale);
}

float Bar::Fraction() const {
    return max > min ? Clamp01((value - min) / (max - min)) : 0;
}

void Bar::SetValue(float wanted) {
    // If the limits are crossed, min wins.
    value = std::max(min, std::min(wanted, max));
    if (fillImage) fillImage->fillAmount = Fraction();
    if (handle) {
        handle->anchorMin[Axis()] = handle->anchorMax[Axis()] = RunsBackwards() ? 1 - Fraction() : Fraction();
    }
}

void Bar::SetLimits(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

int Bar::Axis() const {
    return fillFrom == FillFrom::Bottom || fillFrom == FillFrom::Top ? 1 : 0;
}

bool Bar::RunsBackwards() const {
    return fillFrom == FillFrom::Right || fillFrom == FillFrom::Top;
}

void Slider::Describe(Fields& fields) {
    fields("interactable", interactable)("wholeNumbers", wholeNumbers);
}

void Slider::Follow(const PointerEvent& event) {
    Bar* bar = Get<Bar>();
    const Rect rect = GetObject().LocalRect();
    if (!interactable || !bar || rect.IsEmpty()) return;
    // A drag may leave the rectangle, giving less than 0 or more than 1; SetValue brings the
    // result back within the limits.
    const float along = ((event.In(GetObject()) - rect.min) / rect.Size())[bar->Axis()];
    const float wanted = Lerp(bar->Min(), bar->Max(), bar->RunsBackwards() ? 1 - along : along);
    const float before = bar->Value();
    bar->SetValue(wholeNumbers ? std::round(wanted) : wanted);
    // Compared after rounding and clamping, so a drag past the end raises nothing more.
    if (bar->Value() != before) onChanged.Emit(bar->Value());
}

}  // namespace tusk
