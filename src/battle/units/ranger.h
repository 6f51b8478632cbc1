/// The crossbowmen. Each shoots one arrow at a time, and some while after its first a piercing one.
#pragma once

#include "battle/units/ranged_fighter.h"

namespace tusk {

/// What a Ranger and the ranger boss share: arrows, and the countdown to a skill shot.
class Bowman : public RangedFighter {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    Template arrow, arrowSkill;
    Ref<Object> FirePoint;

protected:
    enum Sounds { kShotSound, kDeathSound };

    using RangedFighter::RangedFighter;

    void Think() override;

    /// The clip has reached its shot.
    virtual void Shoot() = 0;

    CharacterSpine::Entry PlayShot();
    /// Shoots at its living target, aiming that far above its feet, and starts the countdown.
    void SpawnArrow(float aimHeight, float scale);

    bool checkSpawmSkill = false;  ///< The next shot is the skill.
    bool startCout = false;        ///< The countdown runs.

private:
    float countdownStart = 0;  ///< In battle time.
};

class Ranger : public Bowman {
public:
    void NormalAttack() override;

protected:
    Ranger(const Traits& traits, float aimHeight) : Bowman(traits), aimHeight(aimHeight) {}

    void ExitCurrentState() override;

private:
    void Shoot() override;
    void SpawnArrowSkill();

    float aimHeight;
};

/// It blocks by its talents.
class ArcherPlayer final : public Ranger {
public:
    ArcherPlayer();

    void CheckTargetAtkStatus() override;
    void TakeDame(float damage, CharacterMain* main) override;
};

class ArcherEnemy final : public Ranger {
public:
    ArcherEnemy();

    void NormalAttack() override;
    void CheckTargetAtkStatus() override { checkEnemyTarget = false; }

private:
    void EnterNewState() override;
    void ExitCurrentState() override;
};

}  // namespace tusk
