/*
 * Puts a pooled object on its army's tag and layer, binds it to its shooter, and supplies the
 * flight and hit rules that projectiles share. SetShooter stores the army and stats that IsFoe and
 * Hurt read, so it has to run before either. For an arc, ArcFlight::Launch fixes height and pace
 * once, and Advance then gives a point per frame towards an end that may move.
 */
#include "battle/projectiles/projectile.h"

#include "engine/core/random.h"
#include "foundation/pool.h"

namespace tusk {

Object& Projectile::SpawnObject(const Template& original, Army army, Vec2 position, float scale) {
    Object& object = *Ref<Object>(SmartPool::Spawn(original, position, 0, Vec2(scale)));
    object.tag = SideOf(army).tag;
    object.layer = Layer::Named(SideOf(army).arrowLayer);
    return object;
}

void Projectile::SetShooter(CharacterMain& shooter) {
    characterMain = &shooter;
    stats = shooter.characterStats;
    army = shooter.army;
}

bool Projectile::IsFoe(const Collider& other) const {
    return other.GetObject().tag == SideOf(Opposite(army)).tag;
}

bool Projectile::IsTower(const Collider& other) {
    const std::string& tag = other.GetObject().tag;
    return tag == kPlayerSide.towerTag || tag == kEnemySide.towerTag;
}

void Projectile::Hurt(CharacterMain* victim, float factor) const {
    if (victim && stats) victim->TakeDame(stats->CurrentDamage() * factor, characterMain.Get());
}

void Projectile::FlyTo(Vec2 point) const {
    Object& object = GetObject();
    if (point != object.position) object.rotation = AngleOf(point - object.position);
    object.position = point;
}

void Projectile::Despawn() const {
    SmartPool::Despawn(GetObject());
}

void ArcFlight::Describe(Fields& fields) {
    fields("speed", speed)("arcHeightValue", arcHeightValue);
}

void ArcFlight::Launch(Vec2 from, Vec2 to) {
    // The floor keeps the division for stepScale finite when both points coincide.
    const float distance = std::max(Distance(from, to), 1e-3f);
    start = from;
    progress = 0;
    // With arcHeightValue 5 and speed 60, a distance of 30 gives an arc 6 high and a stepScale of
    // 2, so the flight lasts half a second.
    arcHeight = distance / arcHeightValue;
    stepScale = speed / distance;
}

Vec2 ArcFlight::Advance(Vec2 to) {
    progress = std::min(progress + Time().delta * stepScale, 1.f);
    // The lift is zero at both ends and the full arcHeight at progress 0.5, where 4 * 0.5 * 0.5 is
    // 1.
    return Lerp(start, to, progress) + Vec2(0, 4 * progress * (1 - progress) * arcHeight);
}

Mark::Mark(CharacterMain& target) : target(&target), lift(0, Use<Random>().Int(0, 3)) {
    Follow();
}

Vec2 Mark::Follow() {
    if (target) lastKnown = target->Position() + lift;
    return lastKnown;
}

bool OncePerOverlap::Enter(CharacterMain* victim) {
    // The exchange tests and sets the flag in one go. A victim whose flag another effect has
    // already set is not listed here, so LeaveAll does not clear it.
    if (!victim || std::exchange(victim->*flag, true)) return false;
    inside.emplace_back(victim);
    return true;
}

void OncePerOverlap::Leave(CharacterMain* victim) {
    if (victim) victim->*flag = false;
    std::erase_if(inside, [victim](const ActorRef& actor) { return actor.Get() == victim; });
}

void OncePerOverlap::LeaveAll() {
    // An actor that has gone back to its pool reads as none, so the flag of its next life is left
    // alone.
    for (const ActorRef& actor : std::exchange(inside, {})) {
        if (actor) actor.Get()->*flag = false;
    }
}

}  // namespace tusk
