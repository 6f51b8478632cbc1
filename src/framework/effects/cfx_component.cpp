#include "framework/effects/cfx_component.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace tusk::framework {

TUSK_COMPONENT(CFX_AnimationComponent);
TUSK_COMPONENT(CFX_ParticleComponent);

void CFX_Component::Describe(Fields& fields) {
    fields("lifeTime", lifeTime).IfNamed("renderers", renderers);
}

void CFX_Component::Initialize() {
    if (std::exchange(initialized, true)) return;
    if (renderers.empty()) renderers = CollectFrom<Graphic>(GetObject());
    Validate();
}

float CFX_Component::GetLifeTime() {
    Initialize();
    return lifeTime;
}

void CFX_Component::Play(bool pAutoDeactive, float pCustomLifeTime) {
    mElapsedTime = 0;
    mCustomLifeTime = pCustomLifeTime > 0 ? pCustomLifeTime : GetLifeTime();
    mAutoDeactive = pAutoDeactive;
    SetEnabled(pAutoDeactive);
}

void CFX_Component::SetSortingOrder(int pValue) {
    Initialize();
    SortAt(renderers, pValue);
}

void CFX_Component::OnFrame() {
    if (!mAutoDeactive || mCustomLifeTime <= 0) return SetEnabled(false);
    mElapsedTime += Time().delta;
    if (mElapsedTime < mCustomLifeTime - Clock::kTolerance) return;
    Clear();
    Stop();
    onHidden.Emit();
    SetActive(false);
}

void CFX_AnimationComponent::Describe(Fields& fields) {
    CFX_Component::Describe(fields);
    fields.IfNamed("animator", animator);
}

float CFX_AnimationComponent::GetLifeTime() {
    Initialize();
    if (animator) lifeTime = animator->StateLength();
    return lifeTime;
}

void CFX_AnimationComponent::Play(bool pAutoDeactive, float pCustomLifeTime) {
    if (Restart(GetObject())) CFX_Component::Play(pAutoDeactive, pCustomLifeTime);
}

void CFX_AnimationComponent::Play(int pTriggerValue, bool pAutoDeactive) {
    if (!Restart(GetObject())) return;
    SetTriggerValue(pTriggerValue);
    CFX_Component::Play(pAutoDeactive);
}

void CFX_AnimationComponent::Validate() {
    if (!animator) animator = Get<Animator>();
    GetLifeTime();
}

void CFX_ParticleComponent::Describe(Fields& fields) {
    CFX_Component::Describe(fields);
    fields.IfNamed("mMain", mMain).IfNamed("mParticleSystems", mParticleSystems);
    fields.IfNamed("mControllableParticle", mControllableParticle);
}

void CFX_ParticleComponent::Play(bool pAutoDeactive, float pCustomLifeTime) {
    Initialize();
    SetActive(true);
    PlaySystems();
    CFX_Component::Play(pAutoDeactive, pCustomLifeTime);
}

void CFX_ParticleComponent::Loop(bool pValue) {
    for (ParticleSystem* system : Systems()) system->loop = pValue;
}

void CFX_ParticleComponent::Validate() {
    if (!mMain) mMain = GetObject().GetInChildren<ParticleSystem>();
    if (mParticleSystems.empty()) mParticleSystems = CollectFrom<ParticleSystem>(GetObject());
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        if (!system) LogError("{}", GetObject().name);
    }

    // Each system that emits counts with its particles' lifetime, and brings in the next duration in order.
    const std::vector<ParticleSystem*> systems = Systems();
    size_t emitting = 0;
    float longest = 0;
    isLoop = false;
    for (const ParticleSystem* system : systems) {
        if (!system->emissionEnabled) continue;
        longest = std::max({longest, LifeTimeOf(*system), systems[emitting++]->duration});
        isLoop |= system->loop;
    }
    if (emitting > 0) lifeTime = longest;
}

}  // namespace tusk::framework
