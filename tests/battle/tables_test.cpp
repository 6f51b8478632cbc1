/*
 * Covers how content tables are read, how their rows are looked up by saved level, and what the
 * content checker reports. Small tables are parsed from inline text, while the checker runs on
 * default-built BattleTables, first untouched and then with one mistake put in. Saved progress is
 * shared through GameSave and Preferences, so the tests write it before looking anything up.
 */
#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "battle/check/content_check.h"

namespace tusk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using TablesTest = BattleTest;

TEST_F(TablesTest, BandsBecomeARowALevelWithTheirCurvesReadOff) {
    // The levels cell takes a list of bands, here 1, 2, 3 and 9, or a curve's name, which stands
    // for the levels at its points, 2 and 4. Other cells take a number, an inline curve or a
    // curve's name.
    const Data file = Data::Parse(R"(
        curves: { might: { 2: 1.0, 4: 2.0 } }
        listWave:
          - [levels,   ClassID, StartTime,      HPScale]
          - [[1-3, 9], Giant,   { 1: 0, 4: 5 }, might]
          - [might,    Mage,    7,              might])",
                                  "test.yaml");
    std::vector<std::tuple<int, float, float, float>> rows;
    for (const WaveInfo& row : Read<DataLevelContainer>(file).listWave) {
        rows.emplace_back(row.Level, row.StartTime, row.HPScale, row.ATKScale);
    }
    // A curve of whole numbers stays whole, and every curve is flat beyond its ends.
    EXPECT_EQ(rows,
              (decltype(rows){
                  {1, 0, 1, 1}, {2, 2, 1, 1}, {3, 3, 1.5f, 1}, {9, 5, 2, 1}, {2, 7, 1, 1}, {4, 7, 2, 1}}));
}

TEST_F(TablesTest, TheDesignersOwnColumnsAreReadAndSteerNothing) {
    // The wave number orders nothing: a level's rows stay in the order written.
    const Data waves = Data::Parse(R"(
        curves:
        listWave:
          - [levels, Wave, ClassID, StartTime]
          - [4,      2,    Giant,   30]
          - [4,      1,    Warrior, 0])",
                                   "waves.yaml");
    std::vector<std::pair<int, ClassType>> rows;
    for (const WaveInfo& row : Read<DataLevelContainer>(waves).WavesOf(4))
        rows.emplace_back(row.Wave, row.ClassID);
    EXPECT_EQ(rows, (decltype(rows){{2, ClassType::Giant}, {1, ClassType::Warrior}}));

    const auto rarities = Read<RarityData>(Data::Parse(
        "- { rarityType: Rare, rarityBuff: 1.1, description: Gleams, auraUnlock: 2, piecesUpgraded: 30 }",
        "rarities.yaml"));
    EXPECT_FLOAT_EQ(rarities.GetRarityDataByType(RarityType::Rare)->rarityBuff, 1.1f);
    EXPECT_EQ(rarities.GetRarityDataByType(RarityType::Rare)->piecesUpgraded, 30);

    const auto card = Read<BonusData>(
        Data::Parse("{ id: 3, bonusHp: 0.1, normalBonus: true, specialBonus: true, summonedBonus: true }",
                    "talents.yaml"));
    EXPECT_TRUE(card.normalBonus && card.specialBonus && card.summonedBonus);
    EXPECT_FLOAT_EQ(card.bonusHp, 0.1f);
}

TEST_F(TablesTest, AMalformedRowNamesItsLine) {
    // The rows fail in turn for a missing cell, a band that runs backwards, a curve whose levels
    // descend and an unknown class.
    for (const std::string row :
         {"[1, Giant]", "[5-2, Giant, 1]", "[1, Giant, { 4: 1, 2: 1 }]", "[1, Dragon, 1]"}) {
        // The bad row is the fourth line of the text, after curves, listWave and the header, which
        // is why the message must contain test.yaml:4.
        const Data file =
            Data::Parse("curves:\nlistWave:\n- [levels, ClassID, HPScale]\n- " + row, "test.yaml");
        EXPECT_THAT([&] { Read<DataLevelContainer>(file); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("test.yaml:4")))
            << row;
    }
}

TEST_F(TablesTest, ClassRowsGoByTheSavedLevel) {
    const CharacterUpgradeData& table = Manager().characterUpgradeData;
    GameSave::Class(ClassType::Knight).Level = 60;
    // The second argument is added to the saved level, so 60 and 1 give the row for 61. MageBoss
    // has nothing saved here and gets row 1.
    EXPECT_EQ(table.GetCharacterClassUpgradeById(ClassType::Knight, 1)->level, 61);
    EXPECT_EQ(table.GetCharacterClassUpgradeById(ClassType::MageBoss, 1)->level, 1);
    // The lookups differ on a miss: an unknown class throws, while a level without a behaviour row
    // gives an empty result that callers must test.
    EXPECT_THROW(table.GetCharacterClassUpgradeById(ClassType::Null), std::out_of_range);
    EXPECT_FALSE(Manager().enemyBehaviorData.GetEnemyBehaviorByLevel(999));
}

