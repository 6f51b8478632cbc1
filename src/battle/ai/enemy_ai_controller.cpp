/*
 * Runs the enemy's side of a battle. OnStartLevel copies the level's behavior row and starts a
 * routine for each wave, and the routines request units until the level ends or the spawn flag
 * stops them. Each new fighter has the army weighed by its total spawn value, which may move it
 * between defending, attacking and going home; the event bus carries the order to the units. The
 * unit lists and totals are shared through the GameManager's dataInGame.
 */
#include "battle/ai/enemy_ai_controller.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "engine/core/input.h"
#include "engine/tween/tween.h"
#include "foundation/music_manager.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

constexpr float kStartGold = 500;
// A row reads isCanSpawnEnemy only before each batch of this many requests. Within a batch the cap
// refuses requests one by one, and the row keeps asking.
constexpr int kRequestsBetweenChecks = 1000;
constexpr float kWarningSeconds = 3;

/// What the development keys 1 to 9 send.
constexpr std::array kKeyedClasses{ClassType::Warrior,      ClassType::Mage,       ClassType::Knight,
                                   ClassType::Giant,        ClassType::Ranger,     ClassType::Miner,
                                   ClassType::SkeletonBoss, ClassType::RangerBoss, ClassType::MageBoss};

DataInGame& Books() {
    return *GameManager::Instance().dataInGame;
}

void SoundTheHorn() {
    MusicManager::Instance().PlayOneShot(MusicDB::Instance().Bossxh);
}

}  // namespace

TUSK_COMPONENT(EnemyAIController);

void EnemyAIController::OnEnable() {
    Use<EventBus>().Subscribe(GameConstant::WinGame, this, [this] { OnEndLevelWin(); });
    Use<EventBus>().Subscribe(GameConstant::LoseGame, this, [this] { OnEndLevelLose(); });
}

void EnemyAIController::OnDisable() {
    Use<EventBus>().UnsubscribeAll(this);
}

void EnemyAIController::OnFrame() {
    const Input& input = Use<Input>();
    if (!input.devMode || !GameManager::Instance().isPlaying) return;
    for (size_t key = 0; key < kKeyedClasses.size(); ++key) {
        if (input.WasKeyPressed(std::to_string(key + 1))) CreateEnemy(kKeyedClasses[key]);
    }
}

void EnemyAIController::OnStartLevel() {
    const int level = Books().currentLevelPlaying;
    GameTracking::Log_Level_PlayCount(level);
    gold = kStartGold;
    isCanSpawnEnemy = true;
    startMinerEnemy = false;
    // A copy, since specialTurn counts down during the battle and the table's row must stay whole
    // for the next play. The level must have a row, as the result is dereferenced unchecked.
    behavior = *GameManager::Instance().enemyBehaviorData.GetEnemyBehaviorByLevel(level);
    maxUnit = behavior.maxUnit;
    SpawnEnemyFollowWave();
    // These miners bypass CreateEnemyByType, so startMinerEnemy stays clear and a wave's first
    // miner request still brings its own group.
    if (level == 0) {
        tween::Delay(this, 1, [this] {
            for (int i = 0; i < kFirstMiners; ++i) CreateEnemy(ClassType::Miner);
        });
    }
    // Comes after the row is copied, because entering Defender takes limitToAtk from it.
    ChangeState(Status::Defender);
}

void EnemyAIController::SpawnEnemyFollowWave() {
    DataInGame& data = Books();
    const int level = data.currentLevelPlaying;
    data.LoadDataConfig();
    // A level past the end of the list keeps the deltaConfig already in force.
    if (level < std::ssize(data.listDeltaConfig)) deltaConfig = data.listDeltaConfig[level];
    for (const WaveInfo& wave : GameManager::Instance().dataLevelContainer.WavesOf(level)) {
        // The delta scales health and attack but not ASScale: an HPScale of 1.5 with a delta of
        // 1.2 gives 1.8.
        const LevelScales scales{wave.HPScale * deltaConfig, wave.ATKScale * deltaConfig, wave.ASScale};
        StartRoutine(SpawnOneWaveEnemy(wave, scales));
    }
}

