/*
 * Moves the arrows and settles their hits. Arrow picks one of two flights at launch: a near shot
 * steps towards a fixed point in OnFrame, a far one follows its mark in OnLateFrame, and
 * checkArrow tells the two methods whose turn it is. Arrow_straightshot has only the second kind,
 * ArrowSkill passes through what it hits, and a coroutine steers NormalArrow. Damage comes from
 * contact alone: an Arrow that ends its flight without touching anything just despawns.
 */
#include "battle/projectiles/arrows.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/core/random.h"

namespace tusk {
namespace {

constexpr float kFarthestNearShot = 25;
constexpr float kNearSpeed = 30;  ///< Along x.

constexpr float kPiercingPower = 0.7f;
constexpr float kPiercingSeconds = 0.5f;
constexpr float kPiercingFadeClipSpeed = 2.5f;
constexpr float kPiercingFadeSeconds = 0.2668f;

constexpr float kLobSpeed = 3;

}  // namespace

TUSK_COMPONENT(Arrow);
TUSK_COMPONENT(Arrow_straightshot);
TUSK_COMPONENT(ArrowSkill);
TUSK_COMPONENT(NormalArrow);
TUSK_COMPONENT(ArrowTest);

void Arrow::Describe(Fields& fields) {
    flight.Describe(fields);
}

void Arrow::Launch(CharacterMain& victim, float aimHeight) {
    // LaunchNear clears checkArrow, so the distance test has to follow it. A victim 25 away in x
    // still gets a near shot, one at 26 a far one. characterMain must be set beforehand.
    LaunchNear(victim.Position() + Vec2(0, aimHeight));
    checkArrow = std::abs(victim.Position().x - characterMain->Position().x) > kFarthestNearShot;
    mark = Mark(victim);
    // The extra height only varies the arc and the time of the flight.
    flight.Launch(GetObject().position, victim.Position() + Vec2(0, Use<Random>().Int(0, 6)));
}

void Arrow::LaunchNear(Vec2 point) {
    checkArrow = false;
    target = point;
    GetObject().rotation = AngleOf(target - GetObject().position);
}

void Arrow::OnFrame() {
    if (checkArrow) return;
    const Vec2 from = GetObject().position;
    const float remaining = std::abs(target.x - from.x);
    const float step = kNearSpeed * Time().delta;
    // This also catches a remaining distance of 0, by which the line below could not divide.
    if (step >= remaining) return Despawn();

    // Each step is lifted a little off the line to the target, which adds up to a shallow arc.
    const float part = step / remaining;
    // With 6 left to go and a step of 0.6, part is 0.1 and the lift is 2 * 0.1 * 0.9 = 0.18.
    FlyTo(Lerp(from, target, part) + Vec2(0, 2 * part * (1 - part)));
}

void Arrow::OnLateFrame() {
    if (!checkArrow) return;
    FlyTo(flight.Advance(mark.Follow()));
    if (flight.HasLanded()) Despawn();
}

void Arrow::OnContact(Collider& other) {
    if (!IsFoe(other) && !IsTower(other)) return;
    Hurt(ActorOf(other));
    Despawn();
}

void Arrow_straightshot::Describe(Fields& fields) {
    flight.Describe(fields);
}

void Arrow_straightshot::Launch(CharacterMain& victim) {
    mark = Mark(victim);
    flight.Launch(GetObject().position, mark.Follow());
    GetObject().rotation = AngleOf(mark.Follow() - GetObject().position);
}

void Arrow_straightshot::OnLateFrame() {
    FlyTo(flight.Advance(mark.Follow()));
    if (flight.HasLanded()) Despawn();
}

void Arrow_straightshot::OnContact(Collider& other) {
    // Only a foe stops this arrow. Its damage is scaled by the factor of its own army's tower.
    if (!IsFoe(other)) return;
    Hurt(ActorOf(other), GameManager::Instance().TowerOf(army).DamageFactor());
    Despawn();
}

void ArrowSkill::Describe(Fields& fields) {
    fields("speed", speed)("spine", spine);
}

void ArrowSkill::Init() {
    GetObject().mirrored = army == Army::Enemy;
    spine->SetTimeSpeed(1);
    spine->PlayIdle();
    StartRoutine(TimeLife());
}

// The arrow lives for 0.5 + 0.2668 = 0.7668 seconds. OnFrame keeps moving it while it fades.
Routine ArrowSkill::TimeLife() {
    co_await WaitSeconds(kPiercingSeconds);
    spine->PlayDie(kPiercingFadeClipSpeed);
    co_await WaitSeconds(kPiercingFadeSeconds);
    Despawn();
}

void ArrowSkill::OnFrame() {
    GetObject().position.x += SideOf(army).forward * speed * Time().delta;
}

void ArrowSkill::OnContact(Collider& other) {
    CharacterMain* victim = ActorOf(other);
    // The tower is tested first and takes the full hit, while foes take it at 0.7. Neither ends
    // the flight.
    if (IsTower(other)) {
        Hurt(victim);
    } else if (IsFoe(other) && pierced.Enter(victim)) {
        Hurt(victim, kPiercingPower);
        // The shooter may be gone by now, hence the test of characterMain.
        if (victim->isDead && characterMain) characterMain->checkMove = true;
    }
}

void NormalArrow::Describe(Fields& fields) {
    fields("curve", curve)("heightY", heightY);
}

// Treats the curve as evenly spaced keys and blends two neighbours. With 5 keys, t = 0.6 falls at
// place 2.4, which takes 0.6 of key 2 and 0.4 of key 3. At t = 1 the min keeps the second index
// inside the list.
float NormalArrow::CurveAt(float t) const {
    if (curve.empty()) return 0;
    const float place = Clamp01(t) * static_cast<float>(curve.size() - 1);
    const auto key = static_cast<size_t>(place);
    return Lerp(curve[key], curve[std::min(key + 1, curve.size() - 1)], place - static_cast<float>(key));
}

Routine NormalArrow::Fly() {
    // The target is read once, so the arrow does not follow a victim that walks on. A distance of
    // 12 in x takes 4 seconds, and with no distance the loop is skipped before t could divide by
    // zero.
    const Vec2 target = characterMain->enemyTarget->Position();
    const float duration = std::abs(characterMain->Position().x - target.x) / kLobSpeed;
    Object& object = GetObject();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time().delta;
        const float t = elapsed / duration;
        const float tilt = elapsed <= duration / 35 ? 15.f : elapsed <= duration / 20 ? 0.f : -20.f;
        object.rotation = AngleOf(object.position) + tilt;
        // Each blend starts from the present position, not from the launch point, so the arrow
        // closes in faster than t alone suggests.
        object.position = Lerp(object.position, target, Clamp01(t)) + Vec2(0, heightY * CurveAt(t));
        co_await NextFrame();
    }
}

void NormalArrow::OnContact(Collider& other) {
    CharacterMain* victim = ActorOf(other);
    if (!victim || !(IsFoe(other) || IsTower(other))) return;
    Despawn();
    Hurt(victim);
    if (victim->isDead && characterMain) characterMain->checkMove = true;
}

void ArrowTest::Describe(Fields& fields) {
    fields("StartPoint", StartPoint)("EndPoint", EndPoint);
    flight.Describe(fields);
}

// Both points are read again for each round, so moving either one takes effect at the next launch.
void ArrowTest::ResetPos() {
    target = EndPoint->WorldPosition();
    GetObject().position = StartPoint->WorldPosition();
    flight.Launch(GetObject().position, target);
}

void ArrowTest::OnLateFrame() {
    FlyTo(flight.Advance(target));
    // Landing starts the flight over, so the arrow repeats it without end and hurts nobody here.
    if (flight.HasLanded()) ResetPos();
}

}  // namespace tusk
