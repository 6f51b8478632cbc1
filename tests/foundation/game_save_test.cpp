/*
 * Checks how typed save properties map to raw preference entries: their defaults, the exact keys,
 * and what is read back from odd or damaged values. The tests write on one side, through a
 * property or straight into Preferences, and read on the other. The last test does the same for a
 * record parsed from JSON.
 */
#include "foundation/game_save.h"

#include "foundation/game_constant.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using GameSaveTest = GameTest;

TEST_F(GameSaveTest, AFreshSaveReadsItsDefaults) {
    EXPECT_EQ(GameSave::PlayerLevel.Get(), 1);
    EXPECT_EQ(GameSave::dailyLogin.Get(), -1);
    EXPECT_EQ(GameSave::Class(ClassType::Giant).Level.Get(), 1);
    EXPECT_TRUE(GameSave::IsFirstTimeBuyGem[5].Get());
    // The limit is optional and holds nothing for this spell, so it has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(GameSave::Spell(SpellType::GiantHealing).CurrentAdsLimitPerDay);
    EXPECT_EQ(GameSave::Spell(SpellType::EnemyBleed).CurrentAdsLimitPerDay->Get(), 4);
    EXPECT_EQ(GameSave::Spell(SpellType::FreezeEnemy).CurrentAdsLimitPerDay->Get(), 5);
}

TEST_F(GameSaveTest, FamiliesOfPropertiesSpellTheirKeys) {
    // The keys are literal on purpose, DAMEGE included: a corrected spelling would no longer find
    // values already stored. Indexed families count from one, so CurrentDayMission[1] is stored
    // under a key that ends in 2.
    const std::pair<SavedInt, const char*> cases[] = {
        {GameSave::LevelBattlePass, GameSaveKey::KEY_LEVELBATTLEPASS},
        {GameSave::Class(ClassType::Mage).TotalSlots, GameSaveKey::KEY_MAGE_UPGRADE_TOTAL_SLOTS},
        {GameSave::CurrentDayMission[1], GameSaveKey::KEY_CurrentDayMission2},
        {GameSave::Class(ClassType::HomeBase).Level, "KEY_HOMEBASE_LEVEL"},
        {GameSave::Class(ClassType::Knight).TotalSlots, "KEY_KNIGHT_UPGRADE_TOTAL_SLOTS"},
        {GameSave::Tech(TechType::DamageBlock), "KEY_TECH_DAMEGE_BLOCK"},
        {GameSave::Tech(TechType::CrystalBonus), "KEY_TECH_GOLD_BONUS"},
        {GameSave::Spell(SpellType::MageBoss).Charges, "KEY_MAGE_BOSS"},
        {GameSave::Spell(SpellType::RainArrow).CurrentAdsCount, "KEY_RAIN_ARROW_CURRENT_ADS_COUNT"},
        {*GameSave::Spell(SpellType::ImmortalHomeBase).CurrentAdsLimitPerDay,
         "KEY_IMMORTAL_HOME_BASE_CURRENT_ADS_LIMIT_PER_DAY"},
        {*GameSave::Spell(SpellType::BonusGold).CurrentAdsDonePerSpellPerDay,
         "KEY_BONUS_GOLD_CURRENT_ADS_DONE_PER_SPELL_PER_DAY"},
        {GameSave::CurrentWeekMission[3], "KEY_CurrentWeekMission4"},
    };
    for (const auto& [property, key] : cases) {
        // The pair is const and holds a copy of the property, yet the assignment reaches the store
        // under the property's key.
        property = 3;
        EXPECT_EQ(Use<Preferences>().GetInt(key), 3) << key;
    }

    GameSave::TechMax_Set(TechType::Attack, "2", true);
    EXPECT_EQ(Use<Preferences>().GetInt("KEY_TECH_MAXAttack2"), 1);
    // The id must match in full: "20" is a key of its own, although "2" is set.
    EXPECT_FALSE(GameSave::TechMax_Get(TechType::Attack, "20"));
}

TEST_F(GameSaveTest, ABalanceNeitherOverflowsNorGoesBelowZero) {
    Use<Preferences>().Set("KEY_GEM", -50);
    EXPECT_EQ(GameSave::PlayerGem.Get(), 0);

    // Adding starts from the zero that was read, not from the stored -50. The balance becomes 10,
    // both refused spends leave it alone, and spending 4 leaves 6.
    GameSave::PlayerGem += 10;
    EXPECT_FALSE(GameSave::PlayerGem.Spend(11));
    EXPECT_FALSE(GameSave::PlayerGem.Spend(-1));
    EXPECT_TRUE(GameSave::PlayerGem.Spend(4));
    EXPECT_EQ(GameSave::PlayerGem.Get(), 6);

    // 6 + INT_MAX would overflow an int, so the sum stops at INT_MAX.
    GameSave::PlayerGem += INT_MAX;
    EXPECT_EQ(GameSave::PlayerGem.Get(), INT_MAX);
}

TEST_F(GameSaveTest, OnlyOneIsTrue) {
    Use<Preferences>().Set("KEY_FIRST_TIME_BUY_GEM_ONE", 2);
    EXPECT_FALSE(GameSave::IsFirstTimeBuyGem[0].Get());
}

TEST_F(GameSaveTest, UnreadableListsAndDatesCountAsNeverStoredAndWarnOnce) {
    const SavedIds& talents = GameSave::Class(ClassType::Mage).UpgradeEquipped;
    talents.Set({1, 2});
    EXPECT_EQ(Use<Preferences>().GetString("KEY_MAGE_UPGRADE_EQUIPPED"), "[1,2]");

    // Some of these are valid JSON and still no list of ids: a fraction, a text, and a number too
    // large for 32 bits.
    for (const char* garbage : {"[1,", "{}", "7", "[\"1\"]", "[1.5]", "[99999999999]"}) {
        const LogCapture log;
        Use<Preferences>().Set("KEY_MAGE_UPGRADE_EQUIPPED", garbage);
        Use<Preferences>().Set("KEY_OFFLINE_TIME", garbage);
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(talents.Json(), "[]") << garbage;
            EXPECT_FALSE(GameSave::OfflineTime.Get()) << garbage;
        }
        // One warning for the list and one for the date, although each was read twice.
        EXPECT_EQ(log.warnings.size(), 2) << garbage;
    }
}

TEST(GameConstantTest, AMissingDeltaIsZeroButABrokenRecordIsTheDefault) {
    using GameConstant::FirebaseConfigDelta;
    const auto partial = FirebaseConfigDelta::FromJson(R"({"Delta20": 1.5})");
    EXPECT_EQ(partial.Delta[7], 0);
    EXPECT_EQ(partial.Delta[20], 1.5f);

    const LogCapture log;
    // The brackets balance, so depth alone makes this unreadable. It must yield the default of 1
    // and not exhaust the stack; a record that was read but lacked Delta3 would give 0.
    const std::string bottomless =
        "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"b\":1}";
    for (const char* broken : {"", "[]", R"({"Delta3": "hard"})", bottomless.c_str()}) {
        EXPECT_EQ(FirebaseConfigDelta::FromJson(broken).Delta[3], 1)
            << std::string_view(broken).substr(0, 20);
    }
}

}  // namespace
}  // namespace tusk
