/*
 * Works out an actor's health, damage and speeds from its class row, upgrades, rarity, technology,
 * talents and auras. OnCreate fetches the battle's shared data, and InitData stores the identity
 * and table rows first because the helpers read them. Health, movement speed and the plain hit are
 * settled there. CurrentDamage and CurrentAtkSpeed add their auras at each call, so those follow
 * the auras as they change.
 */
#include "battle/units/character_stats.h"

#include "battle/game_manager.h"
#include "battle/units/character_main.h"
#include "engine/core/random.h"

namespace tusk {
namespace {

// A Mage's summon, against the row of its class.
constexpr float kSummonHealth = 0.8f;
constexpr float kSummonDamage = 0.6f;
constexpr float kSummonMoveSpeed = 1.1f;
constexpr float kSummonAttackSpeed = 1.3f;

/// So much that the player cannot lose a guided battle.
constexpr float kGuidedTowerHealth = 1e19f;

}  // namespace

TUSK_COMPONENT(CharacterStats);

void CharacterStats::OnCreate() {
    characterMain = GetObject().GetInParents<CharacterMain>();
    data = GameManager::Instance().dataInGame;
}

void CharacterStats::InitData(const ActorIdentity& actor) {
    const GameManager& manager = GameManager::Instance();
    identity = actor;
    baseStats = manager.characterBaseData.GetBaseStatsById(actor.classType);
    classData = manager.characterUpgradeData.GetCharacterClassUpgradeById(actor.classType);
    techBlock = manager.technologyData.Bonus(TechType::DamageBlock);

    const bool isPlayer = actor.army == Army::Player;
    // levelConfig starts as zeros, so an enemy that reaches InitData without SetLevelConfigStat
    // gets no health, attack or attack speed. The player's side uses the default scales of 1.
    const LevelScales scales = isPlayer ? LevelScales{} : levelConfig;
    currentMs = CurrentMs();
    // Has to come before InitDamage, which builds on xAtk.
    xAtk = BaseDamage();
    initAtk = InitDamage() * scales.attack;
    initAtkSpeed = InitAtkSpeed() * scales.attackSpeed;
    const bool cannotFall = isPlayer && actor.classType == ClassType::HomeBase && manager.IsGuidedBattle();
    currentHp = maxHp = cannotFall ? kGuidedTowerHealth : InitHp() * scales.hp;
}

// Takes no account of isSummonedUnit, so the health, damage and attack speed helpers test for a
// summon themselves.
bool CharacterStats::IsUpgraded() const {
    return identity.army == Army::Player && IsUpgradable(identity.classType);
}

// Both bonuses are shares of the same base and do not compound: 100 with 0.1 from technology and
// 0.2 from talents gives 130, not 132.
float CharacterStats::Upgraded(float base, TechType technology, float BonusData::*talent) const {
    return base + base * GameManager::Instance().technologyData.Bonus(technology) +
           base * data->TalentSum(identity.classType, talent);
}

float CharacterStats::RarityBuff() const {
    return GameManager::Instance().rarityData.GetRarityDataByType(identity.rarityType)->rarityBuff;
}

float CharacterStats::CurrentMs() const {
    const float base = baseStats->moveSpeed;
    // A summon's own talent is a flat amount, while the Mage aura is a share of the unraised base.
    // With a base of 10 and an aura of 0.1, a summon moves at 11 plus the talent plus 1.
    float ms =
        identity.isSummonedUnit ? base * kSummonMoveSpeed + data->BonusSumUnitMsFromCharacterUpgrade() : base;
    ms += base * data->BuffStrength(ClassType::Mage);
    if (IsUpgraded()) ms += base * data->TalentSum(identity.classType, &BonusData::bonusMs);
    return ms;
}

float CharacterStats::InitHp() const {
    if (identity.isSummonedUnit) return baseStats->baseHp * kSummonHealth;
    if (!IsUpgraded()) return baseStats->baseHp;
    const float base = baseStats->baseHp * classData->hpUpMulti * RarityBuff();
    // The Knight aura goes into the base, so the other bonuses build on it: 100 with an aura of
    // 0.2 and technology of 0.1 becomes 120, then 132.
    return Upgraded(base + base * data->BuffStrength(ClassType::Knight), TechType::Health,
                    &BonusData::bonusHp);
}

float CharacterStats::BaseDamage() const {
    if (identity.isSummonedUnit) return baseStats->damage * kSummonDamage;
    if (IsUpgraded()) return baseStats->damage * classData->atkUpMulti * RarityBuff();
    return identity.army == Army::Player ? baseStats->damage * data->LevelPower() : baseStats->damage;
}

float CharacterStats::InitDamage() const {
    return IsUpgraded() && !identity.isSummonedUnit ? Upgraded(xAtk, TechType::Attack, &BonusData::bonusAtk)
                                                    : xAtk;
}

float CharacterStats::InitAtkSpeed() const {
    // This replaces the row's attackSpeed instead of scaling it, so a talent sum of 0.1 gives 1.4
    // whatever the class.
    if (identity.isSummonedUnit) return kSummonAttackSpeed + data->BonusSumUnitAsFromCharacterUpgrade();
    if (!IsUpgraded()) return baseStats->attackSpeed;
    const TechType technology =
        identity.classType == ClassType::Miner ? TechType::MineSpeed : TechType::AttackSpeed;
    return Upgraded(baseStats->attackSpeed, technology, &BonusData::bonusAs);
}

float CharacterStats::CurrentDamage() const {
    // The aura is a share of xAtk, not of the upgraded hit: initAtk 130, xAtk 100 and an aura of
    // 0.2 give 150.
    const float damage = initAtk + xAtk * data->BuffStrength(ClassType::Warrior);
    float criticalRate = baseStats->criticalRate + data->BuffStrength(ClassType::Giant);
    if (identity.classType == ClassType::Warrior && characterMain && characterMain->isHaveWarriorSpell) {
        criticalRate += GameManager::Instance().SpellEffect(SpellType::DoubleWarriorCriticalRate);
    }
    // Each call rolls anew, so two calls for one blow may disagree. A rate of 1 or more makes
    // every hit critical.
    return Use<Random>().Float(0, 1) <= criticalRate ? damage * baseStats->criticalDamage : damage;
}

float CharacterStats::CurrentAtkSpeed() const {
    return initAtkSpeed + initAtkSpeed * data->BuffStrength(ClassType::Ranger);
}

}  // namespace tusk
