/*
 * Units leave through Vanish, casts and timed objects through SmartPool. The three kill zones
 * share one contact handler and differ only in what their constructors pass to it.
 */
#include "battle/kill_zones.h"

#include "battle/units/unit.h"
#include "engine/content/fields.h"
#include "foundation/pool.h"

namespace tusk {

TUSK_COMPONENT(DestroyEnemy);
TUSK_COMPONENT(DestroyPlayer);
TUSK_COMPONENT(DestroySkillPlayer);
TUSK_COMPONENT(DestroyBlackHold);
TUSK_COMPONENT(DestroyMe);

void KillZone::OnContact(Collider& other) {
    Unit* unit = UnitOf(other, victims);
    if (unit && !(sparesBosses && IsBoss(unit->classType))) unit->Vanish();
}

void DestroyBlackHold::Describe(Fields& fields) {
    fields("cast", cast);
}

void DestroyBlackHold::OnContact(Collider& other) {
    if (other.GetObject().tag == "DestroyBlackHole") SmartPool::Despawn(*cast);
}

void DestroyMe::Describe(Fields& fields) {
    fields("timeToDestroy", timeToDestroy);
}

// A pooled object is used again, so the wait starts anew at each switch-on. OnDisable stops it, or
// an old wait could end a new use.
void DestroyMe::OnEnable() {
    StartRoutine(Expire());
}

Routine DestroyMe::Expire() {
    co_await WaitSeconds(timeToDestroy);
    SmartPool::Despawn(GetObject());
}

}  // namespace tusk
