/*
 * Plays real battles through the battle screen's own buttons and checks the outcome against the
 * screen's texts, the battle's books and the save. Most tests start a quiet battle so that no
 * enemy wave disturbs the figures, then tap a control, let the driver run time forward and
 * compare. The base income of one gold a second runs through many of the sums, so the waits are
 * part of the arithmetic. Two tests follow the camera instead, measuring the army's front and
 * middle against the centre and width of the view.
 */
#include <fmt/core.h>

#include "battle/battle_field.h"
#include "battle/gold_map.h"
#include "engine/draw/view.h"
#include "foundation/music_manager.h"
#include "hud/hud_test.h"

namespace tusk {
namespace {

class BattleScreenTest : public HudTest {
protected:
    // Reads the price from the live card, so it already holds the discounts that
    // Row(type).goldCost lacks. A battle has to be open.
    static int Cost(ClassType type) { return Hud().barracks->Card(type).classCost; }

    /// Where the foremost of the player's fighters stands.
    static float Front() {
        // With no fighter left this far-off value is returned as it is, so callers clamp it to the
        // field before comparing it with the view.
        float front = -1e9f;
        for (const Ref<Unit>& unit : Books().listPlayerUnit) {
            // Miners are left out because they work apart from the army and would pull the measure
            // away from it.
            if (unit->classType != Miner) front = std::max(front, unit->Position().x);
        }
        return front;
    }
    /// Where the middle of the player's fighters stands, if any are left.
    static std::optional<float> Middle() {
        std::vector<float> xs;
        for (const Ref<Unit>& unit : Books().listPlayerUnit) {
            if (unit->classType != Miner) xs.push_back(unit->Position().x);
        }
        if (xs.empty()) return std::nullopt;
        // Only the middle element needs to be in its place, so a full sort is not needed. With 20
        // fighters this is index 10, the eleventh counted from home, the upper of the two middle
        // ones.
        std::ranges::nth_element(xs, xs.begin() + std::ssize(xs) / 2);
        return xs[xs.size() / 2];
    }
    static float ViewX() { return Camera::Main()->VisibleRect().Centre().x; }
    static float ViewWidth() { return Camera::Main()->VisibleRect().Size().x; }

    void Scroll(float notches) {
        // The wheel has no driver call here, so the event goes straight into the input, and the
        // short wait lets frames run that take it up before the caller reads the view.
        driver.Game().Get<Input>().Post(
            {.kind = InputEvent::Kind::Wheel, .position = {960, 540}, .wheel = {0, notches}});
        driver.Wait(0.1f);
    }
};

TEST_F(BattleScreenTest, NothingHappensUntilTheStartButton) {
    // Without a charge to spend, the unchanged count checked below would prove nothing about the
    // tap on the spell.
    GameSave::Spell(SpellType::SkeletonBoss).Charges = 1;
    Open(5);
    Tap("UiInGameManager.changeAttackBtn");
    Tap("UiInGameManager.spellBoardBtn");
    Tap("SpellButton[11]");
    driver.Wait(3);
    // Three seconds of a running battle would have brought 3 gold, so zero shows that income has
    // not begun either.
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Books().listPlayerUnit.empty());
    EXPECT_EQ(GameSave::Spell(SpellType::SkeletonBoss).Charges, 1);
    EXPECT_FALSE(Shows("UiInGameManager.adsBonusBtn"));

