/*
 * Runs a battle's life around the shared DataInGame. SetUpMap finds the field and must come before
 * the calls that read towers, pivots or house points. GiveOrder and SetUpFormation then steer the
 * armies, and a win or lose broadcast leads to EndBattle, which hands the listed units their
 * outcome. ReloadMap takes units and mines away, so that the next SetUpMap starts from empty
 * lists. Beside this, the manager counts the battle's time and the wait for free gems, and banks
 * the latter in the save.
 */
#include "battle/game_manager.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/battle_field.h"
#include "battle/formation.h"
#include "battle/gold_map.h"
#include "battle/units/home_base.h"
#include "battle/units/unit.h"
#include "battle/view_effects.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "foundation/pool.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

std::vector<Vec2> PointsTagged(std::string_view tag) {
    std::vector<Vec2> points;
    for (const Object* object : World::Current().FindTagged(tag)) points.push_back(object->WorldPosition());
    return points;
}

TextHpInGame& SpawnNumber(const BattleField& field, Vec2 position) {
    return *SmartPool::Spawn(field.textHpInGame, position)->Get<TextHpInGame>();
}

}  // namespace

TUSK_COMPONENT(GameManager);

GameManager::GameManager()
    : characterBaseData(GetContent().Table<CharacterBaseData>("units")),
      characterUpgradeData(GetContent().Table<CharacterUpgradeData>("class-levels")),
      characterBonusData(GetContent().Table<CharacterBonusData>("talents")),
      characterPrefabData(GetContent().Table<CharacterPrefabData>("unit-templates")),
      classBuffData(GetContent().Table<ClassBuffData>("auras")),
      rarityData(GetContent().Table<RarityData>("rarities")),
      technologyData(GetContent().Table<TechnologyData>("technologies")),
      spellSupport(GetContent().Table<SpellSupport>("spells")),
      dataLevelContainer(GetContent().Table<DataLevelContainer>("waves")),
      enemyBehaviorData(GetContent().Table<EnemyBehaviorData>("enemy-behaviour")),
      randomSpellRewardData(GetContent().Table<RandomSpellRewardData>("spell-rewards")),
      shopGemData(GetContent().Table<ShopGemData>("shop")) {}

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // A second manager stops here, before it can make books of its own.
    if (IsDuplicate()) return;
    dataInGame = GetObject().GetOrAdd<DataInGame>();
    manualUpdate = GetObject().GetOrAdd<ManualUpdate>();
}

void GameManager::OnEnable() {
    if (IsDuplicate()) return;
    Use<EventBus>().Subscribe(GameConstant::WinGame, this, [this] { WinGame(); });
    Use<EventBus>().Subscribe(GameConstant::LoseGame, this, [this] { LoseGame(); });
    // The order matters for a new save: the first call stamps today, so the second finds the day
    // already handled and leaves the allowances as they are.
    CheckDailyDateTime();
    CheckUpdateDailyAdsReward();
}

void GameManager::OnDisable() {
    Use<EventBus>().UnsubscribeAll(this);
    SaveFreeGemTime();
}

void GameManager::OnFrame() {
    if (isPlaying) timeGame += Time().delta;
    if (isCountdownTime) timeToGetGem += Time().delta;
}

void GameManager::OnAppQuit() {
    const int level = dataInGame->currentLevelPlaying;
    // Quitting in mid-battle is logged as a loss with the seconds played, and then as a quit as
    // well.
    if (isPlaying) GameTracking::Log_Level_PlayLose(level, static_cast<int>(timeGame));
    GameTracking::Log_Level_Quit(level);
    SaveFreeGemTime();
}

void GameManager::SaveFreeGemTime() {
    if (timeToGetGem == 0) return;
    // The count goes back to zero as it is banked, so when both OnDisable and OnAppQuit run, the
    // same seconds are not added twice.
    GameSave::CurrentFreeGemSecondDone = GameSave::CurrentFreeGemSecondDone + std::exchange(timeToGetGem, 0);
}

int GameManager::CoinReward(int level, float base) const {
    const float coins = std::trunc(base * enemyBehaviorData.GetEnemyBehaviorByLevel(level)->levelRewardMulti);
    return static_cast<int>(coins + std::trunc(technologyData.Bonus(TechType::LevelReward) * coins));
}

void GameManager::SetUpMap() {
    field = World::Current().Find<BattleField>();
    statue = field->statue;
    statueEnemy = field->statueEnemy;
    HouseDeffen = PointsTagged(kPlayerSide.finishTag);
    HouseEnemyDeffen = PointsTagged(kEnemySide.finishTag);
    isWinning = false;
    isPlaying = true;
    status = Status::Defender;
    // Up to the last guided level, each battle marks the tutorial as not done, even if it was
    // finished before.
    if (GameSave::PlayerLevel <= kLastGuidedLevel) GameSave::IsDoneTutorial = false;
    OpenMines(Army::Player, field->Goldcreate);
    OpenMines(Army::Enemy, field->GoldEnemyCreate);
}

