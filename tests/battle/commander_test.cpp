/*
 * Checks the enemy commander at level 10, and once at level 0: when its waves arrive, how the unit
 * cap holds them back, and which order it gives for the size of its army. Most tests open a field,
 * start the level and then either let time run or write the army's total directly. Thresholds and
 * times are read from the game's tables, so the tests follow a change of balance.
 */
#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "engine/core/input.h"

namespace tusk {
namespace {

class CommanderTest : public BattleTest {
protected:
    static constexpr int kLevel = 10;

    static const EnemyBehavior& Behavior() {
        return *Manager().enemyBehaviorData.GetEnemyBehaviorByLevel(kLevel);
    }

    static long Count(ClassType type) {
        return std::ranges::count_if(Books().listEnemyWithoutSummon,
                                     [type](auto& unit) { return unit->classType == type; });
    }

    // Returns a copy because the list of waves is local. The level must have a row for the class;
    // the result of FindRow is not checked.
    static WaveInfo Wave(ClassType type) {
        const std::vector<WaveInfo> waves = Manager().dataLevelContainer.WavesOf(kLevel);
        return *FindRow(waves, &WaveInfo::ClassID, type);
    }

    /// The order after the commander has weighed an army of that size many times.
    static Status Weigh(int total) {
        Books().totalSpawnValueEnemy = total;
        // Repeated so that an order which flips back on a later check is caught as well.
        for (int i = 0; i < 50; ++i) Commander().CheckEnemyBehaviorStatus();
        return Commander().statusEnemy;
    }
};

TEST_F(CommanderTest, WavesKeepTheirTimetableAndTheRemoteDeltaScalesThem) {
    // Comes before the field opens, so the delta is known when the level starts. The key ends in
    // the level, 10, and its value is JSON inside a JSON string.
    StartServices(R"({"LevelDesignConfigData": "{\"Delta10\": 2}"})");
    OpenField(kLevel);
    // Keeps the player's statue standing, so the battle cannot end before the waves have come.
    MakeSturdy(*Manager().statue);
    Commander().OnStartLevel();
    EXPECT_THAT(Reported(), testing::Contains(testing::HasSubstr("mission_play_count")));
    // The enemy's base gets its row's HPScale but not the delta of 2, which the Warrior below does
    // get.
    EXPECT_FLOAT_EQ(Manager().statueEnemy->characterStats->maxHp,
                    Row(ClassType::HomeBase).baseHp * Wave(ClassType::HomeBase).HPScale);

    const WaveInfo wave = Wave(ClassType::Warrior);
    RunSeconds(wave.StartTime - 0.1f);
    EXPECT_EQ(Count(ClassType::Miner), 4);
    EXPECT_EQ(Count(ClassType::Warrior), 0);
    ASSERT_TRUE(RunUntil(0.2f, [] { return Count(ClassType::Warrior) == 1; }));
    EXPECT_FLOAT_EQ(Books().listEnemyUnit.back()->characterStats->maxHp,
                    2 * wave.HPScale * Row(ClassType::Warrior).baseHp);
    RunSeconds(wave.DelayTime + 0.1f);
    EXPECT_EQ(Count(ClassType::Warrior), 2);
}

TEST_F(CommanderTest, TheCapRefusesARunningRowAndLosesOneThatBegins) {
    OpenField(kLevel);
    Commander().OnStartLevel();
    // The cap is full by the time the Knights' row begins. Once there is room again, the Warriors'
    // row, already running, goes on, while the Knights' row is lost for good.
    Commander().maxUnit = 5;
    RunSeconds(Wave(ClassType::Knight).StartTime + 1);
    EXPECT_EQ(Books().listEnemyWithoutSummon.size(), 5);

    Kill(*Books().listEnemyUnit.front());
    EXPECT_TRUE(Commander().isCanSpawnEnemy);
    Commander().maxUnit = 100;
    RunSeconds(Wave(ClassType::Knight).DelayTime + 1);
    EXPECT_GT(Count(ClassType::Warrior), 1);
    EXPECT_EQ(Count(ClassType::Knight), 0);
}

TEST_F(CommanderTest, TheOrderFollowsTheArmysSize) {
    OpenField(kLevel);
    Commander().OnStartLevel();
    const EnemyBehavior& row = Behavior();
    EXPECT_EQ(Weigh(0), Status::Defender) << "only a failed attack arms the retreat";

    // Rounds before specialTurn use the special limit and the round at specialTurn the ordinary
    // one. With specialTurn 2, rounds 0 and 1 are special and round 2 is not.
    for (int attack = 0; attack <= row.specialTurn; ++attack) {
        const int limit = attack < row.specialTurn ? row.limitUnitToSpecialAtk : row.limitUnitToAtk;
        // The attack begins two short of the limit: for a limit of 10, a total of 7 still defends
        // and 8 attacks. It then lasts until the total falls to limitUnitToDefend, so the order
        // does not flicker between.
        EXPECT_EQ(Weigh(limit - 3), Status::Defender);
        EXPECT_EQ(Weigh(limit - 2), Status::Attack);
        EXPECT_EQ(Weigh(row.limitUnitToDefend + 1), Status::Attack);
        EXPECT_EQ(Weigh(row.limitUnitToDefend), Status::Defender);
    }
    // The attacks above have armed the retreat. One more unit ends it, and after that even a total
    // of 0 only defends.
    EXPECT_EQ(Weigh(row.limitUnitToGoBase), Status::GoHome);
    EXPECT_EQ(Weigh(row.limitUnitToGoBase + 1), Status::Defender);
    EXPECT_EQ(Weigh(0), Status::Defender);

    EXPECT_TRUE(screen->isWarningShown);
    // The warning has to go away in real time, even while the game's clock stands still.
    Time().scale = 0;
    RunSeconds(3.1f);
    EXPECT_FALSE(screen->isWarningShown);
}

TEST_F(CommanderTest, ANewcomerWhoseArrivalChangesTheOrderFollowsItButIsNotYetCounted) {
    OpenField(kLevel);
    Commander().OnStartLevel();
    Books().totalSpawnValueEnemy = std::max(Behavior().limitUnitToAtk, Behavior().limitUnitToSpecialAtk) + 1;
    const Unit& mage = *Commander().CreateEnemy(ClassType::Mage);
    EXPECT_EQ(Commander().statusEnemy, Status::Attack);
    EXPECT_EQ(mage.state, State::Summoner) << "the order does not cost it its first summon";

    ASSERT_EQ(Weigh(Behavior().limitUnitToGoBase), Status::GoHome);
    Commander().CreateEnemy(ClassType::Warrior);
    // The Warrior's own value was not yet in the total when the order was weighed. It is by the
    // time the boss arrives, which lifts the total above the limit and ends the retreat.
    EXPECT_EQ(Commander().statusEnemy, Status::GoHome);
    const Unit& boss = *Commander().CreateEnemy(ClassType::MageBoss);
    EXPECT_EQ(Commander().statusEnemy, Status::Defender);
    RunSeconds(2);
    EXPECT_LT(boss.Position().x, 80);
}

TEST_F(CommanderTest, ANewMinerCallsADefendingArmyToItsPostsButDoesNotMarchWithAnAttack) {
    OpenField(kLevel);
    Commander().OnStartLevel();
    Unit& knight = *Commander().CreateEnemy(ClassType::Knight);
    // Clears the target and keeps the old one, so finding it again proves that the miner's arrival
    // sent the Knight back to its post.
    const Vec2 post = std::exchange(knight.moveTarget, {});
    Commander().CreateEnemy(ClassType::Miner);
    EXPECT_EQ(knight.moveTarget, post);

    Commander().ChangeState(Status::Attack);
    // With no mines left the miner has no work to walk to; its target must still lie on its own
    // side, beyond 80.
    for (const Army army : kArmies) Manager().MinesOf(army).clear();
    EXPECT_GT(Commander().CreateEnemy(ClassType::Miner)->moveTarget.x, 80);
}

TEST_F(CommanderTest, TheFirstGameGetsFourMinersAndNoArmyMoreThanTen) {
    OpenField(0);
    Commander().OnStartLevel();
    RunSeconds(1.1f);
    EXPECT_EQ(Count(ClassType::Miner), 4);
    // Nine more would make 13, so the count of 10 shows the cap at work.
    for (int i = 0; i < 9; ++i) Commander().CreateEnemy(ClassType::Miner);
    EXPECT_EQ(Count(ClassType::Miner), 10);
}

TEST_F(CommanderTest, ABossComesWithAWarningAndItsDefeatUnlocksIt) {
    OpenField(kLevel);
    // Without devMode the key must do nothing; the same key is posted again once it is on.
    Use<Input>().Post({.kind = InputEvent::Kind::Key, .text = "8"});
    RunFrames(1);
    EXPECT_EQ(Count(ClassType::RangerBoss), 0);
    Use<Input>().devMode = true;
    Use<Input>().Post({.kind = InputEvent::Kind::Key, .text = "8"});
    RunFrames(1);
    ASSERT_EQ(Count(ClassType::RangerBoss), 1);
    EXPECT_EQ(screen->bossWarnings, 1);

    // A boss that dies on the player's side unlocks nothing; the enemy's RangerBoss unlocks only
    // itself.
    Kill(Place(Army::Player, ClassType::SkeletonBoss, {}));
    Kill(*Books().listEnemyUnit.front());
    EXPECT_TRUE(GameSave::IsUnlockRangerBoss);
    EXPECT_FALSE(GameSave::IsUnlockSkeletonBoss || GameSave::IsUnlockMageBoss);
}

}  // namespace
}  // namespace tusk
