/// The rain of arrows, which hurts every enemy around the spot where it falls, more on later levels. The
/// spell bar takes it from its pool, calls Init and PlayRainArrow, and gives it back.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

class RainArrow final : public CharacterMain {
public:
    /// How far from its spot it hurts, which is as far as its shadow reaches.
    static constexpr float kRadius = 40;

    RainArrow() : CharacterMain(Army::Player) {}

    void Describe(Fields& fields) override;

    void Init();
    void PlayRainArrow() { PlayAnimation(rainArrow, false); }
    Ref<TrackEntry> PlayAnimation(std::string_view name, bool loop);

private:
    void OnPhysicsStep() override {}
    void OnDisable() override { spine->skeleton->event.Disconnect(this); }
    void Fall();

    std::string rainArrow;  ///< The clip.
};

}  // namespace tusk
