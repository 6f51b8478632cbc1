/// An actor's numbers. They are worked out when it is placed, from the design tables, the player's
/// progress and the auras; only the health changes afterwards.
#pragma once

#include "battle/data/unit_tables.h"

namespace tusk {

class CharacterMain;
class DataInGame;

/// Who an actor is, as far as its numbers go.
struct ActorIdentity {
    ClassType classType = ClassType::Null;
    RarityType rarityType = RarityType::Common;
    Army army = Army::Player;
    bool isSummonedUnit = false;
};

/// What a level multiplies an enemy's numbers by.
struct LevelScales {
    float hp = 1;
    float attack = 1;
    float attackSpeed = 1;
};

class CharacterStats final : public Component {
public:
    /// For an enemy, before InitData.
    void SetLevelConfigStat(const LevelScales& scales) { levelConfig = scales; }
    void InitData(const ActorIdentity& actor);

    /// The damage of one hit, with a fresh roll for a critical.
    float CurrentDamage() const;
    float CurrentAtkSpeed() const;
    /// The damage of one hit before the auras and any critical.
    float InitialDamage() const { return initAtk; }
    /// The part of a hit that the player's technology blocks, for either army.
    float CurrentDamageBlockByTech(float damageTaken) const { return techBlock * damageTaken; }

    /// Knows no bound in either direction.
    void ChangeHealth(bool isAdd, float healthChange) { currentHp += isAdd ? healthChange : -healthChange; }
    bool IsDead() const { return currentHp <= 0; }

    Found<BaseStats> baseStats;
    float currentHp = 0;
    float maxHp = 0;
    float currentMs = 0;

private:
    void OnCreate() override;

    /// Only the player's own classes have levels, talents and technologies.
    bool IsUpgraded() const;
    float Upgraded(float base, TechType technology, float BonusData::*talent) const;
    float RarityBuff() const;
    float CurrentMs() const;
    float InitHp() const;
    float BaseDamage() const;
    float InitDamage() const;
    float InitAtkSpeed() const;

    Ref<CharacterMain> characterMain;
    Ref<DataInGame> data;
    ActorIdentity identity;
    Found<ClassData> classData;
    LevelScales levelConfig{0, 0, 0};
    float xAtk = 0;  ///< The damage before any bonus, which the Warriors' aura goes by.
    float initAtk = 0;
    float initAtkSpeed = 0;
    float techBlock = 0;
};

}  // namespace tusk
