#include "framework/effects/effect_parts.h"

#include "engine/draw/view.h"

namespace tusk::framework {
namespace {

constexpr char kTrigger[] = "trigger";

/// A move that takes no time is over at its first step.
float Progress(float clock, float duration) {
    return clock >= duration - Clock::kTolerance ? 1 : clock / duration;
}

std::pair<float, float> EndAlphas(const std::vector<Color>& gradient) {
    return gradient.empty() ? std::pair(1.f, 1.f) : std::pair(gradient.front().a, gradient.back().a);
}

}  // namespace

void SortAt(const Renderers& renderers, int order) {
    for (const Ref<Graphic>& renderer : renderers) {
        if (renderer) renderer->GetObject().GetOrAdd<SortingGroup>().order = order;
    }
}

void ParticleControls::SetColor(Color pColor, bool pOverideAlpha) {
    for (ParticleSystem* system : Systems())
        system->startColor = {pOverideAlpha ? pColor.WithAlpha(EndAlphas(system->startColor).first) : pColor};
}

void ParticleControls::SetColors(Color pColor1, Color pColor2, bool pOverideAlpha) {
    for (ParticleSystem* system : Systems()) {
        const auto [low, high] =
            pOverideAlpha ? std::pair(pColor1.a, pColor2.a) : EndAlphas(system->startColor);
        system->startColor = {pColor1.WithAlpha(low), pColor2.WithAlpha(high)};
    }
}

void ParticleControls::SetGradient(std::vector<Color> pClolors, std::span<const float> pAlphas) {
    for (size_t i = 0; i < std::min(pClolors.size(), pAlphas.size()); ++i) pClolors[i].a = pAlphas[i];
    for (ParticleSystem* system : Systems()) system->startColor = pClolors;
}

std::vector<Particle>& ParticleControls::GetEmits() {
    Initialize();
    mParticles.assign(mControllableParticle->Particles().size(), {});
    return mParticles;
}

const std::vector<Vec2>& ParticleControls::GetEmitsPosition() {
    std::ranges::copy(mControllableParticle->Particles(), GetEmits().begin());
    mParticlesPos.clear();
    for (const Particle& particle : mParticles) mParticlesPos.push_back(particle.position);
    return mParticlesPos;
}

void ParticleControls::StopMovement() {
    GetEmitsPosition();
    for (Particle& particle : mParticles) particle.velocity = {};
    mControllableParticle->SetParticles(mParticles);
}

Routine ParticleControls::IE_MoveEmits(Ref<Object> pDestination, float pDuration, float pDelay) {
    return MoveTogether(pDestination, pDuration, pDelay, false);
}

Routine ParticleControls::IE_MoveEmitsEase(Ref<Object> pDestination, float pDuration, float pDelay) {
    return MoveTogether(pDestination, pDuration, pDelay, true);
}

Routine ParticleControls::IE_MoveEmitsSeparately(Ref<Object> pDestination, float pDuration, float pDelay) {
    const Ref<Entity> alive = life;
    if (pDelay > 0) co_await WaitSeconds(pDelay);
    if (!alive) co_return;
    const int count = static_cast<int>(GetEmitsPosition().size());
    const float gap = pDuration / static_cast<float>(std::max(count, 1));
    for (int i = 0; i < count && alive; ++i) {
        MoveEmit(pDestination, pDuration, i);
        co_await WaitSeconds(gap);
    }
    if (count > 0) {
        co_await WaitSeconds(pDuration - gap);
        co_await EndOfFrame();  // The last of them arrives later in this one.
    }
    if (alive) onFinishedMovement.Emit();
}

void ParticleControls::MoveEmit(Ref<Object> pDestination, float pDuration, int pIndex) {
    if (pIndex >= 0 && pIndex < std::ssize(mParticlesPos))
        StartMove(MoveOne(pDestination, pDuration, pIndex));
}

float ParticleControls::LifeTimeOf(const ParticleSystem& system) {
    return system.startLifetime.max > 0 ? system.startLifetime.max : system.startLifetime.min;
}

std::vector<ParticleSystem*> ParticleControls::Systems() {
    Initialize();
    std::vector<ParticleSystem*> systems;
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        if (system) systems.push_back(system.Get());
    }
    return systems;
}

void ParticleControls::PlaySystems() {
    for (ParticleSystem* system : Systems()) {
        system->Clear();
        system->emissionEnabled = true;
        system->Play();
    }
}

void ParticleControls::StopSystems() {
    for (ParticleSystem* system : Systems()) {
        system->Stop();
        system->emissionEnabled = false;
    }
}

void ParticleControls::ClearSystems() {
    for (ParticleSystem* system : Systems()) system->Clear();
}

Routine ParticleControls::MoveTogether(Ref<Object> destination, float duration, float delay,
                                       bool fromNextFrame) {
    const Ref<Entity> alive = life;
    if (delay > 0) co_await WaitSeconds(delay);
    if (alive) GetEmitsPosition();
    if (fromNextFrame) co_await NextFrame();
    for (float clock = Time().delta; alive && mControllableParticle; clock += Time().delta) {
        const float fraction = Progress(clock, duration);
        for (size_t i = 0; i < mParticlesPos.size(); ++i) PlaceOnWay(i, *destination, fraction);
        mControllableParticle->SetParticles(mParticles);
        if (fraction == 1) co_return onFinishedMovement.Emit();
        co_await NextFrame();
    }
}

Routine ParticleControls::MoveOne(Ref<Object> destination, float duration, size_t index) {
    const Ref<Entity> alive = life;
    for (float clock = 0, fraction = 0; fraction < 1;) {
        co_await NextFrame();
        if (!alive || !mControllableParticle) co_return;
        clock += Time().delta;
        // A step that fails is logged, and is the last.
        fraction = 1;
        Guarded(nullptr, [&] {
            PlaceOnWay(index, *destination, Progress(clock, duration));
            mControllableParticle->SetParticles(mParticles);
            fraction = Progress(clock, duration);
        });
    }
    if (index >= mParticles.size()) co_return;
    mParticles[index].startColor.a = 0;
    mControllableParticle->SetParticles(mParticles);
    onFinishedMovementSeparately.Emit();
}

/// Throws for a particle that a later capture no longer has, which ends its move with a logged error.
void ParticleControls::PlaceOnWay(size_t index, const Object& destination, float fraction) {
    const ParticleSystem& system = *mControllableParticle;
    const Affine fromWorld = system.worldSpace ? Affine{} : system.GetObject().WorldTransform().Inverse();
    mParticles.at(index).position =
        Lerp(mParticlesPos.at(index), fromWorld * destination.WorldPosition(), fraction);
}

void AnimationControls::SetTriggerValue(int value) {
    Initialize();
    if (std::exchange(mTriggerValue, value) == value) return;
    animator->SetInteger(kTrigger, value);
    GetLifeTime();
}

int AnimationControls::GetCurrentTriggerValue() {
    Initialize();
    return animator->GetInteger(kTrigger);
}

bool AnimationControls::Restart(Object& effect) {
    Initialize();
    if (!animator) return false;
    effect.SetActive(true);
    animator->SetEnabled(true);
    animator->Rebind();
    // The animator has forgotten it, so the same value has to count as a change again.
    mTriggerValue = 0;
    return true;
}

}  // namespace tusk::framework
