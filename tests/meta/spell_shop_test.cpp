/*
 * Plays the spell shop through its widgets and compares what the screen shows with what the save
 * holds: prices, gems, charges and ad counters. A test that needs a starting state writes the
 * saved keys before it opens the shop, then taps through the fixture's shorthands, which put the
 * screen's name before a field. Ad results and the date come from the driver, so a new day can be
 * staged within one test.
 */
#include <fmt/core.h>

#include "battle/game_manager.h"
#include "menu_test.h"

namespace tusk {
namespace {

class SpellShopTest : public MenuTest {
protected:
    // List items are addressed by the enum's number, so the tapped item and the returned data
    // belong to the same spell, and expected prices can be taken from the data.
    const SpellData& Select(SpellType type) {
        driver.Tap(fmt::format("ItemSpell[{}]", static_cast<int>(type)));
        return *GameManager::Instance().spellSupport.GetSpellDataByType(type);
    }
    void Tap(const std::string& field) { TapAndWait("UIShopSpell." + field); }
    bool CanTap(const std::string& field) { return Ready("UIShopSpell." + field); }
    std::string Text(const std::string& field) { return Reads("UIShopSpell." + field); }
};

TEST_F(SpellShopTest, TheGuideGivesTheFirstSpellAndThenTheRealPriceShows) {
    Set("KEY_BUY_TUTORIAL_SPELL", 0);
    Open("shopSpellBtn");
    EXPECT_FALSE(CanTap("backBtn"));
    const SpellData& spell = Select(SpellType::RainArrow);
    EXPECT_EQ(Text("spellCostTxt"), "0");
    Tap("buyBtn");
    // The second tap must give nothing more. The guide hands out one charge in all, and it is
    // DoubleExploitSpeed even though RainArrow is selected here.
    Tap("buyBtn");
    EXPECT_EQ(Text("spellCostTxt"), std::to_string(spell.gemCost));
    EXPECT_EQ(GameSave::Spell(SpellType::DoubleExploitSpeed).Charges, 1);
    EXPECT_EQ(SpellsOwned(), 1);
    EXPECT_TRUE(CanTap("backBtn"));
}

TEST_F(SpellShopTest, APlayerWhoIsQuickerThanTheGuideIsNotLockedIn) {
    Set("KEY_BUY_TUTORIAL_SPELL", 0);
    GoHome();
    // Tapped straight through the driver instead of Open, so that the purchase can come before the
    // guide has taken hold.
    driver.Tap("UIHome.shopSpellBtn");
    Tap("buyBtn");
    EXPECT_TRUE(CanTap("backBtn"));
}

TEST_F(SpellShopTest, GemsBuyChargesWhileTheyLastAndABossOnlyOnceBeaten) {
    Set("KEY_UNLOCK_RANGER_BOSS", 1);
    Set("KEY_GEM", 100'000);
    Open("shopSpellBtn");
    Select(SpellType::SkeletonBoss);
    EXPECT_EQ(Text("descriptionTxt"), "Unlock after the first time you defeat Warlord Grimstrike");
    EXPECT_FALSE(CanTap("buyBtn"));
    EXPECT_TRUE(CanTap("adsRewardBtn"));

    // Enough for two charges and one gem over: the third tap has to be refused, which leaves an
    // amount of 2 and 1 gem.
    GameSave::PlayerGem = 2 * Select(SpellType::RangerBoss).gemCost + 1;
    for (int tap = 0; tap < 3; ++tap) Tap("buyBtn");
    EXPECT_EQ(Reads("ItemSpell[12].amountTxt"), "2");
    EXPECT_EQ(Text("gemInfoTxt"), "1");

    // Too few gems switch off the button of any spell but a beaten boss's.
    Select(SpellType::RainArrow);
    EXPECT_FALSE(CanTap("buyBtn"));
    Select(SpellType::RangerBoss);
    EXPECT_TRUE(CanTap("buyBtn"));
}

TEST_F(SpellShopTest, EachGroupCountsItsAdsTowardsAFreeCharge) {
    struct Case {
        SpellType type;
        const char* counter;
        const char* afterOneAd;
        int charges;  ///< From a day's ads, or from six where there is no limit.
    };
    Open("shopSpellBtn");
    for (const Case& each :
         {Case{SpellType::RainArrow, "KEY_RAIN_ARROW_CURRENT_ADS_COUNT", "GET FREE 1/2", 3},
          {SpellType::TeamHealing, "KEY_TEAM_HEALING_CURRENT_ADS_COUNT", "GET FREE 3/4", 1},
          {SpellType::BonusGold, "KEY_BONUS_GOLD_CURRENT_ADS_DONE_PER_SPELL_PER_DAY", "GET FREE 1/2", 2}}) {
        SCOPED_TRACE(each.counter);
        Select(each.type);
        Tap("adsRewardBtn");
        EXPECT_EQ(driver.Save().GetInt(each.counter), 1);
        EXPECT_EQ(Text("spellAdsCostTxt"), each.afterOneAd);
        // Starts at 1 because one ad was already watched above, which makes six in all. At two ads
        // a charge RainArrow ends with 3, while BonusGold stops at its daily limit of 2.
        for (int ad = 1; ad < 6; ++ad) {
            Tap("adsRewardBtn");
            if (CanTap("collectBtn")) Tap("collectBtn");
        }
        EXPECT_EQ(GameSave::Spell(each.type).Charges, each.charges);
    }
    // BonusGold is still selected, and its day is used up.
    EXPECT_FALSE(CanTap("adsRewardBtn"));

    Tap("backBtn");
    driver.SetClock({2026, 3, 2});
    Open("shopSpellBtn");
    Select(SpellType::BonusGold);
    driver.Services().ads = ServiceScript::Ads::Skip;
    // On the new day the button works again, but a skipped ad brings up the popup and adds no
    // piece.
    Tap("adsRewardBtn");
    EXPECT_TRUE(Shows("UIShopSpell.internetPopup"));
    EXPECT_EQ(Text("spellCurrentPieceTxt"), "0/2");
}

}  // namespace
}  // namespace tusk
