/// One-shot effects as plain objects, which code makes around an effect's object and then owns.
/// Destroying one leaves that object as it is.
#pragma once

#include "framework/effects/effect_parts.h"

namespace tusk::framework {

class CustomFX {
public:
    virtual ~CustomFX();
    CustomFX(const CustomFX&) = delete;
    CustomFX& operator=(const CustomFX&) = delete;

    virtual void Initialize() = 0;
    virtual float GetLifeTime() { return mLifeTime; }

    virtual void Play(bool pAutoDeactive);
    virtual void Stop() { CancelDeactivation(); }
    virtual void Clear() { CancelDeactivation(); }
    virtual void SetSortingOrder(int pValue) { SortAt(mRenderers, pValue); }

    /// Ends it after that long from now, or at 0 after its lifetime.
    void AutoDeactive(float pCustomTime);

    /// Whether it found something to play.
    bool available() const { return mAvailable; }
    Object& container() const { return *mContainer; }
    void SetPosition(Vec2 pPosition) const { mContainer->SetWorldPosition(pPosition); }

    bool enabled() const { return mEnable; }
    /// Switches its object.
    void SetEnabled(bool value);

    Signal<> onHidden;  ///< When it ends by itself.

protected:
    explicit CustomFX(Object& pObj) : mContainer(pObj), mRenderers(CollectFrom<Graphic>(pObj)) {}

    bool mAvailable = false;
    bool mInitialized = false;
    float mLifeTime = 0;

private:
    Routine DeactivateAfter(float seconds);
    void CancelDeactivation();

    Ref<Object> mContainer;
    Renderers mRenderers;
    Ref<RunningRoutine> mDeactiveCoroutine;
    bool mEnable = false;
};

class CFX_Particle final : public CustomFX, public ParticleControls {
public:
    explicit CFX_Particle(Object& pObj) : CustomFX(pObj) { CFX_Particle::Initialize(); }

    void Initialize() override;
    void Play(bool pAutoDeactive) override;
    void Stop() override;
    void Clear() override;

private:
    void StartMove(Routine move) override;
};

class CFX_UAnimation final : public CustomFX, public AnimationControls {
public:
    explicit CFX_UAnimation(Object& pObj) : CustomFX(pObj) { CFX_UAnimation::Initialize(); }

    void Initialize() override;
    float GetLifeTime() override;

    void Play(bool pAutoDeactive) override { Play(0, pAutoDeactive); }
    void Play(int pTriggerValue, bool pAutoDeactive);
    void Stop() override;
};

}  // namespace tusk::framework
