/// Warrior, Knight, Giant and a Mage's summon. A Warrior's skill cuts everyone around it, a Giant's throws
/// them back, and a Knight's is to raise its shield when it is struck.
#pragma once

#include "battle/units/melee_fighter.h"

namespace tusk {

class MeleeUnit : public MeleeFighter {
public:
    void Init() override;
    void NormalAttack() override;
    void TakeDame(float damage, CharacterMain* main) override;

protected:
    using MeleeFighter::MeleeFighter;

    void EnterNewState() override;

    /// What is left of a blow after the shield, and before the technology.
    virtual float Soften(float damage) const { return damage; }

private:
    enum Sounds { kDeathSound, kGiantHitSound, kHitSound };

    void ShowHitBox() override;
    void ActiveAttack() override;
    bool WantsSkill() const override { return isReadyActiveAtk && classType != ClassType::Knight; }
    void OnLeaveBattle() override;

    void Rise();
    void Hit(CharacterMain& victim, bool isSkill);
    Routine BlockDuration();

    bool isCanUseSkill = false;  ///< A Knight blocks only once it has attacked.
    bool isHaveKnightActiveSkill = false;
};

/// The player's also block by their talents, and a Knight by the spell.
class MeleeClassMain final : public MeleeUnit {
public:
    MeleeClassMain() : MeleeUnit(Army::Player) {}
    void Init() override;

private:
    float Soften(float damage) const override;

    float characterUpgradeBonusBlockDmg = 0;
};

class MeleeClassMainEnemy final : public MeleeUnit {
public:
    MeleeClassMainEnemy() : MeleeUnit(Army::Enemy) {}
};

}  // namespace tusk
