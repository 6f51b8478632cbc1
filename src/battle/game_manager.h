/// Holds the design tables and the player's order, sets a battle up and ends it. It makes itself on
/// first use and lives for the whole run, so every screen can read the tables through it.
#pragma once

#include <functional>

#include "battle/battle_screen.h"
#include "battle/data/level_tables.h"
#include "battle/data/shop_tables.h"
#include "battle/data/unit_tables.h"
#include "battle/data_in_game.h"
#include "foundation/singleton.h"

namespace tusk {

class BattleField;
class GoldMap;
class HomeBase;
class ManualUpdate;

class GameManager final : public Singleton<GameManager> {
public:
    using Mines = std::vector<Ref<GoldMap>>;

    GameManager();

    const CharacterBaseData& characterBaseData;
    const CharacterUpgradeData& characterUpgradeData;
    const CharacterBonusData& characterBonusData;
    const CharacterPrefabData& characterPrefabData;
    const ClassBuffData& classBuffData;
    const RarityData& rarityData;
    const TechnologyData& technologyData;
    const SpellSupport& spellSupport;
    const DataLevelContainer& dataLevelContainer;
    const EnemyBehaviorData& enemyBehaviorData;
    const RandomSpellRewardData& randomSpellRewardData;
    const ShopGemData& shopGemData;

    float SpellEffect(SpellType type) const { return spellSupport.GetSpellDataByType(type)->effect; }

    /// A base reward times the level's multiplier, with the technology's bonus on top.
    int CoinReward(int level, float base) const;

    Ref<DataInGame> dataInGame;
    Ref<ManualUpdate> manualUpdate;

    /// The battle runs without either of these.
    InterfaceRef<BattleScreen> screen;
    InterfaceRef<QuestCounters> savedailyquest;

    bool IsGuidedBattle() const { return screen && screen->IsTutorial(); }

    // The battle

    /// Takes charge of the loaded field, opens its mines and leaves the army defending.
    void SetUpMap();

    /// Sets `status` to Attack, Defender or GoHome, and broadcasts it.
    void GiveOrder(Status order);

    /// Lines up the enemy if `isEnemyFormation` is set, and otherwise the player's army if it defends.
    void SetUpFormation();
    void SetUpFormation(Army army);

    /// The answers to the broadcasts of the same names.
    void WinGame();
    void LoseGame();

    /// Clears the battle away, before the screen changes.
    void ReloadMap();

    /// Floating numbers, which jump to that side or, for 0, rise.
    void ShowHpInGame(Vec2 position, bool isLose, float number, int direction) const;
    void ShowGoldCollected(Vec2 position, float number, int direction) const;

    Status status = Status::Init;  ///< The player's order, and then the outcome.
    bool isPlaying = false;
    bool isEnemyFormation = false;
    bool isFirstTimeWin = false;  ///< The newest level has just been cleared for the first time.
    bool isWinning = false;
    float timeGame = 0;

    // The field, from SetUpMap on

    HomeBase& TowerOf(Army army) const;
    Vec2 PivotOf(Army army) const;

    /// One of the first `among` points behind the army's tower.
    Vec2 RandomHousePoint(Army army, int among = 3) const;

    Mines& MinesOf(Army army) { return army == Army::Player ? createListGold : createListGoldEnemy; }
    bool HasFreeMineSlot() const;

    Ref<BattleField> field;
    Ref<HomeBase> statue, statueEnemy;
    std::vector<Vec2> HouseDeffen, HouseEnemyDeffen;
    Mines createListGold, createListGoldEnemy;

    // The day's allowances and the outside services

    /// Stamps the first day.
    static void CheckDailyDateTime();
    /// On the first call of a day, refills every ad allowance.
    static void CheckUpdateDailyAdsReward();

    static bool IsDoneTutorial();
    static bool IsBonusGemBuy();
    static double RatingLevelRequire();
    static double InterAdsLevelRequire();

    /// Shows an interstitial, unless the player is spared them.
    static void ViewInterAds(std::string_view placement);
    static void CheckInternetConnection(Owner owner, std::function<void(bool)> action);

    /// The wait for free gems, which is counted here so that it goes on from screen to screen.
    float timeToGetGem = 0;
    bool isCountdownTime = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppQuit() override;

    void OpenMines(Army army, const std::vector<Ref<Object>>& points);
    void EndBattle(Army winner);
    void SaveFreeGemTime();
};

}  // namespace tusk
