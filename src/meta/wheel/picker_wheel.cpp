/*
 * Builds the wheel's face from its pieces, draws one by weight and turns the face until that piece
 * is at the top. SpinTo works out the final angle, and TurnTo applies each step of the way and
 * flicks the pointer at the borders.
 */
#include "meta/wheel/picker_wheel.h"

#include "engine/content/fields.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

/// How far from a piece's middle the wheel may stop, as a part of its width.
constexpr float kStopSpread = 0.35f;
constexpr float kFlickDegrees = 22;
constexpr float kFlickSeconds = 0.2f;

}  // namespace

void WheelPiece::Describe(Fields& fields) {
    fields("type", type)("amount", amount)("label", label)("icon", icon)("chance", chance);
}

TUSK_COMPONENT(PickerWheel);

void PickerWheel::Describe(Fields& fields) {
    fields("pieces", pieces)("wedge", wedge)("face", face)("pointer", pointer)("tick", tick);
    fields("spinDuration", spinDuration)("turns", turns);
}

void PickerWheel::OnCreate() {
    float angle = 0;
    for (const WheelPiece& piece : pieces) {
        Object& made = Instantiate(wedge, face.Get());
        made.rotation = angle;
        made.GetInChildren<Image>()->picture = piece.icon;
        made.GetInChildren<Text>()->text = piece.label;
        // Angles fall clockwise: of eight pieces, the third is made at -90, and turning the face
        // by +90 brings it to the top.
        angle -= PieceAngle();
    }
}

// With chances 1, 3 and 6, a roll of 3.5 drops to 2.5 and then to -0.5, which picks the second
// piece. The last line catches what rounding leaves over.
const WheelPiece& PickerWheel::Pick() const {
    double total = 0;
    for (const WheelPiece& piece : pieces) total += piece.chance;
    double roll = Use<Random>().Unit() * total;
    for (const WheelPiece& piece : pieces) {
        roll -= piece.chance;
        if (roll < 0) return piece;
    }
    return pieces.back();
}

void PickerWheel::SpinTo(const WheelPiece& piece, std::function<void()> onEnd) {
    // The index comes from the address, so the piece must be the one Pick returned and not a copy.
    const float place = static_cast<float>(&piece - pieces.data()) + wobble.Float(-kStopSpread, kStopSpread);
    const float from = std::fmod(face->rotation, 360.f);
    // Whole turns don't alter where it stops: for the third of eight pieces and five turns, 90 -
    // 2160 = -2070, give or take the wobble.
    const float to = place * PieceAngle() - 360.f * static_cast<float>(turns + 1);
    face->rotation = from;
    spinning = true;
    tween::Value(this, from, to, spinDuration, [this](float degrees) { TurnTo(degrees); })
        .Eased(Ease::OutCubic)
        .OnRealTime()
        .OnComplete([this, onEnd = std::move(onEnd)] {
            // Cleared first, so that onEnd already finds the wheel at rest.
            spinning = false;
            onEnd();
        });
}

void PickerWheel::TurnTo(float degrees) {
    // Pieces are centred on multiples of their angle, so the rounded value changes at a border. It
    // has to be compared before the face is turned.
    const bool passedPeg = RoundToInt(degrees / PieceAngle()) != RoundToInt(face->rotation / PieceAngle());
    face->rotation = degrees;
    if (passedPeg && IsRunning()) FlickPointer();
}

void PickerWheel::FlickPointer() const {
    Use<Mixer>().PlayOneShot(tick);
    // Stops the last flick's return, which would otherwise pull at the same rotation.
    tween::KillAll(pointer.Get());
    pointer->rotation = kFlickDegrees;
    tween::Rotate(*pointer, 0, kFlickSeconds).OnRealTime();
}

}  // namespace tusk
