/*
 * Gives the skeleton boss its area blow: ShowHitBox() hurts and throws the victims in turn until
 * one of them ends the blow, and the state hooks switch the march sound on and off.
 */
#include "battle/bosses/skeleton_boss.h"

namespace tusk {
namespace {

constexpr float kSkillPower = 2;

}  // namespace

TUSK_COMPONENT(PlayerBossSkeleton);
TUSK_COMPONENT(EnemyBossSkeleton);

void SkeletonBoss::EnterNewState() {
    if (state == State::Die) PlaySound(kDeathSound);
    if (IsInMarchingState()) SetMarchSound(true);
    MeleeFighter::EnterNewState();
}

void SkeletonBoss::ExitCurrentState() {
    if (IsInMarchingState()) SetMarchSound(false);
    MeleeFighter::ExitCurrentState();
}

void SkeletonBoss::ShowHitBox() {
    PlaySound(kHitSound);
    const float power = isReadyActiveAtk ? kSkillPower : 1;
    for (CharacterMain* victim : Victims()) {
        victim->TakeDame(characterStats->CurrentDamage() * power, this);
        if (!victim->CanBeKnockedBack()) continue;
        victim->KnockBack();
        // Of a Warrior, a Miner and a Knight in that order, the Miner is still hurt but the Knight
        // is not.
        if (EndsBlow(*victim)) return;
        victim->ChangeState(State::KnockBack);
    }
    DropDeadTarget();
}

bool SkeletonBoss::EndsBlow(const CharacterMain& victim) const {
    return victim.classType == ClassType::Miner ||
           (victim.classType == ClassType::Mage && army == Army::Player);
}

}  // namespace tusk
