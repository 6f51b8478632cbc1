/*
 * Works the class upgrade screen, where coins buy levels, levels bring slots and talents, and gems
 * buy a talent or the third slot early. Most checks concern the HomeBase class and compare the
 * screen with its live save entry. ClassProgress is asked directly where the screen has already
 * withdrawn an offer, or where a promised health value is needed. One test follows the bought
 * upgrades into a battle, and another measures the layout at several screen sizes.
 */
#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/draw/graphic.h"
#include "menu_test.h"
#include "meta/upgrade/class_progress.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class UpgradeTest : public MenuTest {
protected:
    void Tap(const std::string& field) { driver.Tap("UICharacterUpgrade." + field); }
    std::string Text(const std::string& field) { return Reads("UICharacterUpgrade." + field); }
    bool IsFilled(int slot) { return Shows("UpgradeSlot[" + std::to_string(slot) + "].iconPlate"); }

    // Cost of going from this level to the next. It grows in a straight line, so the steps from
    // level 1 to 4 cost 1 + 2 + 3 = 6 times the delta.
    static int Price(int level) {
        return GameManager::Instance().characterBonusData.deltaCostUpgrade * level;
    }

    // A reference, not a copy: each read sees the levels, slots and talents as the last tap left
    // them.
    const GameSave::ClassSave& tower = GameSave::Class(ClassType::HomeBase);
};

TEST_F(UpgradeTest, AFreshOrDamagedSaveHasNothingEquippedAndTheLaterClassesLocked) {
    Set("KEY_LEVEL", 2);
    // Neither 99 nor -1 is a talent, whose numbers run from 0 to 4, and the next text is not even
    // JSON. Both must load as an empty list and leave the screen working.
    Set("KEY_HOMEBASE_UPGRADE_EQUIPPED", "[99,-1]");
    Set("KEY_HOMEBASE_UPGRADE_UNLOCKED", "{oops");
    Open("upgradeCharacterBtn");
    EXPECT_EQ(Text("countUpgradeItemEquippedTxt"), "TALENTS: 0/5");
    EXPECT_EQ(driver.Save().GetString("KEY_GIANT_UPGRADE_UNLOCKED"), "[]");
    EXPECT_TRUE(Ready("UICharacterUpgrade.archerBtn"));
    for (const std::string off : {"knightBtn", "upgradeLevelBtn", "unlockByGemBtn", "equipBtn"}) {
        EXPECT_FALSE(Ready("UICharacterUpgrade." + off)) << off;
    }
    Tap("unlockSlotByGemBtn");
    EXPECT_FALSE(tower.UnlockedSlot);
}

