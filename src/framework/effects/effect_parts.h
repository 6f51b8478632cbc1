/// What an effect can do with its particles or its animation, whether it is a component (cfx_component.h)
/// or a plain object (custom_fx.h).
#pragma once

#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"

namespace tusk::framework {

using Renderers = std::vector<Ref<Graphic>>;

/// Every component of that type on the object or under it, switched on or not.
template <class T>
std::vector<Ref<T>> CollectFrom(Object& object) {
    const std::vector<T*> found = object.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

/// Gives each one's object that order on the field.
void SortAt(const Renderers& renderers, int order);

class ParticleControls {
public:
    virtual ~ParticleControls() = default;

    const std::vector<Ref<ParticleSystem>>& GetParticleSystems() const { return mParticleSystems; }

    /// Here `pOverideAlpha` keeps each system's own alpha...
    void SetColor(Color pColor, bool pOverideAlpha = false);
    /// ...and here it replaces it.
    void SetColors(Color pColor1, Color pColor2, bool pOverideAlpha = false);
    /// Evenly spaced colours. The first few may have their alphas given apart.
    void SetGradient(std::vector<Color> pClolors, std::span<const float> pAlphas = {});

    /// Makes room for the live particles of `mControllableParticle`.
    std::vector<Particle>& GetEmits();
    /// Captures them. A move starts from there, and keeps them alive for as long as it lasts.
    const std::vector<Vec2>& GetEmitsPosition();
    void StopMovement();

    /// Fly the particles to the destination, following it if it moves: all together, all together from the
    /// next frame, or one after another. The caller starts these; they end if the effect is destroyed.
    Routine IE_MoveEmits(Ref<Object> pDestination, float pDuration, float pDelay = 0);
    Routine IE_MoveEmitsEase(Ref<Object> pDestination, float pDuration, float pDelay = 0);
    Routine IE_MoveEmitsSeparately(Ref<Object> pDestination, float pDuration, float pDelay = 0);

    /// Flies one captured particle, which vanishes on arriving.
    void MoveEmit(Ref<Object> pDestination, float pDuration, int pIndex);

    Signal<> onFinishedMovement, onFinishedMovementSeparately;
    Ref<ParticleSystem> mControllableParticle;

protected:
    virtual void Initialize() = 0;
    virtual void StartMove(Routine move) = 0;

    static float LifeTimeOf(const ParticleSystem& system);

    /// Those that are there, once the effect is initialized.
    std::vector<ParticleSystem*> Systems();
    void PlaySystems();
    void StopSystems();
    void ClearSystems();

    std::vector<Ref<ParticleSystem>> mParticleSystems;

private:
    Routine MoveTogether(Ref<Object> destination, float duration, float delay, bool fromNextFrame);
    Routine MoveOne(Ref<Object> destination, float duration, size_t index);
    void PlaceOnWay(size_t index, const Object& destination, float fraction);

    std::vector<Particle> mParticles;
    std::vector<Vec2> mParticlesPos;
    Entity life;  ///< Tells a move whether the effect is still there.
};

/// Steers an Animator by its parameter "trigger".
class AnimationControls {
public:
    virtual ~AnimationControls() = default;

    int triggerValue() const { return mTriggerValue; }
    /// The effect's lifetime becomes that of the state which this selects.
    void SetTriggerValue(int value);
    int GetCurrentTriggerValue();

    Ref<Animator> animator;

protected:
    virtual void Initialize() = 0;
    /// Takes the lifetime from the animator's state.
    virtual float GetLifeTime() = 0;

    /// Switches the effect on and starts its animator over. False if it has none.
    bool Restart(Object& effect);

private:
    int mTriggerValue = 0;
};

}  // namespace tusk::framework
