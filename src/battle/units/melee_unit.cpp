/*
 * Fills in the blows and skills of the shared melee fighter, by classType. ShowHitBox deals the
 * damage when the clip reaches its blow, and Hit adds the Giant's knock back. A Knight's skill is
 * started from TakeDame instead of by its own attack: BlockDuration holds the shield up, then
 * starts the countdown and hands control back to CheckTarget. Incoming damage goes first through
 * the shield and then through Soften, which the player's class overrides.
 */
#include "battle/units/melee_unit.h"

#include "battle/game_manager.h"
#include "battle/units/mage.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

constexpr float kRiseSeconds = 2;
constexpr float kSummonRunClipSpeed = 1.6f;
constexpr float kBlockSeconds = 3;
constexpr float kLeftAfterBlock = 0.6f;

// A factor on the normal damage: with a damage of 10, a Giant's skill deals 20 and a Warrior's 15.
float SkillPower(ClassType classType) {
    return classType == ClassType::Giant ? 2 : classType == ClassType::Warrior ? 1.5f : 1;
}

}  // namespace

TUSK_COMPONENT(MeleeClassMain);
TUSK_COMPONENT(MeleeClassMainEnemy);

void MeleeUnit::Init() {
    MeleeFighter::Init();
    isCanUseSkill = isHaveKnightActiveSkill = false;
    // Must follow MeleeFighter::Init, which sets isReadyActiveAtk and checkMove that Rise clears
    // again.
    if (isSummonedUnit) Rise();
}

/// A summon climbs out of the ground before it can fight or be hit, and never has a skill.
void MeleeUnit::Rise() {
    // Only ActiveAttackCountdown would set isReadyActiveAtk again, and that starts after a skill
    // or a block, so a summon gets neither.
    isReadyActiveAtk = checkMove = false;
    moveAnimSpeed = kSummonRunClipSpeed;
    ChangeState(State::Appear);
    tween::Delay(this, kRiseSeconds, [this] {
        // The unit may have died, or the battle ended, during the two seconds.
        if (isDead || AcceptOutcome()) return;
        JoinArmyLayer();
        checkMove = true;
        checkEnemyTarget = false;
        ChangeState(State::Idle);
    });
}

void MeleeUnit::OnLeaveBattle() {
    if (const auto* summon = Get<Summoned_Unit>()) summon->LeaveSummoner();
}

void MeleeUnit::EnterNewState() {
    if (state == State::Die) PlaySound(kDeathSound);
    MeleeFighter::EnterNewState();
}

void MeleeUnit::NormalAttack() {
    isCanUseSkill = classType == ClassType::Knight;
    MeleeFighter::NormalAttack();
}

void MeleeUnit::ActiveAttack() {
    if (classType == ClassType::Knight) {
        spine->PlayBlock();
        StartRoutine(BlockDuration());
    } else {
        PlaySkill(classType == ClassType::Giant ? spine->PlayStrike() : spine->PlaySwordBlow());
    }
}

Routine MeleeUnit::BlockDuration() {
    checkMove = false;
    isHaveKnightActiveSkill = true;
    co_await WaitSeconds(kBlockSeconds);
    // Lowered before the check, or a unit that is out of action would keep its shield up.
    isHaveKnightActiveSkill = false;
    if (IsOutOfAction()) co_return;
    checkMove = true;
    // The countdown starts when the block ends, so two blocks begin at least kBlockSeconds plus
    // countDownSkill apart.
    StartRoutine(ActiveAttackCountdown());
    CheckTarget();
}

void MeleeUnit::ShowHitBox() {
    PlaySound(classType == ClassType::Giant ? kGiantHitSound : kHitSound);
    // Victims reads the same flag, so the skill's circle and the skill's strength go together.
    const bool isSkill = isReadyActiveAtk;
    const std::vector<CharacterMain*> victims = Victims();
    const int count = static_cast<int>(victims.size());

    // A normal blow gives each of n victims one chance in n, so it may hit several or none.
    for (int i = 0; i < count; ++i) {
        // A number is drawn anew for each victim. With two of them, both are hit a quarter of the
        // time, neither a quarter, and just one half of the time.
        if (isSkill || Use<Random>().Int(0, count) == i) Hit(*victims[i], isSkill);
    }
    DropDeadTarget();
}

void MeleeUnit::Hit(CharacterMain& victim, bool isSkill) {
    victim.TakeDame(characterStats->CurrentDamage() * (isSkill ? SkillPower(classType) : 1), this);
    if (classType != ClassType::Giant || !victim.CanBeKnockedBack()) return;
    victim.KnockBack();

    // Miners keep their state, and so do Mages against all but the skill of the player's Giant.
    const bool staggersMages = isSkill && army == Army::Player;
    if (victim.classType == ClassType::Miner || (victim.classType == ClassType::Mage && !staggersMages))
        return;
    // Those who returned above have still been hit and knocked back; they are only spared the
    // change of state.
    victim.ChangeState(State::KnockBack);
}

void MeleeUnit::TakeDame(float damage, CharacterMain* main) {
    // The blow that raises the shield is taken in full.
    const bool wasBlocking = isHaveKnightActiveSkill;
    // A Knight on its way home does not stop to raise its shield.
    if (isCanUseSkill && isReadyActiveAtk && Order() != Status::GoHome) ChangeState(State::ActiveAttack);
    CharacterMain::TakeDame(Soften(wasBlocking ? damage * kLeftAfterBlock : damage), main);
}

void MeleeClassMain::Init() {
    MeleeUnit::Init();
    const DataInGame& data = *manager->dataInGame;
    characterUpgradeBonusBlockDmg = isSummonedUnit ? data.BonusSumUnitBlockDmgFromCharacterUpgrade()
                                                   : data.BlockDmgFromCharacterUpgrade(classType);
}

// The cuts multiply instead of adding up. Of a blow of 100 the shield leaves 60; a spell effect of
// 0.2 makes that 48, and a bonus of 0.1 makes it 43.2.
float MeleeClassMain::Soften(float damage) const {
    if (classType == ClassType::Knight && isHaveKnightSpell) {
        damage *= 1 - manager->SpellEffect(SpellType::IncreaseKnightBlockDamage);
    }
    return damage * (1 - characterUpgradeBonusBlockDmg);
}

}  // namespace tusk
