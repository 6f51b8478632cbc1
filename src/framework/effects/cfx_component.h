/// One-shot effects as components: each measures its own length, and can switch its object off when
/// that has passed.
#pragma once

#include "framework/effects/effect_parts.h"

namespace tusk::framework {

class CFX_Component : public Component {
public:
    void Describe(Fields& fields) override;

    /// Happens by itself, on starting or on first use.
    virtual void Initialize();
    virtual float GetLifeTime();

    /// A custom lifetime of 0 means its own. Without either, it never ends by itself.
    virtual void Play(bool pAutoDeactive, float pCustomLifeTime = 0);
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void SetSortingOrder(int pValue);

    Signal<> onHidden;  ///< When it ends by itself.
    Renderers renderers;
    float lifeTime = 0;

protected:
    /// Finds its parts and its lifetime.
    virtual void Validate() = 0;

private:
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    bool initialized = false;
    bool mAutoDeactive = false;
    float mElapsedTime = 0;
    float mCustomLifeTime = 0;
};

class CFX_AnimationComponent final : public CFX_Component, public AnimationControls {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { CFX_Component::Initialize(); }
    float GetLifeTime() override;

    void Play(bool pAutoDeactive, float pCustomLifeTime = 0) override;
    void Play(int pTriggerValue, bool pAutoDeactive);
    void Stop() override { SetActive(false); }
    void Clear() override { SetActive(false); }

private:
    void Validate() override;
};

class CFX_ParticleComponent final : public CFX_Component, public ParticleControls {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { CFX_Component::Initialize(); }

    void Play(bool pAutoDeactive, float pCustomLifeTime = 0) override;
    void Stop() override { StopSystems(); }
    void Clear() override { ClearSystems(); }

    void Loop(bool pValue);
    void Scale(float pValue) const { GetObject().scale = Vec2(pValue); }

    bool isLoop = false;  ///< Whether an emitting system looped as it was authored.
    Ref<ParticleSystem> mMain;

private:
    void Validate() override;
    void StartMove(Routine move) override { StartRoutine(std::move(move)); }
};

}  // namespace tusk::framework