// Takes its arguments by value: the routine outlives the loop that starts it, and references would
// dangle after the first wait.
Routine EnemyAIController::SpawnOneWaveEnemy(WaveInfo wave, LevelScales scales) {
    co_await WaitSeconds(wave.StartTime);
    // A class without a prefab ends its row here, as CreateEnemy dereferences the prefab
    // unchecked.
    if (!GameManager::Instance().characterPrefabData.GetPrefabByType(wave.ClassID)) co_return;
    while (isCanSpawnEnemy) {
        for (int request = 0; request < kRequestsBetweenChecks; ++request) {
            CreateEnemyByType(wave.ClassID, scales);
            co_await WaitSeconds(wave.DelayTime);
        }
    }
}

bool EnemyAIController::IsAtCap() const {
    return std::ssize(Books().listEnemyWithoutSummon) >= maxUnit;
}

void EnemyAIController::OnUnitLost() {
    if (!IsAtCap()) isCanSpawnEnemy = true;
}

void EnemyAIController::CreateEnemyByType(ClassType classType, const LevelScales& scales) {
    if (IsAtCap()) {
        isCanSpawnEnemy = false;
    } else if (IsTrainable(classType) || IsBoss(classType)) {
        // The exchange runs for miners alone, so other classes leave the flag untouched. The first
        // miner request brings kFirstMiners, later ones a single miner.
        const bool firstMiners = classType == ClassType::Miner && !std::exchange(startMinerEnemy, true);
        for (int i = 0; i < (firstMiners ? kFirstMiners : 1); ++i) CreateEnemy(classType, scales);
    }
}

Vec2 EnemyAIController::RandomPositionSpawn() {
    return GameManager::Instance().RandomHousePoint(Army::Enemy);
}

Unit* EnemyAIController::CreateEnemy(ClassType classType, const LevelScales& scales) {
    // Miners are what one list holds beyond the other: 25 and 18 make 7.
    const auto miners = Books().listEnemyWithoutSummon.size() - Books().listEnemyWithoutMiner.size();
    if (classType == ClassType::Miner && miners >= kMaxMiners) return nullptr;

    // The biggest figures keep to the back of the lane.
    const int houses = IsBoss(classType) ? 1 : classType == ClassType::Giant ? 2 : 3;
    return &CreateEnemy(classType, scales, GameManager::Instance().RandomHousePoint(Army::Enemy, houses));
}

// The order of steps matters. The unit is enlisted first, gets its scales and goal in EnemyAgent,
// and adds its spawn value last. With 28 on the field and a newcomer worth 3, the weighing inside
// EnemyAgent still sees 28; the 31 counts from the next one.
Unit& EnemyAIController::CreateEnemy(ClassType classType, const LevelScales& scales, Vec2 position) {
    GameManager& manager = GameManager::Instance();
    Unit& unit = Unit::Spawn(manager.characterPrefabData.GetPrefabByType(classType)->prefabEnemy, position);
    Books().Enlist(unit);
    EnemyAgent(unit, scales);
    unit.Init();
    Books().AddSpawnValue(unit, unit.Stats().spawnValue);

    if (IsBoss(classType)) {
        if (manager.screen) manager.screen->ShowWarningPopup();
        SoundTheHorn();
    }
    return unit;
}

