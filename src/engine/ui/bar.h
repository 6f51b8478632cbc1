/// A value between two limits: shown by a Bar, and set by hand with a Slider.
#pragma once

#include "engine/draw/image.h"
#include "engine/ui/pointer.h"

namespace tusk {

/// Draws its own track and fill over its object's rectangle, on a canvas or on the field. It takes no
/// hits and does no per-frame work, so an army's health bars cost only their drawing. Its colour tints
/// the fill.
class Bar final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    /// From 0 to 1, and 0 while the limits meet.
    float Fraction() const;

    /// The value is always kept within the limits, so set those first.
    void SetValue(float wanted);
    void SetMax(float newMax) { SetLimits(min, newMax); }
    void SetLimits(float newMin, float newMax);

    Picture fill, track;  ///< Either may be none.
    float inset = 0;      ///< Of the fill within the track, in pixels of art.
    float borderScale = 1;
    FillFrom fillFrom = FillFrom::Left;

    Ref<Image> fillImage;  ///< Its fill amount follows the value, for a dial or a cooldown's shade.
    Ref<Object> handle;    ///< A child that is anchored to the end of the fill.

protected:
    void OnCreate() override { SetValue(value); }

private:
    friend class Slider;

    int Axis() const;
    bool RunsBackwards() const;

    float value = 0;
    float min = 0;
    float max = 1;
};

/// Lets the pointer set the value of the Bar on its object.
class Slider final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    bool IsInteractable() const override { return interactable; }

    /// Only for what the player does.
    Signal<float> onChanged;

    bool interactable = true;
    bool wholeNumbers = false;

protected:
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool TakesDrag(Vec2 /*direction*/) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);
};

}  // namespace tusk
