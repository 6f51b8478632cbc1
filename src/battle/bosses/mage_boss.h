/// The mage boss, which opens black holes on its enemies, and the wolves that are its skill.
#pragma once

#include "battle/units/melee_fighter.h"
#include "battle/units/ranged_fighter.h"

namespace tusk {

class MageBoss : public RangedFighter {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void NormalAttack() override;
    void CheckTargetAtkStatus() override { ChangeState(State::Idle); }
    void CheckTargetDefendStatus() override { StartSummoning(); }

    Template Knife;  ///< The wolf.
    Template prefabBlackHold;

protected:
    MageBoss(const Traits& traits, float wolfScale) : RangedFighter(traits), wolfScale(wolfScale) {}

    void Think() override;

private:
    void ThinkIdle() override;
    void SpawnBlackHold();
    void SpawnSummonedUnit();

    float wolfScale;
    float skillClock = 0;  ///< Runs from a normal attack until the next wolf.
    bool checkTimeSkill = false;
};

class BossMagePlayer final : public MageBoss {
public:
    BossMagePlayer() : MageBoss({.army = Army::Player}, 1.5f) {}
};

/// Only the enemy's is heard, and only it breaks off a summoning to attack.
class BossMageEnemy final : public MageBoss {
public:
    BossMageEnemy() : MageBoss({.army = Army::Enemy, .lingersOnLine = true}, 2) {}

private:
    enum Sounds { kCastSound, kDeathSound };

    void Think() override;
    void EnterNewState() override;
};

/// Runs at the first enemy that it senses, bites once with its boss's strength, and is gone. It is in no
/// list and counts for no army's size.
class Wolf : public Unit {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void NormalAttack() override;

    Ref<CharacterMain> summoner;
    Ref<Object> normalAtkPos;
    float normalAtkHit = 0;

protected:
    using Unit::Unit;

private:
    void Think() override;
    void EnterNewState() override;
    void Hunt();
    void ShowHitBox();
    void FadeAway();

    Reach reach;
};

class BossSummonerPlayer final : public Wolf {
public:
    BossSummonerPlayer() : Wolf(Army::Player) {}
};

class BossSummoner final : public Wolf {
public:
    BossSummoner() : Wolf(Army::Enemy) {}
};

}  // namespace tusk