TEST_F(TablesTest, ATechnologyIsMarkedAtItsTenthLevel) {
    const TechItemData& row = *Manager().technologyData.GetTechItemDataByType(TechType::CrystalCost);
    GameSave::Tech(TechType::CrystalCost) = 8;
    // Upgrade can be called on a const row because the level it raises lives in GameSave: 8
    // becomes 9, then 10, the first level that counts as the maximum.
    row.Upgrade();
    EXPECT_FALSE(row.IsMax());
    row.Upgrade();
    EXPECT_TRUE(row.IsMax());
    // The list is indexed by the level itself, with entry 0 for a technology not yet raised, so
    // level 10 needs an eleventh entry.
    EXPECT_EQ(Manager().technologyData.Bonus(TechType::CrystalCost), row.techDataPerLevel[10].techBonus);
}

TEST_F(TablesTest, ADamagedSaveStillFieldsAnArmy) {
    // Writes straight to the stored keys, past GameSave's typed access, to plant a level far too
    // high, text that does not parse and a negative technology level.
    Use<Preferences>().Set(GameSave::Class(ClassType::Warrior).Level.key.Text(), 9000);
    Use<Preferences>().Set(GameSave::Class(ClassType::Warrior).UpgradeEquipped.key.Text(),
                           std::string("{oops"));
    Use<Preferences>().Set(GameSave::Tech(TechType::Health).key.Text(), -3);
    // Must exist before the field opens, so that warnings raised while the save is read are
    // caught.
    LogCapture log;
    OpenField();
    const Unit& warrior = Place(Army::Player, ClassType::Warrior, {});
    // Level 9000 is held to 60, and the broken cards and negative technology add nothing, which
    // leaves base health times the level factor.
    const float strongest = Manager().characterUpgradeData.AtLevel(ClassType::Warrior, 60)->hpUpMulti;
    EXPECT_FLOAT_EQ(warrior.characterStats->maxHp, Row(ClassType::Warrior).baseHp * strongest);
    EXPECT_GE(log.warnings.size(), 3);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TablesTest, TheShippedContentPassesItsCheck) {
    EXPECT_THAT(FindTableMistakes({}), IsEmpty());
    EXPECT_THAT(FindTemplateMistakes({}), IsEmpty());
}

TEST_F(TablesTest, TheCheckNamesTheTableAndRowOfAMistake) {
    // Returns a reference into the tables passed in, so that a case can change the row in place.
    // It needs at least one boss row among the waves.
    const auto boss = [](BattleTables& t) -> WaveInfo& {
        return *std::ranges::find_if(t.waves.listWave, [](auto& row) { return IsBoss(row.ClassID); });
    };
    // Each case pairs a fragment of the expected message with the change that provokes it. Many
    // changes pick rows by position, such as baseStats[6] for the Giant, so reordering the content
    // means updating these indices too.
    const std::pair<const char*, std::function<void(BattleTables&)>> cases[] = {
        {"units.yaml: Wolf: the row is missing", [](auto& t) { t.units.baseStats.pop_back(); }},
        {"units.yaml: Giant: spawnValue", [](auto& t) { t.units.baseStats[6].spawnValue = 5; }},
        {"class-levels.yaml: HomeBase at level 1", [](auto& t) { t.classLevels.classData[0].level = 0; }},
        {"auras.yaml: Giant: the row is missing", [](auto& t) { t.auras.classBuff.pop_back(); }},
        {"talents.yaml: Miner card 2",
         [](auto& t) { t.talents.characterBonusTypeData[1].bonusData[2].id = 7; }},
        {"technologies.yaml: Attack",
         [](auto& t) { t.technologies.techItemData[0].techDataPerLevel.pop_back(); }},
        {"spells.yaml: EnemyBleed: its effect", [](auto& t) { t.spells.spellData[8].effect = 1; }},
        {"spells.yaml: BonusGold: adsRewardCost", [](auto& t) { t.spells.spellData[7].adsRewardCost = 4; }},
        {"shop.yaml: position 1", [](auto& t) { t.shop.itemShopData[1].itemShopType = ItemShopType::Coin; }},
        {"spell-rewards.yaml: level 60", [](auto& t) { t.spellRewards.levelSpellRewards.pop_back(); }},
        {"waves.yaml: level 0: without a HomeBase", [](auto& t) { t.waves.listWave[0].Level = 1; }},
        {"Boss: the army may be at its cap", [&](auto& t) { boss(t).StartTime = 590; }},
        {"behaviour.yaml: level 7: a full army",
         [](auto& t) {
             std::ranges::find(t.enemyBehaviour.enemyBehaviorsData, 7, &EnemyBehavior::level)->maxUnit = 6;
         }},
    };
    for (const auto& [expected, spoil] : cases) {
        // Fresh tables for each case keep one case's mistake from showing up in the next. A change
        // may cause several messages; only one has to match.
        BattleTables tables;
        spoil(tables);
        EXPECT_THAT(FindTableMistakes(tables), Contains(HasSubstr(expected)));
    }

    BattleTables swapped;
    Prefabs& warrior = swapped.unitTemplates.listPrefabs[2];
    // Puts the player's template in the enemy's place, a mix-up that is found by looking inside
    // the template, hence the separate check.
    warrior.prefabEnemy = warrior.prefabPlayer;
    EXPECT_THAT(FindTemplateMistakes(swapped),
                Contains(HasSubstr("warrior.yaml: it must be the Enemy's Warrior")));
}

}  // namespace
}  // namespace tusk
