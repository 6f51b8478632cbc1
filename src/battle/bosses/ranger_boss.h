/// The ranger boss: a heavy archer whose skill is a volley on one chosen enemy.
#pragma once

#include "battle/units/ranger.h"

namespace tusk {

class RangerBoss : public Bowman {
public:
    void Init() override;
    void NormalAttack() override;
    void CheckTargetAtkStatus() override { checkEnemyTarget = false; }

protected:
    using Bowman::Bowman;

private:
    enum Sounds { kShotSound, kDeathSound, kVolleySound };

    void Think() override;
    void EnterNewState() override;
    void ExitCurrentState() override;
    void Shoot() override;
    void SpawnArrowSkill();
    void AimVolley();

    Vec2 target{};  ///< Of the last volley.
};

class BossArcherPlayer final : public RangerBoss {
public:
    BossArcherPlayer();
};

/// Its volley picks out Rangers and Mages.
class BossArcher final : public RangerBoss {
public:
    BossArcher();
};

}  // namespace tusk
