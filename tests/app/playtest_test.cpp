// The playtest language, whose answers other people's scripts rely on.
#include <gmock/gmock.h>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "hud/battle_hud.h"
#include "platform/preferences.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::HasSubstr;

// Drives the game through command strings, as a script would, and checks the JSON answers.
class PlaytestTest : public testing::Test {
protected:
    /// The answer to the last of the commands, which must all succeed.
    std::string Play(std::initializer_list<const char*> commands) {
        std::string last;
        for (const char* command : commands) {
            // EXPECT, since a fatal assertion cannot stand in a function that returns a value: a
            // failed command is reported with its text and the rest still run.
            const Answer answer = RunCommand(driver, command);
            EXPECT_TRUE(answer.ok) << command << ": " << answer.json;
            last = answer.json;
        }
        return last;
    }

    // Members are destroyed in reverse order, so the driver goes before the folder that holds its
    // save, and the log capture outlasts both.
    LogCapture log;
    TempFolder folder;
    Driver driver{TestContent(), {.saveFolder = folder.path, .size = {1280, 720}, .dev = true}};
};

TEST_F(PlaytestTest, AValueIsSavedInTheKindThatTheGameReads) {
    // A key that was never set answers null. True comes back as the integer 1, and an array as
    // text without its spaces.
    EXPECT_EQ(Play({"get KEY_COIN"}), R"({"ok":true,"value":null})");
    EXPECT_EQ(Play({"set KEY_NOADS true", "get KEY_NOADS"}), R"({"ok":true,"value":1})");
    EXPECT_EQ(Play({"set ids [1, 2]", "get ids"}), R"({"ok":true,"value":"[1,2]"})");
    EXPECT_EQ(Play({"set share 0.1", "get share"}), R"({"ok":true,"value":0.1})");
    // Records are compared by content, so the order of their keys does not matter, and an absent
    // key equals null.
    Play({R"(set record {"a": 1, "b": 2})", R"(expect record {"b": 2, "a": 1})", "expect absent null"});
    Play({"set MUSIC_KEY -80", "until screen Home", "kill", "expect MUSIC_KEY -80"});
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneSaysWhyAndTheGameGoesOn) {
    Play({"until screen Home"});
    // Each reason is a fragment of the answer. 3000000000 is above 2147483647, the largest 32-bit
    // integer, and February 2026 has 28 days.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command named"},
        {"wait", "missing"},
        {"wait nan", "expected a number"},
        {"wait 1 2", "unexpected"},
        {"set KEY_COIN 3000000000", "too large"},
        {"set KEY_COIN 1e40", "too large"},
        {"expect KEY_LEVEL 9", "not 9"},
        {"clock 2026-02-30T12:00:00", "expected a date"},
        {"look Nobody", "no component type"},
        {"look UISetting.nothing", "no field"},
        {"look UISetting[7]", "there is no"},
        {"tap UISetting.okBtn", "hidden"},
        {"until screen Game", "in vain"},
        {"expect-actor Warrior speed 1", "maxHp, attack, hp or under"},
        {"expect-actor Warrior maxHp 1", "no Warrior"}};
    for (const auto& [command, reason] : cases) {
        const Answer answer = RunCommand(driver, command);
        // A refusal must not be fatal either: the same driver goes on to serve the next case.
        EXPECT_FALSE(answer.ok || answer.fatal) << command;
        EXPECT_THAT(answer.json, HasSubstr(reason)) << command;
    }
}

TEST_F(PlaytestTest, APopupCoversWhatIsBehindItUntilItIsClosed) {
    Play({"until screen Home"});
    driver.Find("UISetting").SetActive(true);
    // RunCommand is called directly because this tap has to fail, which Play would report as an
    // error.
    EXPECT_THAT(RunCommand(driver, "tap UIHome.mapBtn").json, HasSubstr("is covered by"));
    Play({"press UISetting.okBtn", "release"});
    EXPECT_THAT(Play({"look UISetting.okBtn"}), HasSubstr(R"("visible":false,"interactable":false)"));
}

TEST_F(PlaytestTest, AWaitForATextOnATargetLooksNowhereElse) {
    Play({"until screen Home", "until text BATTLE", "until shows UIHome.mapBtn BATTLE",
          "until shows UIHome BATTLE"});
    // The button is visible, so the wait below can fail only for its text, although BATTLE stands
    // elsewhere on the screen.
    EXPECT_THAT(Play({"look UIHome.settingBtn"}), HasSubstr(R"("visible":true)"));
    const Answer elsewhere = RunCommand(driver, "until shows UIHome.settingBtn BATTLE");
    EXPECT_THAT(elsewhere.json, HasSubstr(R"(in vain for UIHome.settingBtn to show \"BATTLE\")"));
}

TEST_F(PlaytestTest, AnActorIsCheckedForItsHealthAndTheSpellsOnIt) {
    Play({"until screen Home"});
    SeedLevel(driver.Save(), 5);
    GameManager::Instance().dataInGame->currentLevelPlaying = 5;
    BattleHud::LeaveFor("Game");
    Play({"until ready UiInGameManager.startBtn", "tap UiInGameManager.startBtn"});
    EnemyAIController::Instance().StandDown();
    PlacePlayerUnit(ClassType::Warrior, Recruit::Bonus);
    Unit& enemy = *EnemyAIController::Instance().CreateEnemy(ClassType::Warrior);
    // Written directly, so that the expected 50 does not depend on the stats table.
    enemy.characterStats->currentHp = 50;
    enemy.SetFrozen(true);

    Play({"expect-actor enemy Warrior hp 50", "expect-actor enemy Warrior under FreezeEnemy"});
    // Both armies have a Warrior and only the enemy's is frozen, so the first case shows that
    // leaving out "enemy" asks about the player's.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-actor Warrior under FreezeEnemy", "not under FreezeEnemy"},
        {"expect-actor enemy Warrior hp 51", "hp is 50, not 51"},
        {"expect-actor enemy Mage hp 50", "the Enemy has no Mage"}};
    for (const auto& [command, reason] : cases)
        EXPECT_THAT(RunCommand(driver, command).json, HasSubstr(reason)) << command;
}

TEST_F(PlaytestTest, AKeyMayBeWrittenInEitherCase) {
    Play({"key r"});
    EXPECT_TRUE(Use<Input>().WasKeyPressed("R"));
    Play({"key SPACE"});
    EXPECT_TRUE(Use<Input>().WasKeyPressed("Space"));
}

TEST_F(PlaytestTest, ASaveThatAnotherCopyHoldsEndsTheRun) {
    // The fixture's driver has run no command yet, so the other copy takes hold of the save first.
    const Preferences otherCopy(folder.path);
    const Answer answer = RunCommand(driver, "state");
    EXPECT_THAT(answer.json, HasSubstr("another copy"));
    // Fatal, unlike the refusals above, because the run cannot go on without its save.
    EXPECT_TRUE(answer.fatal);
}

}  // namespace
}  // namespace tusk