    Tap("UiInGameManager.startBtn");
    EXPECT_EQ(Says("UiInGameManager.goldTxt"), "500");
    EXPECT_EQ(Fielded(Miner), 2);
    // The two starting Miners do not count towards the army, so the figure still begins at 0.
    EXPECT_EQ(Says("UiInGameManager.aliveUnitTxt"), "0/50");
    EXPECT_EQ(Manager().status, Status::Defender);
}

TEST_F(BattleScreenTest, TheLevelDecidesWhichCardsShow) {
    // Pairs of a level and its number of cards. Levels 2 and 3 share a count, and level 60 shows
    // the same 6 as level 5, so the row neither grows with every level nor goes on past six.
    for (const auto& [level, cards] : {std::pair{1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 6}, {60, 6}}) {
        StartQuietBattle(level);
        EXPECT_EQ(std::ssize(driver.Game().FindAll<ClassButton>()), cards) << "level " << level;
    }
}

TEST_F(BattleScreenTest, AQueueIsPaidAtOnceAndTrainedInTurn) {
    StartQuietBattle();
    // Enough for exactly two: the first tap and one of the next two are paid for, and the last is
    // refused.
    SetGold(2 * Cost(Warrior));
    Tap("ClassButton[1]");
    // One order alone shows no figure. From two on, the figure includes the one in training, hence
    // "2" below and not "1".
    EXPECT_EQ(Says("ClassButton[1].countOderSpawnTxt"), "");
    EXPECT_EQ(driver.Find("ClassButton[1].costTxt").Get<Text>()->color, kWhite);
    Tap("ClassButton[1]", 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Says("ClassButton[1].countOderSpawnTxt"), "2");
    // The price turns to the alarm colour once the gold no longer covers another Warrior. After
    // the first tap it was still white, as one more could be paid for.
    EXPECT_EQ(driver.Find("ClassButton[1].costTxt").Get<Text>()->color, kAlarmColor);
    EXPECT_EQ(Use<Mixer>().TimesPlayed("sfx/train"), 1);

    // Turning to the spells in the middle of the queue must not hold up the training.
    Tap("UiInGameManager.spellBoardBtn");
    driver.Wait(Row(Warrior).timeSpawn);
    EXPECT_EQ(Fielded(Warrior), 1);
    // One training time brought one Warrior, so the two are not trained side by side. Three more
    // leave ample room for the second, and for a third that must not come because it was never
    // paid for.
    driver.Wait(3 * Row(Warrior).timeSpawn);
    EXPECT_EQ(Fielded(Warrior), 2);
    EXPECT_EQ(Says("UiInGameManager.aliveUnitTxt"), "2/50");
}

TEST_F(BattleScreenTest, TheCapRefundsTheQueueAndRefusesMore) {
    StartQuietBattle();
    // Calls the Miners home, so that apart from the refund only the base income moves the gold.
    Tap("UiInGameManager.changeGoHomeBtn");
    // Set by hand to one short of the cap, so that the first Giant fills it without dozens of
    // units having to be fielded.
    Books().totalSpawnValuePlayer = kArmyCap - 1;
    SetGold(3 * Cost(Giant));
    Tap("ClassButton[5]", 3);
    // Stops just before the first Giant is due, so that the gold read next does not yet hold the
    // refund.
    driver.Wait(Row(Giant).timeSpawn - 0.2f);
    const int before = Gold();
    driver.Until("the first Giant", [] { return Fielded(Giant) > 0; });
    // Three Giants were paid for and one was trained, so the price of two comes back in full. The
    // tolerance of 1 allows for a second's income falling in between.
    EXPECT_NEAR(Gold() - before, 2 * Cost(Giant), 1);
    EXPECT_FALSE(Shows("ClassButton[5].sliderCountdown"));

    const Text& counter = *driver.Find("UiInGameManager.aliveUnitTxt").Get<Text>();
    // The counter has to be white before the tap, or the alarm colour after it would not show that
    // the refusal caused it.
    driver.Wait(0.6f);
    EXPECT_EQ(counter.color, kWhite);
    Tap("ClassButton[1]");
    EXPECT_EQ(counter.color, kAlarmColor);
    EXPECT_EQ(Hud().barracks->Card(Warrior).Queued(), 0);
}

TEST_F(BattleScreenTest, AMinerIsRefusedOnlyWhenNoSlotIsFree) {
    StartQuietBattle();
    const ClassButton& card = Hud().barracks->Card(Miner);
    while (Fielded(Miner) < 19) PlacePlayerUnit(Miner, Recruit::Starting);
    driver.Wait(1);
    Tap("ClassButton[0]");
    EXPECT_EQ(card.ordered, 1);
    driver.Wait(Row(Miner).timeSpawn + 1);
    Tap("ClassButton[0]");
    EXPECT_EQ(card.ordered, 1);

    for (const Army army : {Army::Player, Army::Enemy}) {
        // std::exchange leaves the manager an empty list and hands the old one to the loop, so
        // closing a mine cannot disturb the list being walked. With the mines of both armies gone,
        // no slot is left for a Miner.
        for (const Ref<GoldMap>& mine : std::exchange(Manager().MinesOf(army), {})) mine->Close();
    }
    Tap("ClassButton[0]");
    EXPECT_EQ(card.ordered, 1);
}

TEST_F(BattleScreenTest, TalentsAndTechnologyCutCostsAndGrantUnitsAndIncome) {
    for (const ClassType type : kUpgradableClasses)
        GameSave::Class(type).UpgradeEquipped.Set({0, 1, 2, 3, 4});
    // Has to come after the loop above, which writes the upgrades that are loaded here, and before
    // the battle that is to use them.
    Books().LoadUpgradeEquippedData();
    GameSave::Tech(TechType::CrystalCost) = 5;
    GameSave::Tech(TechType::CrystalBonus) = 5;
    StartQuietBattle();

    const float discount = Books().ReduceGoldCostFromCharacterUpgrade(Warrior) +
                           Manager().technologyData.Bonus(TechType::CrystalCost);
    // The card shows whole gold, so it may lie up to half a coin from the exact price: 84.5 may
    // show as 84 or 85. The extra 0.01 absorbs float error.
    EXPECT_NEAR(Cost(Warrior), Row(Warrior).goldCost * (1 - discount), 0.51);
    EXPECT_EQ(Fielded(Miner), 2 + Books().BonusStartUnitFromCharacterUpgrade(Miner));
    EXPECT_EQ(Fielded(Warrior), Books().BonusStartUnitFromCharacterUpgrade(Warrior));
    // Keeps the line above from passing with zero on both sides.
    EXPECT_GT(Fielded(Warrior), 0);
    EXPECT_EQ(Fielded(Mage), 0);
    driver.Wait(1.1f);
    // 1.1 seconds hold one payment of income: 501 is the 500 that a battle starts with and the
    // base 1, and both bonuses come on top once.
    EXPECT_EQ(Gold(), 501 + Books().BonusGoldFromCharacterUpgrade() +
                          Manager().technologyData.Bonus(TechType::CrystalBonus));
}

TEST_F(BattleScreenTest, OnlyTheOrderInForceIsDisabled) {
    // A battle begins under Defend, whose button is then disabled, so Defend comes last, when
    // another order has made it ready to be tapped again.
    const std::array<std::pair<std::string, Status>, 3> orders{
        {{"UiInGameManager.changeAttackBtn", Status::Attack},
         {"UiInGameManager.changeGoHomeBtn", Status::GoHome},
         {"UiInGameManager.changeDefendBtn", Status::Defender}}};
    StartQuietBattle();
    for (const auto& [button, status] : orders) {
        Tap(button);
        EXPECT_EQ(Manager().status, status);
        for (const auto& other : orders) EXPECT_EQ(CanTap(other.first), other.first != button);
    }
}

// A drag or the wheel takes the view back until the next order, which sends it after the army again.
TEST_F(BattleScreenTest, AfterEachOrderTheViewFollowsTheArmyUntilTheFieldIsMoved) {
    StartQuietBattle();
    for (int i = 0; i < 6; ++i) PlacePlayerUnit(Warrior, Recruit::Bonus);
    driver.Wait(1);
    // The view starts as far towards home as it goes, and goes as far the other way.
    const float reach = -ViewX();
    // The view stops at the ends of the field even when the army goes further. With a reach of 12,
    // a front at 15 is expected at 12, and the -1e9 of an empty army at -12.
    const auto nearTheFront = [reach] { return std::clamp(Front(), -reach, reach); };
    // Dragging leftwards pulls the field left under the finger, which moves the view towards the
    // enemy's end.
    const std::function<void()> drag = [this] { driver.Drag({1800, 500}, {-1600, 0}); };
    const std::function<void()> scroll = [this] { Scroll(-20); };
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"UiInGameManager.changeAttackBtn", drag},
        {"UiInGameManager.changeDefendBtn", scroll},
        {"UiInGameManager.changeGoHomeBtn", drag},
    };
    for (const auto& [order, takeTheView] : steps) {
        SCOPED_TRACE(order);
        Tap(order);
        driver.Wait(8);
        // The view trails a moving army, so a tenth of its width is allowed between its centre and
        // the front.
        EXPECT_NEAR(ViewX(), nearTheFront(), ViewWidth() / 10);

        takeTheView();
        driver.Wait(1);
        const float put = ViewX();
        driver.Wait(3);
        EXPECT_NEAR(ViewX(), put, 0.1f);
        // Staying put proves something only if the army is elsewhere, so the front must be more
        // than a quarter of a view away.
        EXPECT_GT(std::abs(Front() - put), ViewWidth() / 4);
    }

    // The fallen tower holds the view, whatever order comes after.
    Tap("UiInGameManager.changeAttackBtn");
    driver.Wait(2);
    Topple(Army::Enemy);
    // Gives the camera a few frames to turn to the tower before its focus is noted.
    driver.Wait(0.1f);
    const float fall = FieldView().Focus();
    Tap("UiInGameManager.changeDefendBtn");
    driver.Until("the victory", [this] { return Shows("UiInGameManager.winPopup"); });
    // Compared exactly and without a tolerance: the Defend order given during the fall must not
    // move the focus at all.
    EXPECT_EQ(FieldView().Focus(), fall);
    EXPECT_TRUE(Camera::Main()->VisibleRect().Contains(Manager().statueEnemy->Position()));
}

