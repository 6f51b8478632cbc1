/*
 * Deals the damage of two strikes, each of which does nothing until its init is called. Thuder
 * waits for its clip's Explo event and then hits all foes in a circle, while ArrowSkillBoss
 * switches a collider on, and its first contact switches it off again.
 */
#include "battle/projectiles/strikes.h"

#include "battle/units/mage.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

constexpr float kThunderRadius = 10;
constexpr float kVolleySeconds = 1.4f;

}  // namespace

TUSK_COMPONENT(Thuder);
TUSK_COMPONENT(ArrowSkillBoss);

void Thuder::Describe(Fields& fields) {
    fields("sound", sound)("spine", spine);
}

void Thuder::init() {
    spine->PlayEffect();
    spine->OnAnimationEvent(this, "Explo", [this] { Thunder(); });
}

void Thuder::Thunder() {
    // It would outlast a source of the bolt's own.
    Use<Mixer>().PlayOneShot(sound);

    const Layer foes = Layer::Named(SideOf(Opposite(army)).layer);
    for (CharacterMain* victim : ActorsWithin(GetObject().position, kThunderRadius, foes)) {
        Hurt(victim);
        if (!victim->CanBeKnockedBack()) continue;
        victim->KnockBack();
        if (victim->classType == ClassType::Miner) continue;
        // This is refused for a victim that the bolt has killed, which is thrown but stays in its
        // death state.
        victim->ChangeState(CharacterStates::KnockBack);
        // Death takes an actor off its army's layer, so one that is dead here died after the
        // search above.
        if (victim->isDead && characterMain) characterMain->Get<MageUnit>()->OnThunderKill();
    }
}

void ArrowSkillBoss::Describe(Fields& fields) {
    fields("dmg", dmg);
}

void ArrowSkillBoss::init() {
    dmg->SetEnabled(true);
    tween::Delay(this, kVolleySeconds, [this] { Despawn(); });
}

void ArrowSkillBoss::OnContact(Collider& other) {
    if (IsFoe(other)) Hurt(ActorOf(other));
    dmg->SetEnabled(false);
}

}  // namespace tusk