TEST_F(UpgradeTest, LevelsBringSlotsAndTalentsUpToTheLast) {
    Set("KEY_COIN", 10'000'000);
    Open("upgradeCharacterBtn");
    int spent = 0;
    for (int level = 1; level < kMaxClassLevel; ++level) {
        // The two comparisons add up as 0 or 1 each: no slot below level 5, one from 5 to 19, two
        // from 20. The check runs before the tap, so it sees the slots of the level in the loop.
        ASSERT_EQ(tower.TotalSlots, (level >= 5) + (level >= 20)) << level;
        spent += Price(level);
        Tap("upgradeLevelBtn");
    }
    // One tap beyond the last level; the coins shown must still equal the start less the summed
    // prices.
    Tap("upgradeLevelBtn");
    EXPECT_EQ(tower.Level, kMaxClassLevel);
    EXPECT_EQ(Text("coinTxt"), std::to_string(10'000'000 - spent));
    EXPECT_EQ(Text("coinCostTxt"), "MAX LEVEL");
    EXPECT_THAT(Text("mainHpTxt"), EndsWith(" + 0"));
    EXPECT_THAT(tower.UpgradeUnlocked.Get(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(UpgradeTest, WhatIsOwnedIsNeitherSoldNorListedAgain) {
    Set("KEY_COIN", 100'000);
    Set("KEY_GEM", 100'000);
    Set("KEY_HOMEBASE_LEVEL", 4);
    Open("upgradeCharacterBtn");
    const ClassProgress progress(ClassType::HomeBase);
    EXPECT_TRUE(Ready("UICharacterUpgrade.unlockByGemBtn"));
    // Reaching level 5 grants talent 0, which was on offer for gems a moment before, so that offer
    // has to vanish.
    Tap("upgradeLevelBtn");
    EXPECT_FALSE(Shows("UICharacterUpgrade.unlockByGemBtn"));
    Tap("unlockConditionBtn");
    Tap("upgradeItems[4]");
    Tap("unlockConditionBtn");
    Tap("unlockByGemBtn");
    Tap("unlockSlotByGemBtn");
    EXPECT_FALSE(Shows("UICharacterUpgrade.unlockSlotByGemBtn"));
    // The buttons are gone, so the same purchases are tried underneath the screen. Both must be
    // refused without taking gems, which the balance below confirms.
    EXPECT_FALSE(progress.BuyTalent(progress.Talents()[4]));
    EXPECT_FALSE(progress.BuyThirdSlot(1));

    // Talent 0 came with level 5 and talent 4 was bought. Likewise one slot came with the level
    // and the other was paid for.
    EXPECT_THAT(tower.UpgradeUnlocked.Get(), ElementsAre(0, 4));
    EXPECT_EQ(tower.TotalSlots, 2);
    EXPECT_EQ(GameSave::PlayerGem,
              100'000 - progress.Talents()[4].gemCost - std::stoi(Text("costUnlockSlotTxt")));
}

TEST_F(UpgradeTest, TheOfferOfTheThirdSlotIsDrawnInsideItsFrameOnEveryScreen) {
    constexpr float kFrameDepth = 18;  // how far the card frame's band and outline reach into a slot
    Open("upgradeCharacterBtn");
    const Object& slot = driver.Find("UpgradeSlot[2]");
    Object& offer = driver.Find("UICharacterUpgrade.unlockGemTxt");
    for (const Vec2 screen : {Vec2{1920, 1080}, {1024, 768}, {2400, 1080}}) {
        Use<Display>().size = screen;
        // Gives the layout time to follow the new screen size before anything is measured.
        driver.Wait(0.1f);
        const Rect outer = ScreenRect(slot);
        // Turns the depth from the slot's own units into screen units. A slot 100 wide that is
        // drawn 50 wide has a frame of 18 * 50 / 100 = 9.
        const Vec2 frame = kFrameDepth * outer.Size() / slot.size;
        const Rect inside{outer.min + frame, outer.max - frame};
        for (const Graphic* drawn : offer.GetAllInChildren<Graphic>(Among::Active)) {
            const Rect rect = ScreenRect(drawn->GetObject());
            // Two opposite corners are enough, since both shapes are upright rectangles.
            EXPECT_TRUE(inside.Contains(rect.min) && inside.Contains(rect.max))
                << drawn->GetObject().Path() << " on " << screen.x << " x " << screen.y;
        }
    }
}

TEST_F(UpgradeTest, TalentsFillTheLowestFreeSlotAndArePackedWhenShownAgain) {
    Set("KEY_HOMEBASE_LEVEL", 20);
    Set("KEY_HOMEBASE_UPGRADE_TOTAL_SLOTS", 2);
    Set("KEY_HOMEBASE_UPGRADE_UNLOCKED", "[0,1,4]");
    Open("upgradeCharacterBtn");
    // With two slots, talent 4 goes into the first and 0 into the second, in order of tapping and
    // not of number. Talent 1 finds no room and brings up the notice.
    for (const std::string talent : {"4", "0", "1"}) {
        Tap("upgradeItems[" + talent + "]");
        Tap("equipBtn");
    }
    EXPECT_THAT(tower.UpgradeEquipped.Get(), ElementsAre(4, 0));
    EXPECT_TRUE(Shows("UICharacterUpgrade.noSlotNotice"));
    EXPECT_EQ(Text("statsDataTxt[0]"), "HP + 60%");

    Tap("upgradeSlots[0]");
    Tap("unEquipBtn");
    // Taking a talent out leaves a gap on the screen; the other one does not move up yet.
    EXPECT_TRUE(!IsFilled(0) && IsFilled(1));
    const auto statIcon = [this] {
        return driver.Find("UICharacterUpgrade.mainAtkImg").Get<Image>()->picture.Name();
    };
    // The miner uses the same text and picture for its mining value, so coming back has to restore
    // the attack icon. Showing the tower again also closes the gap, and its talent moves to the
    // first slot.
    Tap("minerBtn");
    EXPECT_THAT(Text("mainAtkTxt"), testing::StartsWith("MINE: "));
    EXPECT_EQ(statIcon(), "icons/stat/mine");
    Tap("homeBaseBtn");
    EXPECT_EQ(statIcon(), "icons/stat/attack");
    EXPECT_TRUE(IsFilled(0) && !IsFilled(1));

    Tap("backBtn");
    // Leaving the screen reports each upgradable class once, the tower with the one talent it
    // still wears.
    EXPECT_EQ(Reported(R"("CHARACTER_UPGRADE")"), kUpgradableClassCount);
    EXPECT_EQ(Reported(R"("HomeBase":"[0]")"), 1);
}

TEST_F(UpgradeTest, WhatIsBoughtChangesTheNextBattle) {
    // Starts a battle on the same map level each time and reads the tower's health there, so that
    // the two results can be compared.
    const auto towerHealthInBattle = [this] {
        Open("mapBtn");
        driver.Tap("MapLevelButton[3]");
        TapAndWait("InfoMapLevelPopup.normalPlayBtn");
        driver.UntilReady("UiInGameManager.startBtn");
        TapAndWait("UiInGameManager.startBtn");
        return GameManager::Instance().statue->characterStats->maxHp;
    };
    Set("KEY_COIN", 100'000);
    const float plain = towerHealthInBattle();

    KillAndReturn();
    Open("upgradeCharacterBtn");
    // Four upgrades lead from level 1 to 5, which brings the first slot and talent 0. The equip
    // button then works on that talent without a selection.
    for (int level = 1; level < 5; ++level) Tap("upgradeLevelBtn");
    Tap("equipBtn");
    const ClassProgress progress(ClassType::HomeBase);
    // Health at the current level, raised by the talent's share: 100 with a bonus of 0.2 would
    // promise 120.
    const float promised =
        static_cast<float>(progress.Health().current) * (1 + progress.Talents()[0].bonusHp);
    Tap("backBtn");
    // Without this, upgrades that change nothing would pass the comparison below.
    EXPECT_GT(promised, plain);
    EXPECT_NEAR(towerHealthInBattle(), promised, 2);
}

}  // namespace
}  // namespace tusk
