/*
 * Checks the design tables against the rules that the battle counts on and reports each breach as
 * a line of text. TableCheck goes through the tables one after another: At() sets the place that
 * is being looked at, and Require() adds a mistake under that place when a condition fails. The
 * units come first, since later checks reckon with their costs and spawn values. Each level's
 * waves are then played through in Muster() to see whether the enemy commander's thresholds can be
 * met. CheckBattleContent() logs these mistakes and those of the templates.
 */
#include "battle/check/content_check.h"

#include <fmt/core.h>

#include <map>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "engine/core/log.h"
#include "foundation/game_save.h"

namespace tusk {
namespace {

constexpr float kBattleSeconds = 600;  ///< Longer than any is meant to last.
// The message in CheckGuidedCosts() quotes this number, so the two must change together.
constexpr float kGuidedGold = 1200;

/// The spawn values that the guide quotes, or that the rules count on.
constexpr std::pair<ClassType, int> kFixedSpawnValues[] = {
    {ClassType::HomeBase, 0}, {ClassType::Warrior, 1}, {ClassType::Ranger, 1}, {ClassType::Knight, 2},
    {ClassType::Mage, 5},     {ClassType::Giant, 4},   {ClassType::Wolf, 0}};

class TableCheck {
public:
    explicit TableCheck(const BattleTables& tables) : tables(tables) {}

    // Callable only on a temporary, because it moves the list of mistakes out and leaves the
    // checker spent.
    std::vector<std::string> Run() && {
        CheckUnits();
        // The rest is reckoned from the units' rows.
        if (!mistakes.empty()) return std::move(mistakes);
        CheckGuidedCosts();
        CheckClasses();
        CheckTalents();
        CheckTechnologies();
        CheckSpells();
        CheckShop();
        for (int level = 0; level <= kLastLevel; ++level) CheckLevel(level);
        return std::move(mistakes);
    }

private:
    void At(std::string_view table, std::string_view row) {
        place = fmt::format("content/tables/{}.yaml: {}", table, row);
    }

    // A failed condition is recorded but stops nothing; the result lets a caller skip checks that
    // would read what is not there.
    bool Require(bool holds, std::string_view problem) {
        if (!holds) mistakes.push_back(fmt::format("{}: {}", place, problem));
        return holds;
    }

    template <class Row>
    bool RequireRow(std::string_view table, std::string_view row, Found<Row> found) {
        At(table, row);
        return Require(static_cast<bool>(found), "the row is missing");
    }

    // Dereferences the lookup untested. CheckUnits() tests the row just before, and Run() goes no
    // further if any class lacks one.
    const BaseStats& Unit(ClassType type) const { return *tables.units.GetBaseStatsById(type); }

    void CheckUnits() {
        // Counts on the classes being numbered from 0 without gaps up to Null.
        for (int id = 0; id < static_cast<int>(ClassType::Null); ++id) {
            const auto type = static_cast<ClassType>(id);
            if (!RequireRow("units", NameOf(type), tables.units.GetBaseStatsById(type))) continue;
            const BaseStats& row = Unit(type);
            Require(row.baseHp > 0 && row.attackSpeed > 0, "baseHp and attackSpeed must be above 0");
            Require(type == ClassType::HomeBase || row.moveSpeed > 0, "it could never move");
            Require(type != ClassType::Miner || row.damage > 0, "its bag would never fill");
            for (const auto& [fixed, value] : kFixedSpawnValues) {
                // Passes for each entry but the type's own: a Mage worth 4 fails on the Mage entry
                // alone, with 5 in the message.
                Require(type != fixed || row.spawnValue == value,
                        fmt::format("spawnValue must be {}", value));
            }
        }
    }

    void CheckGuidedCosts() {
        At("units", "Warrior, Ranger and Miner");
        // Costs of 100, 125 and 100 come to 600 + 500 + 100 = 1200, which still fits.
        const float cost = 6 * Unit(ClassType::Warrior).goldCost + 4 * Unit(ClassType::Ranger).goldCost +
                           Unit(ClassType::Miner).goldCost;
        Require(cost <= kGuidedGold, "six, four and one of them must fit level 1's 1200 gold");
    }

    void CheckClasses() {
        for (int id = 0; id < static_cast<int>(ClassType::Null); ++id) {
            const auto type = static_cast<ClassType>(id);
            // The upgrade screen previews one level beyond the last.
            for (int level = 1; level <= (IsUpgradable(type) ? kMaxClassLevel + 1 : 1); ++level) {
                const std::string row = fmt::format("{} at level {}", NameOf(type), level);
                // One missing level ends the class's walk, so a short table gives one mistake and
                // not one for each level after it.
                if (!RequireRow("class-levels", row, tables.classLevels.AtLevel(type, level))) break;
            }
            if (IsTrainable(type)) RequireRow("auras", NameOf(type), tables.auras.GetClassBuffByType(type));
        }
        if (const auto aura = tables.auras.GetClassBuffByType(ClassType::Warrior)) {
            At("auras", "Warrior");
            Require(aura->activation <= 5, "level 2's five Warriors must light it");
        }

        const std::vector<Prefabs>& rows = tables.unitTemplates.listPrefabs;
        At("unit-templates", "the whole");
        // Wolf's number serves as the count, because the rows stop just before it. Wolves are
        // reached through their boss's template instead.
        Require(rows.size() == static_cast<size_t>(ClassType::Wolf), "it needs exactly ten rows");
        for (size_t i = 0; i < rows.size(); ++i) {
            At("unit-templates", NameOf(rows[i].classType));
            Require(rows[i].classType == static_cast<ClassType>(i),
                    "the rows must follow the classes' order");
            Require(rows[i].prefabPlayer && rows[i].prefabEnemy, "it needs a template for each army");
        }
    }

