#include "framework/effects/custom_fx.h"

#include "foundation/wait_util.h"

namespace tusk::framework {

CustomFX::~CustomFX() {
    CancelDeactivation();
}

void CustomFX::Play(bool pAutoDeactive) {
    if (pAutoDeactive) AutoDeactive(0);
}

void CustomFX::AutoDeactive(float pCustomTime) {
    CancelDeactivation();
    mDeactiveCoroutine =
        CoroutineUtil::StartCoroutine(DeactivateAfter(pCustomTime != 0 ? pCustomTime : GetLifeTime()));
}

void CustomFX::SetEnabled(bool value) {
    mEnable = value;
    mContainer->SetActive(value);
}

Routine CustomFX::DeactivateAfter(float seconds) {
    co_await WaitSeconds(seconds);
    if (!mContainer) co_return;
    Clear();
    Stop();
    SetEnabled(false);
    onHidden.Emit();
}

void CustomFX::CancelDeactivation() {
    if (mDeactiveCoroutine) mDeactiveCoroutine->Stop();
}

void CFX_Particle::Initialize() {
    if (std::exchange(mInitialized, true)) return;
    mParticleSystems = CollectFrom<ParticleSystem>(container());
    mAvailable = !mParticleSystems.empty();
    for (const Ref<ParticleSystem>& system : mParticleSystems)
        mLifeTime = std::max({mLifeTime, LifeTimeOf(*system), system->duration});
}

void CFX_Particle::Play(bool pAutoDeactive) {
    SetEnabled(true);
    PlaySystems();
    CustomFX::Play(pAutoDeactive);
}

void CFX_Particle::Stop() {
    CustomFX::Stop();
    StopSystems();
}

void CFX_Particle::Clear() {
    CustomFX::Clear();
    ClearSystems();
}

void CFX_Particle::StartMove(Routine move) {
    CoroutineUtil::StartCoroutine(std::move(move));
}

void CFX_UAnimation::Initialize() {
    if (std::exchange(mInitialized, true)) return;
    animator = container().Get<Animator>();
    mAvailable = static_cast<bool>(animator);
}

float CFX_UAnimation::GetLifeTime() {
    if (animator) mLifeTime = animator->StateLength();
    return mLifeTime;
}

void CFX_UAnimation::Play(int pTriggerValue, bool pAutoDeactive) {
    if (!Restart(container())) return;
    SetEnabled(true);
    SetTriggerValue(pTriggerValue);
    CustomFX::Play(pAutoDeactive);
}

void CFX_UAnimation::Stop() {
    CustomFX::Stop();
    SetEnabled(false);
}

}  // namespace tusk::framework