// The view keeps to the body of the army rather than to one unit: a fall at the front leaves it where it
// is, and on the way home it stays with the many rather than the last one out. Real battles at double
// speed, where the view lags the most, each read every frame.
TEST_F(BattleScreenTest, UnderEachOrderTheViewKeepsToTheBodyOfTheArmy) {
    // Each order with the seconds for which it is watched. They run one after the other in the
    // same battle, so each begins from wherever the last one left the army and the view.
    const std::pair<std::string, float> orders[] = {{"UiInGameManager.changeAttackBtn", 12},
                                                    {"UiInGameManager.changeGoHomeBtn", 8},
                                                    {"UiInGameManager.changeDefendBtn", 6}};
    // Levels, and how long the army waits at home for the enemy's first waves. In none of them is the
    // army beaten back under Attack.
    for (const auto& [level, wait] : {std::pair{3, 30.f}, {6, 40.f}, {6, 20.f}}) {
        SCOPED_TRACE(fmt::format("level {}, after {} s", level, wait));
        Open(level);
        // Read before the start, while the view still rests at the home end.
        const float reach = -ViewX();
        Tap("UiInGameManager.startBtn");
        Tap("UiInGameManager.timeSpeedGame");
        for (const auto& [type, count] : {std::pair{Warrior, 5}, {Ranger, 12}, {Knight, 3}}) {
            for (int i = 0; i < count; ++i) PlacePlayerUnit(type, Recruit::Bonus);
        }
        driver.Wait(wait);

        for (const auto& [order, seconds] : orders) {
            SCOPED_TRACE(order);
            int framesWithTheMiddleUnseen = 0;
            // Under Attack the view may turn back from the farthest it has gone only for a middle that
            // would otherwise come nearer than a sixth of the view to its edge.
            float farthest = -reach, worstTurn = 0;
            driver.onFrame = [&] {
                // With no fighter left there is no middle to keep in view, so the frame is not
                // judged.
                if (!Middle()) return;
                // A unit in shelter is past the end of the field, where the view cannot follow.
                const float middle = std::clamp(*Middle(), -reach, reach);
                // More than half a width from the centre is off the screen.
                if (std::abs(middle - ViewX()) > ViewWidth() / 2) ++framesWithTheMiddleUnseen;
                if (Manager().status != Status::Attack) return;
                farthest = std::max(farthest, ViewX());
                // A middle less than 0.3 of a width behind the farthest centre would still be well
                // in view from there, so turning back is not excused. With a view 30 wide and a
                // farthest centre of 10, the limit is 1: for a middle at 5, a view that has slid
                // back to 9 is a turn of 1 and fails.
                if (middle > farthest - ViewWidth() * 0.3f) {
                    worstTurn = std::max(worstTurn, farthest - ViewX());
                }
            };
            Tap(order);
            driver.Wait(seconds);
            // The callback holds references to variables of this pass, so it has to be taken off
            // before they go out of scope.
            driver.onFrame = {};
            EXPECT_EQ(framesWithTheMiddleUnseen, 0);
            EXPECT_LT(worstTurn, 0.5f);  // Some 9 pixels in a window 1280 wide.
        }
    }
}

