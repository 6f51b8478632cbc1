/*
 * Moves, fades and hides the decorations of the battle screen. The floating number and the
 * treasure hand their motion to tweens once and then run unattended, while the particle puller,
 * the camera follower and the parallax layer work out a position every frame. Objects here are
 * shown again after use, so what an earlier showing left behind is reset or cancelled before a new
 * one starts.
 */
#include "battle/view_effects.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

/// 1234.6 reads "1,235".
std::string WholeNumber(double value) {
    // Grouping works on the magnitude and the sign goes on last, so that -123 cannot become
    // "-,123".
    const long long rounded = std::llround(value);
    std::string digits = std::to_string(std::abs(rounded));
    // Going from right to left keeps the remaining positions valid: 1234567 becomes "1234,567" at
    // 4, then "1,234,567" at 1. The signed size lets "12" start at -1 and skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return rounded < 0 ? "-" + digits : digits;
}

}  // namespace

TUSK_COMPONENT(TextHpInGame);
TUSK_COMPONENT(AutoDespawnObject);
TUSK_COMPONENT(BonusGold);
TUSK_COMPONENT(ParticleToTarget);
TUSK_COMPONENT(CameraFollow);
TUSK_COMPONENT(Parallax);
TUSK_COMPONENT(FlipMesh);
TUSK_COMPONENT(FreezeSpell);

void TextHpInGame::Describe(Fields& fields) {
    fields("healthTxt", healthTxt)("goldIcon", goldIcon)("loseHealthColor", loseHealthColor);
    fields("regenHealthColor", regenHealthColor)("goldColor", goldColor)("targetScale", targetScale);
}

void TextHpInGame::InitData(double value, bool isLose, int direction) {
    // The icon is set both here and in InitDataGold, because a reused number may have shown the
    // other kind last.
    goldIcon->SetActive(false);
    Show(WholeNumber(value), isLose ? loseHealthColor : regenHealthColor, direction);
}

void TextHpInGame::InitDataGold(double value, int direction) {
    goldIcon->SetActive(true);
    Show("+" + WholeNumber(value), goldColor, direction);
}

void TextHpInGame::Show(std::string text, Color color, int direction) {
    healthTxt->text = std::move(text);
    healthTxt->color = color.WithAlpha(1);

    // The flight starts from where the object stands now, so it has to be placed before this is
    // called.
    Object& object = GetObject();
    const Vec2 from = object.WorldPosition();
    if (direction == 0) {
        tween::Move(object, from + Vec2(0, 8), 1);
    } else {
        // With direction -1 and a draw of 3 it lands 3 to the left and 1 up.
        tween::Jump(object, from + Vec2(Use<Random>().Float(2, 5) * static_cast<float>(direction), 1), 3, 1,
                    1);
    }
    tween::Scale(object, targetScale, 0.5f);
    // An earlier fade has left a reused object at 0.
    object.opacity = 1;
    tween::Fade(object, 0, 0.25f).After(0.85f);
}

void AutoDespawnObject::Describe(Fields& fields) {
    fields("TextMesh", TextMesh)("ColorPreset", ColorPreset);
}

void AutoDespawnObject::TextShow(std::string text, int colorset, float timeDespawn) {
    TextMesh->text = std::move(text);
    SetDespawnTime(timeDespawn);
    TextMesh->color = ColorPreset.at(colorset);
}

void AutoDespawnObject::SetDespawnTime(float time) {
    // Without this, the countdown of an earlier call would still run and could despawn the text
    // too soon.
    StopAllRoutines();
    StartRoutine(DespawnAfter(time));
}

Routine AutoDespawnObject::DespawnAfter(float seconds) {
    co_await Yielders::Get(seconds);
    SimplePool::Despawn(GetObject());
}

void BonusGold::Describe(Fields& fields) {
    fields("BonusGoldAnim", BonusGoldAnim)("spine", spine)("tfbase", tfbase)("tfReset", tfReset);
}

void BonusGold::PlayAnimation(std::string_view animationName, bool isLoop) {
    if (!animationName.empty()) spine->Play(animationName, isLoop);
}

void BonusGold::OnEnable() {
    PlayBonus();
    // The delays belong to this component and the flight to its object, so each needs a KillAll of
    // its own. This one drops the schedule of an earlier showing.
    tween::KillAll(this);
    // The flight takes from 1.5 to 2.0 seconds, which leaves 0.3 before the treasure is hidden at
    // 2.3.
    tween::Delay(this, 1.5f, [this] { tween::Move(GetObject(), tfbase->WorldPosition(), 0.5f); });
    tween::Delay(this, 2.3f, [this] {
        // A pause holds the flight up, which must not go on once it is back in its place.
        tween::KillAll(&GetObject());
        SetActive(false);
        GetObject().SetWorldPosition(tfReset->WorldPosition());
    });
}

void ParticleToTarget::Describe(Fields& fields) {
    fields("Target", Target)("Number", Number)("Delay", Delay)("Speed", Speed).IfNamed("system", system);
}

void ParticleToTarget::Play() {
    if (!system) system = Get<ParticleSystem>();
    // Switched off, so that OnFrame does not run without a system.
    if (!system) return SetEnabled(false);
    delayLeft = Delay;
    // OnFrame waits for exactly Number arrivals, so the system may not hold more.
    system->maxParticles = Number;
    system->Play();
}

void ParticleToTarget::OnFrame() {
    constexpr float kArrivalDistance = 0.1f;
    delayLeft -= Time().delta;
    if (delayLeft > 0) return;

    // Particles move in the system's own space but are measured in world space, so the arrival
    // distance does not depend on the object's scale.
    const Affine toWorld = system->worldSpace ? Affine{} : system->GetObject().WorldTransform();
    const Vec2 goal = Target->WorldPosition();
    const Vec2 localGoal = toWorld.Inverse() * goal;
    int arrived = 0;
    for (Particle& particle : system->Particles()) {
        // Counted before the step: at Speed 0.5 a particle 1 away is at 0.0625 after four frames
        // and counts in the fifth.
        if (Distance(toWorld * particle.position, goal) < kArrivalDistance) ++arrived;
        particle.position = Lerp(particle.position, localGoal, Clamp01(Speed));
    }
    if (arrived == Number) SetActive(false);
}

void CameraFollow::Describe(Fields& fields) {
    fields("Target", Target)("Speed", Speed);
}

void CameraFollow::OnCreate() {
    offset = Target->WorldPosition() - GetObject().WorldPosition();
}

void CameraFollow::OnFrame() {
    // Created at 2 with the target at 5, the offset is 3; when the target reaches 9, the goal is
    // 6.
    const Vec2 goal = Target->WorldPosition() - offset;
    GetObject().SetWorldPosition(Lerp(GetObject().WorldPosition(), goal, Clamp01(Speed)));
}

void Parallax::Describe(Fields& fields) {
    fields("parallaxEffect", parallaxEffect)("cam", cam);
}

void Parallax::OnLateFrame() {
    // The factor applies to the camera's x itself, not to its travel: from startpos 2, a factor of
    // 0.5 and a camera at 10 give 7.
    GetObject().position.x = cam->WorldPosition().x * parallaxEffect + startpos;
}

void FlipMesh::Describe(Fields& fields) {
    fields("triangles", triangles);
}

void FreezeSpell::Describe(Fields& fields) {
    fields("freezeAnim", freezeAnim)("skeletonAnimation", skeletonAnimation);
}

void FreezeSpell::PlayAnimation(std::string_view animationName, bool isLoop) {
    if (!animationName.empty()) skeletonAnimation->Play(animationName, isLoop);
}

}  // namespace tusk
