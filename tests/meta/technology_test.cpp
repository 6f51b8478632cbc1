/*
 * Exercises the technology screen, where coins or an ad buy a random upgrade through a roulette
 * and another kind of ad buys a chosen one. A tap that starts the roulette is followed by a wait
 * long enough for it to end before its result is read. Because the outcome is random, the tests
 * judge it by coins, price and the sum of all levels, not by which technology was hit.
 */
#include "battle/game_manager.h"
#include "menu_test.h"

namespace tusk {
namespace {

// Outlasts the roulette. The test that kills the game waits only 2 seconds, to stay inside it.
constexpr float kRouletteSeconds = 7.5f;

class TechnologyTest : public MenuTest {
protected:
    void Tap(const std::string& field, float wait = 0) { TapAndWait("UITechnology." + field, wait); }
    bool CanTap(const std::string& field) { return Ready("UITechnology." + field); }
    std::string Text(const std::string& field) { return Reads("UITechnology." + field); }

    // Counts upgrades whichever technologies the roulette picked.
    static int TotalLevels() {
        int total = 0;
        for (int i = 0; i < kTechCount; ++i) total += GameSave::Tech(static_cast<TechType>(i));
        return total;
    }
};

TEST_F(TechnologyTest, TheGuidedUpgradeIsFreeAndEachOneRaisesThePrice) {
    Set("KEY_BUY_TUTORIAL_TECHNOLOGY", 0);
    // Exactly the price of the second and third upgrades, 300 + 450. The guided one costs nothing,
    // yet still moves the price on from 150 to 300.
    Set("KEY_COIN", 750);
    Open("technologyBtn");
    EXPECT_EQ(Text("costText"), "150");
    EXPECT_FALSE(CanTap("backBtn"));
    Tap("upgradeCoinBtn", kRouletteSeconds);
    EXPECT_EQ(Text("tutTxt"), "A good preparation for the next battle!");
    EXPECT_EQ(Text("coinText"), "750");

    for (const char* price : {"300", "450"}) {
        EXPECT_EQ(Text("costText"), price);
        Tap("upgradeCoinBtn");
        EXPECT_FALSE(CanTap("backBtn"));
        // This tap lands while the roulette started by the previous one is still turning, and must
        // not buy again: two rounds cost 750 coins and bring the levels to 3, not 5.
        Tap("upgradeCoinBtn", kRouletteSeconds);
    }
    EXPECT_EQ(GameSave::PlayerCoin, 0);
    EXPECT_EQ(TotalLevels(), 3);
    EXPECT_TRUE(CanTap("backBtn"));
}

TEST_F(TechnologyTest, AKillDuringTheRouletteLosesNothing) {
    Set("KEY_COIN", 200);
    Open("technologyBtn");
    Tap("upgradeCoinBtn", 2);
    for (int i = 0; i < kTechCount; ++i) {
        EXPECT_TRUE(Shows("TechItem[" + std::to_string(i) + "].lockImg")) << "the result is given away";
    }
    KillAndReturn();
    // Payment and level are both saved before the roulette ends: 200 - 150 leaves 50 coins, the
    // next price is 300 and one level is gained.
    EXPECT_EQ(GameSave::PlayerCoin, 50);
    EXPECT_EQ(GameSave::TechUpgradeCost, 300);
    EXPECT_EQ(TotalLevels(), 1);
}

TEST_F(TechnologyTest, AdsStandInForCoinsUntilTheDaysAreUsedUp) {
    Set("KEY_TECH_ADS_RANDOM_UPGRADE_PER_DAY", 1);
    Set("KEY_TECH_ADS_SELECTED_UPGRADE_PER_DAY", 1);
    Open("technologyBtn");
    // A skipped ad must neither upgrade anything nor use up the day's last try, so the text still
    // reads 1/3.
    driver.Services().ads = ServiceScript::Ads::Skip;
    Tap("upgradeAdsRandomTechBtn", 1.2f);
    driver.Tap("ClosePanel");
    EXPECT_EQ(Text("upgradeAdsRandomTechTxt"), "1/3");

    driver.Services().ads = ServiceScript::Ads::Complete;
    Tap("upgradeAdsSelectTechBtn");
    driver.Tap("TechSelectedButton[6]");
    Tap("selectBtn", 2);
    EXPECT_EQ(Reads("TechItem[6].infoTxt"), "CrystalCost - 2%");
    EXPECT_FALSE(CanTap("upgradeAdsSelectTechBtn"));
    Tap("upgradeAdsRandomTechBtn", kRouletteSeconds);
    // One chosen and one random upgrade; the skipped ad added none.
    EXPECT_EQ(TotalLevels(), 2);
    EXPECT_FALSE(CanTap("upgradeAdsSelectTechBtn"));
    EXPECT_TRUE(Shows("UITechnology.upgradeCoinBtn") && !CanTap("upgradeCoinBtn"));

    // Midnight passes on Home, where nothing else would notice.
    Tap("backBtn");
    driver.SetClock({2026, 3, 2});
    Open("technologyBtn");
    EXPECT_EQ(Text("upgradeAdsSelectTechTxt"), "5/5");
    EXPECT_TRUE(CanTap("upgradeAdsRandomTechBtn") && CanTap("upgradeAdsSelectTechBtn"));
}

TEST_F(TechnologyTest, NothingPassesTheLastLevel) {
    Set("KEY_COIN", 1000);
    GoHome();
    const auto& table = GameManager::Instance().technologyData.techItemData;
    for (size_t row = 0; row < table.size(); ++row) {
        // Leaves exactly two upgrades to buy, one in each of the first two rows, which get one
        // call fewer than the others. The roulette takes one and the selection the other.
        for (int level = row < 2 ? 1 : 0; level < kMaxTechLevel; ++level) table[row].Upgrade();
    }
    Open("technologyBtn");
    Tap("upgradeCoinBtn", kRouletteSeconds);
    Tap("upgradeAdsSelectTechBtn");
    // The roulette has filled one of the two rows, and which one is chance, so the check is only
    // that their buttons differ.
    EXPECT_NE(Ready("TechSelectedButton[0]"), Ready("TechSelectedButton[1]"));
    Tap("selectBtn", 2);

    EXPECT_TRUE(std::ranges::all_of(table, &TechItemData::IsMax));
    // One step up from 150, for the upgrade bought with coins. Neither the one from the ad nor the
    // preparation above raises the price.
    EXPECT_EQ(GameSave::TechUpgradeCost, 300);
    EXPECT_EQ(Text("costText"), "MAX");
    for (const char* button : {"upgradeCoinBtn", "upgradeAdsRandomTechBtn", "upgradeAdsSelectTechBtn"}) {
        EXPECT_FALSE(CanTap(button)) << button;
    }
    EXPECT_TRUE(CanTap("backBtn"));
}

}  // namespace
}  // namespace tusk