TEST_F(BattleScreenTest, IncomeFollowsTheSpeedThroughAPause) {
    StartQuietBattle();
    Tap("UiInGameManager.changeGoHomeBtn");
    // The driver waits in real seconds, not in those of the game, which is why the same 4 seconds
    // bring 4, 8 or 0 gold by the speed in force.
    const auto incomeOver = [this](float seconds) {
        const int before = Gold();
        driver.Wait(seconds);
        return Gold() - before;
    };
    EXPECT_EQ(incomeOver(4), 4);
    Tap("UiInGameManager.timeSpeedGame");
    EXPECT_EQ(incomeOver(4), 8);
    Tap("UiInGameManager.pauseBtn");
    EXPECT_EQ(incomeOver(4), 0);
    // Muting the music must leave the volume of the sounds as it was.
    Tap("UIPauseGame.toggleMusic");
    EXPECT_EQ(MusicManager::Instance().MusicVolume(), 0);
    EXPECT_EQ(MusicManager::Instance().SoundVolume(), 1);
    Tap("UIPauseGame.resumeBtn");
    // Resuming brings back the double speed chosen before the pause, not the normal one.
    EXPECT_EQ(incomeOver(4), 8);
}

TEST_F(BattleScreenTest, TheAdBonusGoesByBandAndComesOnce) {
    struct Case {
        int level;
        ClassType unit;
        int units, gold;
    };
    // Levels 10 and 11 stand on either side of the first border, 40 still has an offer, and 41
    // below has none.
    for (const Case& band : {Case{10, Warrior, 10, 1000}, Case{11, Ranger, 5, 1500},
                             Case{30, Knight, 5, 2000}, Case{40, Mage, 3, 2500}}) {
        SCOPED_TRACE(band.level);
        StartQuietBattle(band.level);
        // The army is made to look full, so the bonus units have to come in spite of the cap.
        Books().totalSpawnValuePlayer = kArmyCap;
        EXPECT_EQ(Says("UiInGameManager.txtAgentAdsBonus"), "+" + std::to_string(band.units));
        // Tapped twice to show that a second tap does not grant the bonus again.
        Tap("UiInGameManager.adsBonusBtn", 2);
        driver.Wait(3);
        EXPECT_EQ(Fielded(band.unit), band.units);
        // 503 is the starting 500 and 3 seconds of income, so level 10 should end near 1503. The
        // taps take time too, hence the tolerance.
        EXPECT_NEAR(Gold(), 503 + band.gold, 1);
        EXPECT_FALSE(Shows("UiInGameManager.adsBonusBtn"));
    }
    StartQuietBattle(41);
    EXPECT_FALSE(Shows("UiInGameManager.adsBonusBtn"));
}

