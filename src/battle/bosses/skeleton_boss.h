/// The skeleton boss. Every blow of its hits all who stand before it and throws them back, and its skill
/// does so twice as hard.
#pragma once

#include "battle/units/melee_fighter.h"

namespace tusk {

class SkeletonBoss : public MeleeFighter {
protected:
    using MeleeFighter::MeleeFighter;

private:
    enum Sounds { kHitSound, kDeathSound };

    void EnterNewState() override;
    void ExitCurrentState() override;
    void ShowHitBox() override;
    void ActiveAttack() override { PlaySkill(spine->PlayStrike()); }
    Vec2 ChasePoint() const override { return enemyTarget->Position(); }

    /// Throwing one of these spends the blow, and whoever comes after is spared.
    bool EndsBlow(const CharacterMain& victim) const;
};

class PlayerBossSkeleton final : public SkeletonBoss {
public:
    PlayerBossSkeleton() : SkeletonBoss(Army::Player) {}
};

class EnemyBossSkeleton final : public SkeletonBoss {
public:
    EnemyBossSkeleton() : SkeletonBoss(Army::Enemy) {}
};

}  // namespace tusk
