/// The casters. Each calls lightning down on its enemies, and keeps a few summons on the field.
#pragma once

#include "battle/units/ranged_fighter.h"

namespace tusk {

class MageUnit : public RangedFighter {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void NormalAttack() override;

    /// Its bolt has thrown an enemy to its death.
    void OnThunderKill();

    Template Knife;  ///< The summon.
    Template prefabThunder;
    std::vector<Ref<Object>> SpawmKnife;  ///< Its living summons.

protected:
    using RangedFighter::RangedFighter;

private:
    enum Sounds { kCastSound };

    void Think() override;
    void OnLanded() override;
    void ReturnToPost() override;

    void CheckToSummonedUnit(float rate);
    void SpawnSummonedUnit();
    void SpawnThunder();

    int maxSummons = 0;
    float timeSummoned = 0;
    Throttle summonCheck;
};

/// It also summons whenever an attack ends in some other way than with its bolt.
class Mage final : public MageUnit {
public:
    Mage();
    void CheckTargetAtkStatus() override { StartSummoning(); }
};

class MageEnemy final : public MageUnit {
public:
    MageEnemy();
    void CheckTargetDefendStatus() override { StartSummoning(); }
};

/// Marks a Mage's summon, and names the Mage.
class Summoned_Unit final : public Component {
public:
    /// Frees its place among the Mage's summons.
    void LeaveSummoner() const;

    ActorRef mage;
};

}  // namespace tusk
