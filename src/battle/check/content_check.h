/// What the rules force on the battle's content. A wrong number there stalls a battle without any error, so
/// the content check holds them; docs/battle.md gives the reasons.
#pragma once

#include <string>
#include <vector>

#include "battle/data/level_tables.h"
#include "battle/data/shop_tables.h"
#include "battle/data/unit_tables.h"

namespace tusk {

/// A copy of the design tables, which starts as the game's own.
struct BattleTables {
    BattleTables();

    CharacterBaseData units;
    CharacterUpgradeData classLevels;
    CharacterBonusData talents;
    CharacterPrefabData unitTemplates;
    ClassBuffData auras;
    RarityData rarities;
    TechnologyData technologies;
    SpellSupport spells;
    DataLevelContainer waves;
    EnemyBehaviorData enemyBehaviour;
    RandomSpellRewardData spellRewards;
    ShopGemData shop;
};

/// Each mistake names its table and row: "content/tables/waves.yaml: level 7: ...".
std::vector<std::string> FindTableMistakes(const BattleTables& tables);

/// Those of the field, and of the templates that the tables lead to.
std::vector<std::string> FindTemplateMistakes(const BattleTables& tables);

/// Logs every mistake of both kinds as an error.
void CheckBattleContent();

}  // namespace tusk