TEST_F(BattleScreenTest, ASkippedAdGrantsNothingAndKeepsTheOffer) {
    StartQuietBattle();
    driver.Services().ads = ServiceScript::Ads::Skip;
    Tap("UiInGameManager.adsBonusBtn");
    driver.Wait(1.2f);
    EXPECT_TRUE(Shows("UiInGameManager.internetPopup"));
    EXPECT_EQ(Fielded(Warrior), 0);
    // The notice goes away by itself, and the offer can be taken up again afterwards.
    driver.Wait(3);
    EXPECT_FALSE(Shows("UiInGameManager.internetPopup"));
    EXPECT_TRUE(CanTap("UiInGameManager.adsBonusBtn"));
}

TEST_F(BattleScreenTest, AnAuraLightsItsIconAndExplainsItselfWhileHeld) {
    StartQuietBattle();
    const ClassBuff& aura = *Manager().classBuffData.GetClassBuffByType(Giant);
    while (Fielded(Giant) < aura.activation) PlacePlayerUnit(Giant, Recruit::Bonus);
    driver.Wait(0.1f);
    // Pressed and not released, because the explanation stays up only while the icon is held.
    driver.Press(driver.Reach(driver.Find("UiInGameManager.listBuffBtn[5]")));
    EXPECT_EQ(Says("UiSpellManager.descriptionSpellPopup"), aura.description);
    // The popup opens beside an icon and must not run off the left edge of the screen.
    EXPECT_GE(ScreenRect(driver.Find("UiSpellManager.descriptionSpellPopup")).min.x, 0);

    // The Giant dies under the finger: the army falls one short of the activation count, and the
    // icon and its explanation must both go.
    Books().listPlayerUnit.back()->TakeDame(1e9f);
    driver.Release();
    EXPECT_FALSE(Shows("UiInGameManager.listBuffBtn[5]"));
    EXPECT_FALSE(Shows("UiSpellManager.descriptionSpellPopup"));
}

