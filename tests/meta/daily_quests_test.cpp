/*
 * Follows the daily quests from deeds to counters, from full counters to gifts, and from claimed
 * gifts to the chest. Two tests plant their own list as saved text before a launch, while the
 * others play with the list the game makes for the day. Relaunching between steps shows that
 * progress, claims and the used bonus live in the save and not just in memory. The panel does not
 * survive a relaunch, so OpenPanel has to follow each one before a row is tapped or read.
 */
#include "meta/menu_test.h"

namespace tusk {
namespace {

class DailyQuestsTest : public MenuTest {
protected:
    // Takes the quest's own number, which starts at 1, while the rows of the panel start at 0. The
    // quest must be in the list, as the result of Find is used unchecked.
    static int Progress(int quest) { return Quests().Find(quest)->dailymission[0].currentCoutMission; }

    void OpenPanel() { TapAndWait("BgStartGame.DailyQuest"); }

    void Claim(const std::string& button) {
        TapAndWait(button);
        // Puts the reward away so that the next tap reaches the panel.
        TapAnywhere();
    }
};

TEST_F(DailyQuestsTest, EachCountsOnlyItsOwnDeedsUpToItsGoal) {
    // The date is the fixture's own day, so the launch keeps the planted list instead of making a
    // new one. The two keys differ only in case and are separate entries.
    driver.Save().Set("KEY_dailyQuest", DateTime(2026, 3, 1).ToSavedText());
    driver.Save().Set("KEY_DailyQuest", "1");
    driver.Save().Set("listMission", R"({"list":[
        {"numberMission":1,"gifts":[{}],"dailymission":[{"kill":true,"classtype":2,"coutMax":5,"currentCoutMission":4}]},
        {"numberMission":2,"gifts":[{}],"dailymission":[{"buyGem":true,"coutMax":50,"currentCoutMission":40}]},
        {"numberMission":3,"gifts":[{}],"dailymission":[{"Spell":true,"useSpell":2,"coutMax":9}]},
        {"numberMission":4,"gifts":[{}],"dailymission":[{"Create":true,"classtype":3,"coutMax":9}]}]})");
    GoHome();
    // The second round tells a full counter from an open one. The kills go from 4 to 5 and stop.
    // The gems go from 40 to 70, past the goal of 50, because an amount is added whole, and then
    // the next 30 are ignored.
    for (int twice = 0; twice < 2; ++twice) {
        for (const ClassType type : {ClassType::Warrior, ClassType::Ranger}) Quests().upmissionkill(type);
        for (const SpellType spell : {SpellType::RainArrow, SpellType::BonusGold})
            Quests().upmissionSpell(spell);
        Quests().upmissionCreate(ClassType::Warrior);
        Quests().upmissionBuyGem(30);
    }
    KillAndReturn();
    EXPECT_EQ((std::array{Progress(1), Progress(2), Progress(3), Progress(4)}), (std::array{5, 70, 2, 0}));
}

TEST_F(DailyQuestsTest, AGiftIsPaidOnceAndOnceMoreForAnAdWhateverKillsComeBetween) {
    GoHome();
    EXPECT_TRUE(Shows("BgStartGame.NotificationDailyQuest"));
    OpenPanel();
    EXPECT_EQ(Reads("UidailyQuest.progess"), "0/6");
    EXPECT_EQ(Reads("QuestMission[0].textnumberMission"), "Mission 1: Visit your castle (1 /1)");
    Claim("QuestMission[0].Claim");
    EXPECT_EQ(GameSave::PlayerCoin, 300);
    EXPECT_EQ(Reads("UidailyQuest.progess"), "1/8");
    EXPECT_FALSE(driver.Find("QuestMission[7].Claim").IsActiveSelf()) << "the second row of the same quest";

    KillAndReturn();
    OpenPanel();
    EXPECT_FALSE(Shows("QuestMission[0].Claim"));
    Claim("QuestMission[0].ClaimAds");
    // The ad pays the same 300 again, after a relaunch that had to remember the first claim
    // without losing the bonus.
    EXPECT_EQ(GameSave::PlayerCoin, 600);
    EXPECT_EQ(Progress(7), 1) << "the ad counts for its own quest";

    KillAndReturn();
    EXPECT_FALSE(Shows("BgStartGame.NotificationDailyQuest"));
    OpenPanel();
    EXPECT_TRUE(Shows("QuestMission[0].done"));
    EXPECT_FALSE(Shows("QuestMission[0].ClaimAds"));
}

