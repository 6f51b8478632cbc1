/*
 * Buys gems, coins and the starter pack with a scripted store that accepts or cancels. A purchase
 * starts with a tap and is settled when the store answers, so the tests cancel, leave Home or kill
 * the game around that moment and then compare the balances. The fixture's player owns no gems,
 * coins or spells, which is why exact totals prove that something was granted once.
 */
#include "battle/game_manager.h"
#include "menu_test.h"

namespace tusk {
namespace {

class ShopTest : public MenuTest {
protected:
    // Rows run one ahead of the buttons: ItemShopGem[1] sells Row(2). An index outside the table
    // throws.
    static const ItemShopData& Row(int index) {
        return GameManager::Instance().shopGemData.itemShopData.at(index);
    }
};

TEST_F(ShopTest, AGemPackIsSavedWhenTheStoreConfirmsAndDoubledOnlyOnce) {
    Open("gemBtn");
    const int reward = Row(2).reward;
    EXPECT_EQ(Reads("ItemShopGem[1].buyBtn"), Row(2).price);

    driver.Services().store = ServiceScript::Purchases::Cancel;
    TapAndWait("ItemShopGem[1].buyBtn");
    EXPECT_TRUE(Shows("PurchaseGemPopup.failTxt"));
    driver.Tap("PurchaseGemPopup.btn");
    EXPECT_EQ(GameSave::PlayerGem, 0);
    // The cancelled purchase has not used up the first-time doubling, which the badge stands for.
    EXPECT_TRUE(Shows("ItemShopGem[1].saleImg"));

    driver.Services().store = ServiceScript::Purchases::Accept;
    TapAndWait("ItemShopGem[1].buyBtn");
    EXPECT_EQ(Reads("PurchaseGemPopup.gemTxt"), std::to_string(2 * reward));
    // Killed with the popup still open, so the gems must have been saved on the store's answer and
    // not on closing it.
    KillAndReturn();
    EXPECT_EQ(Reads("UIHome.gemTxt"), std::to_string(2 * reward));

    Open("shopGemBtn");
    EXPECT_FALSE(Shows("ItemShopGem[1].saleImg"));
    EXPECT_TRUE(Shows("ItemShopGem[0].saleImg"));
    TapAndWait("ItemShopGem[1].buyBtn");
    driver.Tap("PurchaseGemPopup.btn");
    // Two rewards from the doubled purchase and one from the plain one. Pack 0 keeps its own badge
    // throughout.
    EXPECT_EQ(GameSave::PlayerGem, 3 * reward);
    EXPECT_EQ(Reported("ShopGem"), 2);
}

TEST_F(ShopTest, APurchaseIsKeptThoughHomeIsLeftBeforeTheStoreAnswers) {
    Open("gemBtn");
    driver.Tap("ItemShopGem[0].buyBtn");
    // Comes straight after the tap, with no wait in between, so the answer finds the screen gone.
    driver.Game().LoadScreen("Home");
    Open("starterPackBtn");
    driver.Tap("StarterPackPopup.buyBtn");
    driver.Game().LoadScreen("Home");
    GoHome();
    // Only the doubled gem pack is in this sum; the starter pack is owned by now, but its gems
    // come with collecting.
    EXPECT_EQ(GameSave::PlayerGem, 2 * Row(1).reward);
    EXPECT_TRUE(GameSave::IsBuyStarterPack);
}

TEST_F(ShopTest, TheWeekendBadgeDoublesNothing) {
    // The first-time doubling is used up. The fixture's clock stands on a Sunday, so the badge
    // shows for the weekend alone.
    Set("KEY_FIRST_TIME_BUY_GEM_ONE", 0);
    SetRemoteConfig(R"({"BonusGemBuyOnTheWeekend": true})");
    Open("shopGemBtn2");
    TapAndWait("ItemShopGem[0].buyBtn");
    EXPECT_TRUE(Shows("ItemShopGem[0].saleImg"));
    EXPECT_EQ(GameSave::PlayerGem, Row(1).reward);
}

TEST_F(ShopTest, CoinsAreExchangedWhileTheGemsLast) {
    Open("coinBtn");
    EXPECT_TRUE(Ready("ItemShopGem[6].buyBtn"));
    // One gem short of three exchanges: at a cost of 100 this is 299, two taps succeed, the third
    // is refused and 99 remain.
    GameSave::PlayerGem = 3 * Row(7).gemCost - 1;
    for (int tap = 0; tap < 3; ++tap) driver.Tap("ItemShopGem[6].buyBtn");

    // Leaving cuts the coins' flight short.
    driver.Tap("UIShopGem.exitBtn");
    EXPECT_EQ(Reads("UIHome.coinTxt"), std::to_string(2 * Row(7).reward));
    EXPECT_EQ(Reads("UIHome.gemTxt"), std::to_string(Row(7).gemCost - 1));
    TapAndWait("UIHome.gemBtn", 0.1f);
    EXPECT_TRUE(Ready("ItemShopGem[0].buyBtn"));
    // No coin of the interrupted flight may be left behind when the shop opens again.
    EXPECT_EQ(driver.Find("ItemShopGem[6].coinReward").ChildCount(), 0);
}

TEST_F(ShopTest, TheStarterPackIsGrantedOnceWhereverTheGameIsKilled) {
    Open("starterPackBtn");
    driver.Services().store = ServiceScript::Purchases::Cancel;
    TapAndWait("StarterPackPopup.buyBtn");
    EXPECT_FALSE(Shows("StarterPackPopup.collectBtn"));
    driver.Services().store = ServiceScript::Purchases::Accept;
    TapAndWait("StarterPackPopup.buyBtn");
    driver.Tap("StarterPackPopup.collectBtn");

    // The kill follows the tap on collect at once. The pack can still be collected after the
    // relaunch, and the totals below show that it was not paid twice.
    KillAndReturn();
    Open("shopGemBtn");
    driver.Tap("UIHome.starterPackBtn1");
    driver.Tap("StarterPackPopup.collectBtn");
    driver.Tap("PopupNotification.closeBtn");
    for (int launch = 0; launch < 2; ++launch) {
        // Asks for the buttons' own state, because one inside a closed shop would be invisible
        // anyway.
        EXPECT_FALSE(driver.Find("UIHome.starterPackBtn").IsActiveSelf());
        EXPECT_FALSE(driver.Find("UIHome.starterPackBtn1").IsActiveSelf());
        EXPECT_EQ(GameSave::PlayerGem, 500);
        EXPECT_EQ(GameSave::PlayerCoin, 7500);
        EXPECT_EQ(SpellsOwned(), 2);
        EXPECT_TRUE(GameSave::NoAds);
        KillAndReturn();
    }
}

}  // namespace
}  // namespace tusk