TEST_F(BattleScreenTest, AnEnemyBossIsAnnouncedForFiveSecondsOfPlay) {
    StartQuietBattle();
    EnemyAIController::Instance().CreateEnemy(SkeletonBoss);
    driver.Wait(0.1f);
    EXPECT_TRUE(Shows("UiInGameManager.warningPopup"));

    Tap("UiInGameManager.pauseBtn");
    driver.Wait(6);
    EXPECT_TRUE(Shows("UiInGameManager.warningPopup")) << "a pause holds it";
    Tap("UIPauseGame.resumeBtn");
    // With the 0.1 before the pause this makes 4.7 seconds of play, so the warning still shows.
    // The next 0.5 makes 5.2 and ends it. The 6 paused seconds do not count.
    driver.Wait(4.6f);
    EXPECT_TRUE(Shows("UiInGameManager.warningPopup"));
    driver.Wait(0.5f);
    EXPECT_FALSE(Shows("UiInGameManager.warningPopup"));

    EnemyAIController::Instance().CreateEnemy(Giant);
    driver.Wait(0.1f);
    EXPECT_FALSE(Shows("UiInGameManager.warningPopup")) << "only a boss is announced";
}

TEST_F(BattleScreenTest, TheDevelopmentKeysNeedTheirSwitch) {
    StartQuietBattle();
    // The counts add up over both passes, so the pass with the switch off has to come first, when
    // anything above 0 could only be its own doing.
    for (const bool dev : {false, true}) {
        Use<Input>().devMode = dev;
        for (const char* key : {"R", "S", "M", "Space"}) driver.Key(key);
        for (const ClassType boss : {RangerBoss, SkeletonBoss, MageBoss})
            EXPECT_EQ(Fielded(boss), dev ? 1 : 0);
        EXPECT_EQ(GameSave::Spell(SpellType::BonusGold).Charges, dev ? 1 : 0);
    }
}

}  // namespace
}  // namespace tusk
