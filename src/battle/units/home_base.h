/// The two towers. Each strikes whoever comes near, and the first to fall decides the battle: its fall is
/// the one place where an outcome is logged, saved and announced.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

class PostedArcher;

class HomeBase : public CharacterMain {
public:
    void Describe(Fields& fields) override;

    void NormalAttack() override;
    void CheckTargetAtkStatus() override;
    void TakeDame(float damage, CharacterMain* main) override;

    /// The spell that makes the player's tower take no damage and deal more, under its dome.
    void SetImmortal(bool immortal);
    /// What its own blows and its archer's arrows are multiplied by.
    float DamageFactor() const;

    bool isImmortalHomeBase = false;

protected:
    using CharacterMain::CharacterMain;

    void OnStart() override;
    void OnKilled() override;

    /// Logs and saves what its fall means.
    virtual void RecordOutcome() = 0;

private:
    enum Sounds { kHitSound, kFallSound };

    void OnFrame() override;
    void StrikeAround();
    void AnnounceOutcome();

    std::vector<Ref<PostedArcher>> archers;
    Ref<Object> spellEffect;
};

class HomeBasePlayer final : public HomeBase {
public:
    HomeBasePlayer() : HomeBase(Army::Player) {}

private:
    void RecordOutcome() override;
};

/// The level's HomeBase wave row gives it its strength.
class HomeBaseEnemy final : public HomeBase {
public:
    HomeBaseEnemy() : HomeBase(Army::Enemy) {}

    void TakeDame(float damage, CharacterMain* main) override;

    bool isHaveReinforcementWave = false;  ///< It has been down to half its health. No wave waits for that.

private:
    void OnStart() override;
    void OnKilled() override;
    void RecordOutcome() override;
};

}  // namespace tusk
