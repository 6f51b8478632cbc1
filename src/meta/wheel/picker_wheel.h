/// A prize wheel: it lays out its pieces, picks one by their chances and turns until that one is under the
/// pointer.
#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/draw/picture.h"

namespace tusk {

struct WheelPiece {
    void Describe(Fields& fields);

    std::string type;
    int amount = 0;
    std::string label;
    Picture icon;
    float chance = 0;  ///< Its weight among the others.
};

class PickerWheel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The outcome is settled before the wheel moves, so that it can be saved first.
    const WheelPiece& Pick() const;

    /// It turns on even if it is hidden meanwhile.
    void SpinTo(const WheelPiece& piece, std::function<void()> onEnd);
    bool IsSpinning() const { return spinning; }

private:
    void OnCreate() override;

    float PieceAngle() const { return 360.f / static_cast<float>(pieces.size()); }
    void TurnTo(float degrees);
    void FlickPointer() const;

    std::vector<WheelPiece> pieces;  ///< Clockwise from the top.
    Template wedge;                  ///< Holds an Image and a Text, drawn as for the top piece.
    Ref<Object> face, pointer;
    Sound tick;
    float spinDuration = 4;
    int turns = 5;

    bool spinning = false;
    Random wobble;
};

}  // namespace tusk