    void CheckTalents() {
        for (const ClassType type : kUpgradableClasses) {
            const auto cards = tables.talents.GetCharacterBonusDataByType(type);
            if (!RequireRow("talents", NameOf(type), cards)) continue;
            Require(cards->bonusData.size() == kTalentsPerClass, "it needs five cards");
            for (int position = 0; const BonusData& card : cards->bonusData) {
                At("talents", fmt::format("{} card {}", NameOf(type), position));
                // The increment sits inside the check, after At() has used the old value, so the
                // third card is named card 2 and must have the id 2.
                Require(card.id == position++, "its id must be its position");
                Require(card.iconIndex.size() == card.descriptions.size(), "each description needs one icon");
            }
        }
    }

    void CheckTechnologies() {
        At("technologies", "the whole");
        // The count and the lookups need each other: nine rows with one type twice pass the count,
        // and the lookup then misses the type that was crowded out.
        Require(tables.technologies.techItemData.size() == kTechCount, "it needs exactly nine rows");
        for (int i = 0; i < kTechCount; ++i) {
            const auto type = static_cast<TechType>(i);
            const auto row = tables.technologies.GetTechItemDataByType(type);
            if (!RequireRow("technologies", NameOf(type), row)) continue;
            Require(row->techDataPerLevel.size() == kMaxTechLevel + 1, "it needs levels 0 to 10");
        }
    }

    void CheckSpells() {
        for (size_t i = 0; i < kSpellCount; ++i) {
            const auto type = static_cast<SpellType>(i);
            const auto row = tables.spells.GetSpellDataByType(type);
            if (!RequireRow("spells", NameOf(type), row)) continue;
            const std::vector<SpellData>& rows = tables.spells.spellData;
            Require(i < rows.size() && rows[i].spellType == type, "the rows must follow the spells' order");
            Require(type != SpellType::EnemyBleed || row->effect < 1, "its effect must be below 1");
            const bool hasEffect = type == SpellType::RainArrow || type == SpellType::BlackHold;
            Require(!hasEffect || row->prefabEffect, "it needs a prefabEffect");

            const GameSave::SpellSave& saved = GameSave::Spell(type);
            if (!saved.CurrentAdsLimitPerDay) continue;
            const int allowance = saved.CurrentAdsLimitPerDay->fallback;
            Require(row->adsLimitPerDay == allowance, fmt::format("adsLimitPerDay must be {}", allowance));
            const bool inBatches = saved.CurrentAdsDonePerSpellPerDay.has_value();
            // Both sides must agree: a limit of 3 with a cost of 1 needs the saved per-spell
            // counter, and a cost of 3 must go without it.
            Require((row->adsRewardCost < row->adsLimitPerDay) == inBatches,
                    fmt::format("adsRewardCost must {}be below adsLimitPerDay", inBatches ? "" : "not "));
        }
    }

    void CheckShop() {
        const std::vector<ItemShopData>& rows = tables.shop.itemShopData;
        // Position 0 is passed over: with three flags, positions 1 to 3 must be gem packs, so the
        // table needs at least four rows.
        for (size_t i = 1; i <= GameSave::IsFirstTimeBuyGem.size(); ++i) {
            At("shop", fmt::format("position {}", i));
            Require(i < rows.size() && rows[i].itemShopType == ItemShopType::Gem, "it must be a gem pack");
        }
        RequireRow("shop", "StarterPack", tables.shop.GetItemShopDataByType(ItemShopType::StarterPack));
    }

    void CheckLevel(int level) {
        const std::string row = fmt::format("level {}", level);
        const auto rewards = tables.spellRewards.GetLevelSpellRewardDataByLevel(level);
        if (RequireRow("spell-rewards", row, rewards))
            Require(!rewards->spellPercents.empty(), "it has no spell");

        const std::vector<WaveInfo> waves = tables.waves.WavesOf(level);
        At("waves", row);
        Require(FindRow(waves, &WaveInfo::ClassID, ClassType::HomeBase),
                "without a HomeBase row the tower has no health");
        for (const WaveInfo& wave : waves) {
            At("waves", fmt::format("{}, {}", row, NameOf(wave.ClassID)));
            Require(wave.ClassID < ClassType::Wolf, "no wave can send that");
            Require(wave.DelayTime > 0, "DelayTime must be above 0");
            Require(wave.HPScale > 0 && wave.ASScale > 0, "HPScale and ASScale must be above 0");
            Require(!IsBoss(wave.ClassID) || level > kLastGuidedLevel, "a guided battle has no bosses");
        }

        const auto behavior = tables.enemyBehaviour.GetEnemyBehaviorByLevel(level);
        if (RequireRow("enemy-behaviour", row, behavior)) CheckCommander(*behavior, waves);
    }