void EnemyAIController::EnemyAgent(Unit& unit, const LevelScales& scales) {
    unit.characterStats->SetLevelConfigStat(scales);
    unit.InitData();
    unit.JoinArmyLayer();

    // The newcomer is not counted yet. Nor does it listen yet, so its goal comes after any change of order.
    const bool fights = unit.classType != ClassType::Miner;
    if (fights) CheckEnemyBehaviorStatus();
    unit.checkMove = statusEnemy != Status::GoHome;
    // A miner is given nothing here except under Defender, when the whole army's formation is set
    // up again.
    if (!fights && statusEnemy != Status::Defender) return;
    switch (statusEnemy) {
        case Status::Attack: unit.moveTarget = unit.ForwardTarget(); break;
        case Status::Defender: GameManager::Instance().SetUpFormation(Army::Enemy); break;
        case Status::GoHome: unit.moveTarget = RandomPositionSpawn(); break;
        case Status::Win: unit.ChangeStatusWin(); break;
        case Status::Lose: unit.ChangeStatusLose(); break;
        case Status::Init: break;
    }
}

// Makes its moves by thresholds on the total. With limitToAtk at 30 the draw stays within 28 to
// 32, so 27 never attacks and 32 surely does. An attack that sinks to limitUnitToDefend falls back
// to defending and allows a retreat; coming out again above limitUnitToGoBase withdraws that, so
// the army cannot go home twice without another attack between.
void EnemyAIController::CheckEnemyBehaviorStatus() {
    const int total = Books().totalSpawnValueEnemy;
    if (statusEnemy == Status::Attack) {
        if (total > behavior.limitUnitToDefend) return;
        ChangeState(Status::Defender);
        isCanGoHome = true;
    } else if (statusEnemy == Status::Defender) {
        if (total >= Use<Random>().Int(limitToAtk - 2, limitToAtk + 2)) ChangeState(Status::Attack);
        if (total <= behavior.limitUnitToGoBase && isCanGoHome) ChangeState(Status::GoHome);
    } else if (statusEnemy == Status::GoHome && total > behavior.limitUnitToGoBase) {
        ChangeState(Status::Defender);
        isCanGoHome = false;
    }
}

// Repeating the standing order does nothing: no broadcast, no horn, no special turn spent. The new
// state is stored before the broadcast, so a listener that reads statusEnemy finds it current.
// Win, Lose and Init are stored without an order.
void EnemyAIController::ChangeState(Status newState) {
    if (std::exchange(statusEnemy, newState) == newState) return;
    if (newState == Status::Attack) {
        EnterAttack();
    } else if (newState == Status::Defender) {
        // Fixed on entering Defender. With specialTurn at 1 the first attack waits for
        // limitUnitToSpecialAtk; EnterAttack brings the count to 0, and the next defence uses
        // limitUnitToAtk.
        limitToAtk = behavior.specialTurn > 0 ? behavior.limitUnitToSpecialAtk : behavior.limitUnitToAtk;
        Use<EventBus>().Broadcast(kEnemySide.defendOrder);
    } else if (newState == Status::GoHome) {
        Use<EventBus>().Broadcast(kEnemySide.goHomeOrder);
    }
}

void EnemyAIController::EnterAttack() {
    Use<EventBus>().Broadcast(kEnemySide.attackOrder);
    if (const auto screen = GameManager::Instance().screen) {
        screen->SetWarningShown(true);
        tween::Delay(this, kWarningSeconds, [screen] {
            // Tested again because the screen may have gone during the delay.
            if (screen) screen->SetWarningShown(false);
        });
    }
    SoundTheHorn();
    if (behavior.specialTurn > 0) --behavior.specialTurn;
}

// Stops the wave routines but not the pending delays, which StandDown ends.
void EnemyAIController::EndLevel(Status outcome) {
    StopAllRoutines();
    ChangeState(outcome);
    isCanGoHome = false;
}

void EnemyAIController::StandDown() {
    tween::KillAll(this);
    // A decided battle keeps its outcome; one left midway goes back to Init. Neither is Defender,
    // so the next OnStartLevel makes a real change of state and sets limitToAtk afresh.
    const bool hasOutcome = statusEnemy == Status::Win || statusEnemy == Status::Lose;
    EndLevel(hasOutcome ? statusEnemy : Status::Init);
}

}  // namespace tusk