TEST_F(DailyQuestsTest, ASkippedAdUsesUpTheBonus) {
    GoHome();
    OpenPanel();
    Claim("QuestMission[0].Claim");
    driver.Services().ads = ServiceScript::Ads::Skip;
    TapAndWait("QuestMission[0].ClaimAds");
    KillAndReturn();
    OpenPanel();
    EXPECT_FALSE(Shows("QuestMission[0].ClaimAds"));
    // Still the 300 of the plain claim: the bonus is spent when the ad is asked for, and a skipped
    // ad pays nothing.
    EXPECT_EQ(GameSave::PlayerCoin, 300);
}

TEST_F(DailyQuestsTest, TheSixthClaimArmsTheChestWhichComesBackOnlyWithTheNextList) {
    GoHome();
    // Stands in for five earlier claims, and is set before the panel opens; the claim below makes
    // it six.
    GameSave::QuestDone = 5;
    OpenPanel();
    EXPECT_FALSE(Ready("UidailyQuest.chest"));
    Claim("QuestMission[0].Claim");
    TapAndWait("UidailyQuest.chest");
    EXPECT_EQ(Reads("RewardDailyQuest.gemtxt"), "250");
    EXPECT_FALSE(Shows("RewardDailyQuest.Coin"));

    KillAndReturn();  // The day's login gift is still unclaimed, which must not matter.
    OpenPanel();
    EXPECT_TRUE(Shows("UidailyQuest.chestOpen"));
    EXPECT_FALSE(Shows("UidailyQuest.chest"));
    EXPECT_EQ(GameSave::PlayerGem, 250);

    // A new date brings a new list, and with it an empty count, a closed chest and an unclaimed
    // first quest.
    KillAndReturn(DateTime(2026, 3, 2, 9));
    OpenPanel();
    EXPECT_EQ(Reads("UidailyQuest.progess"), "0/6");
    EXPECT_TRUE(Shows("UidailyQuest.chest"));
    EXPECT_TRUE(Ready("QuestMission[0].Claim"));
}

TEST_F(DailyQuestsTest, AnUnreadableListIsMadeAnewWithAWarning) {
    // This launch leaves an ordinary save for today, which the loop then spoils one text at a
    // time.
    driver.Game();
    // In turn: broken JSON, a wrong outer type, an entry lacking its missions, an entry that is no
    // object, a spell number out of range, an amount too large for a 32-bit int, and text in place
    // of a flag.
    for (const char* text : {"{oops", "[]", R"({"list":[{"gifts":[]}]})", R"({"list":[3]})",
                             R"({"list":[{"gifts":[{"spell":99}],"dailymission":[{}]}]})",
                             R"({"list":[{"gifts":[{"Coin":99999999999}],"dailymission":[{}]}]})",
                             R"({"list":[{"gifts":[{"Claim":"yes"}],"dailymission":[{}]}]})"}) {
        driver.Kill();
        driver.Save().Set("listMission", text);
        // Opened between the kill and the launch, so it counts the messages of this one launch.
        const LogCapture log;
        driver.Game();
        EXPECT_EQ(Quests()._mission.size(), 7) << text;
        EXPECT_EQ(log.warnings.size(), 1) << text;
        EXPECT_TRUE(log.errors.empty()) << text;
    }
}

}  // namespace
}  // namespace tusk