void GameManager::OpenMines(Army army, const std::vector<Ref<Object>>& points) {
    for (const Ref<Object>& point : points) {
        GoldMap& mine = *Instantiate(field->goldMap).Get<GoldMap>();
        mine.GetObject().position = point->WorldPosition();
        mine.Init(army);
        MinesOf(army).emplace_back(mine);
    }
}

void GameManager::GiveOrder(Status order) {
    // Set before the broadcast, so that a listener that reads the status finds the new order.
    status = order;
    Use<EventBus>().Broadcast(kPlayerSide.BroadcastOf(order));
}

void GameManager::SetUpFormation() {
    // The enemy's flag is good for one call: it is cleared as it is read, and the next call
    // concerns the player's army again.
    SetUpFormation(std::exchange(isEnemyFormation, false) ? Army::Enemy : Army::Player);
}

void GameManager::SetUpFormation(Army army) {
    // The enemy lines up under any order, the player's army only while it defends, so a late
    // request cannot call attackers back to their posts.
    if (army == Army::Enemy || status == Status::Defender) LineUp(dataInGame->UnitsOf(army), PivotOf(army));
}

void GameManager::WinGame() {
    EndBattle(Army::Player);
}

void GameManager::LoseGame() {
    EndBattle(Army::Enemy);
}

// Both sides' outcomes are set before the first unit is told. isPlaying is left as it is, so
// OnFrame can go on counting until ReloadMap.
void GameManager::EndBattle(Army winner) {
    const auto outcomeOf = [winner](Army army) { return army == winner ? Status::Win : Status::Lose; };
    status = outcomeOf(Army::Player);
    EnemyAIController::Instance().statusEnemy = outcomeOf(Army::Enemy);
    if (screen && !screen->IsTutorial()) screen->StopTimedSequences();
    for (const Army army : {Army::Player, Army::Enemy}) {
        for (const Ref<Unit>& unit : dataInGame->UnitsOf(army)) {
            army == winner ? unit->ChangeStatusWin() : unit->ChangeStatusLose();
            unit->GetObject().layer = {};
        }
    }
}

void GameManager::ReloadMap() {
    // The flag is lowered as it is tested, so a second call in a row leaves the music alone.
    if (std::exchange(isPlaying, false)) MusicManager::Instance().stopSoundBoss();
    timeGame = 0;
    if (EnemyAIController* commander = EnemyAIController::Existing()) commander->StandDown();
    for (const Army army : {Army::Player, Army::Enemy}) {
        for (const Ref<Unit>& unit : dataInGame->UnitsOf(army)) {
            if (unit) unit->Dismiss();
        }
        // The list is emptied first and the loop walks what was taken out of it, so closing a mine
        // cannot disturb the walk.
        for (const Ref<GoldMap>& mine : std::exchange(MinesOf(army), {})) {
            if (mine) mine->Close();
        }
    }
    manualUpdate->components.clear();
    // The books are cleared last, because the loop above still reads the units from them.
    dataInGame->ClearData();
}

void GameManager::ShowHpInGame(Vec2 position, bool isLose, float number, int direction) const {
    if (field) SpawnNumber(*field, position).InitData(number, isLose, direction);
}

void GameManager::ShowGoldCollected(Vec2 position, float number, int direction) const {
    if (field) SpawnNumber(*field, position).InitDataGold(number, direction);
}

HomeBase& GameManager::TowerOf(Army army) const {
    return army == Army::Player ? *statue : *statueEnemy;
}

Vec2 GameManager::PivotOf(Army army) const {
    return (army == Army::Player ? field->TranFormTarget : field->TranFormTargetEnemy)->position;
}

Vec2 GameManager::RandomHousePoint(Army army, int among) const {
    // With the usual three, the index runs from 0 to 2. The checked access throws if the field has
    // fewer tagged points than that.
    return (army == Army::Player ? HouseDeffen : HouseEnemyDeffen).at(Use<Random>().Int(0, among));
}

// Looks at the mines of both armies, so a free slot in an enemy mine counts too.
bool GameManager::HasFreeMineSlot() const {
    const auto hasRoom = [](const Ref<GoldMap>& mine) { return mine->HasFreeSlot(); };
    return std::ranges::any_of(createListGold, hasRoom) || std::ranges::any_of(createListGoldEnemy, hasRoom);
}

}  // namespace tusk
