/// The enemy's commander: sends the level's waves, and orders its army about by how big it is. It makes
/// itself on first use and lives for the whole run.
#pragma once

#include "battle/data/level_tables.h"
#include "battle/units/character_stats.h"
#include "foundation/singleton.h"

namespace tusk {

class Unit;

class EnemyAIController final : public Singleton<EnemyAIController> {
public:
    static constexpr int kFirstMiners = 4;  ///< What a level's first request for a miner brings.
    static constexpr int kMaxMiners = 10;

    /// Starts the waves of the level being played. Those that already run go on.
    void OnStartLevel();

    /// The player has won or lost, or is leaving: the waves stop.
    void OnEndLevelWin() { EndLevel(Status::Lose); }
    void OnEndLevelLose() { EndLevel(Status::Win); }

    /// Ends whatever is still pending, so that nothing of this battle reaches the next screen.
    void StandDown();

    void ChangeState(Status newState);

    /// Weighs the army once, and changes the order if that is called for.
    void CheckEnemyBehaviorStatus();

    /// A unit has left the field, which may have made room under the cap.
    void OnUnitLost();

    /// A wave row's request, which the cap may refuse.
    void CreateEnemyByType(ClassType classType, const LevelScales& scales);

    /// Sends one unit whatever the cap; only an eleventh miner is refused.
    Unit* CreateEnemy(ClassType classType, const LevelScales& scales = {});
    Unit& CreateEnemy(ClassType classType, const LevelScales& scales, Vec2 position);

    static Vec2 RandomPositionSpawn();

    Status statusEnemy = Status::Init;  ///< The enemy's order, and then its own outcome.
    bool isCanSpawnEnemy = false;       ///< A row that begins while this is clear is lost.
    int maxUnit = 0;
    float gold = 0;  ///< What its miners bring. Nothing is bought with it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void SpawnEnemyFollowWave();
    Routine SpawnOneWaveEnemy(WaveInfo wave, LevelScales scales);
    void EnemyAgent(Unit& unit, const LevelScales& scales);
    void EnterAttack();
    void EndLevel(Status outcome);
    bool IsAtCap() const;

    EnemyBehavior behavior;  ///< The level's row, whose `specialTurn` counts down.
    int limitToAtk = 0;
    float deltaConfig = 1;
    bool isCanGoHome = false;  ///< Only an army whose attack has failed retreats.
    bool startMinerEnemy = false;
};

}  // namespace tusk