    /// Plays the timetable against a player who kills nobody, which is when the cap fills soonest.
    std::vector<ClassType> Muster(const EnemyBehavior& behavior, const std::vector<WaveInfo>& waves) {
        std::vector<ClassType> army(behavior.level == 0 ? EnemyAIController::kFirstMiners : 0,
                                    ClassType::Miner);
        // The arrivals in time order. It is a multimap because several waves may be due at the
        // same moment.
        std::multimap<float, const WaveInfo*> due;
        for (const WaveInfo& wave : waves) {
            // CheckLevel() has reported a DelayTime of 0 or less but has not stopped, and here it
            // would keep the loop from ever reaching kBattleSeconds.
            if (wave.DelayTime > 0 && wave.ClassID != ClassType::HomeBase) due.emplace(wave.StartTime, &wave);
        }
        for (bool hasMiners = false; !due.empty() && due.begin()->first < kBattleSeconds;
             due.erase(due.begin())) {
            const auto [time, wave] = *due.begin();
            // The next arrival goes in before the loop erases this one. As it is later, begin() is
            // still the current entry. A wave that starts at 10 with a delay of 30 arrives at 10,
            // 40 and so on up to 580, twenty times.
            due.emplace(time + wave->DelayTime, wave);
            if (std::ssize(army) >= behavior.maxUnit) {
                At("waves", fmt::format("level {}, {}", behavior.level, NameOf(wave->ClassID)));
                // Only a boss's first arrival counts. One first due at 120 is a mistake if the cap
                // filled at 90, but its later arrivals may find the army full.
                Require(!IsBoss(wave->ClassID) || time > wave->StartTime,
                        "the army may be at its cap by then");
            } else if (wave->ClassID != ClassType::Miner) {
                army.push_back(wave->ClassID);
            } else if (std::ranges::count(army, ClassType::Miner) < EnemyAIController::kMaxMiners) {
                // The first miner wave brings kFirstMiners and each later one a single miner. The
                // miners that level 0 opens with do not count as that first wave.
                army.insert(army.end(), std::exchange(hasMiners, true) ? 1 : EnemyAIController::kFirstMiners,
                            ClassType::Miner);
            }
        }
        return army;
    }

    void CheckCommander(const EnemyBehavior& row, const std::vector<WaveInfo>& waves) {
        int miners = 0, whole = 0;
        for (const ClassType type : Muster(row, waves)) {
            whole += Unit(type).spawnValue;
            if (type == ClassType::Miner) miners += Unit(type).spawnValue;
        }
        // minmax() gives references into row, which outlives them.
        const auto [least, most] = std::minmax(row.limitUnitToAtk, row.limitUnitToSpecialAtk);
        // Set only now, because Muster() may have moved the place to the waves table.
        At("enemy-behaviour", fmt::format("level {}", row.level));
        Require(miners <= row.limitUnitToDefend, "its miners alone would keep an attack going");
        // With attack limits of 20 and 25, limitUnitToDefend must be below 18, limitUnitToGoBase
        // below that again, and the full army worth at least 27.
        Require(row.limitUnitToDefend < least - 2, "an attack would be called off as it begins");
        Require(row.limitUnitToGoBase < row.limitUnitToDefend,
                "limitUnitToGoBase must be below limitUnitToDefend");
        Require(most + 2 <= whole,
                fmt::format("a full army is worth only {}, and might never attack", whole));
    }

    const BattleTables& tables;
    std::string place;
    std::vector<std::string> mistakes;
};

}  // namespace

BattleTables::BattleTables() {
    const GameManager& manager = GameManager::Instance();
    // A table added to the struct needs its line here too, or the checks would see it empty.
    units = manager.characterBaseData;
    classLevels = manager.characterUpgradeData;
    talents = manager.characterBonusData;
    unitTemplates = manager.characterPrefabData;
    auras = manager.classBuffData;
    rarities = manager.rarityData;
    technologies = manager.technologyData;
    spells = manager.spellSupport;
    waves = manager.dataLevelContainer;
    enemyBehaviour = manager.enemyBehaviorData;
    spellRewards = manager.randomSpellRewardData;
    shop = manager.shopGemData;
}

std::vector<std::string> FindTableMistakes(const BattleTables& tables) {
    return TableCheck(tables).Run();
}

void CheckBattleContent() {
    const BattleTables tables;
    // Both halves work on one copy of the tables, and the templates are looked at even when the
    // tables have mistakes.
    for (const std::string& mistake : FindTableMistakes(tables)) LogError("{}", mistake);
    for (const std::string& mistake : FindTemplateMistakes(tables)) LogError("{}", mistake);
}

}  // namespace tusk
