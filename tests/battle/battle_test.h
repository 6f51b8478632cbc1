/// The fixture of the battle's tests: the real field, templates and tables, under a battle screen that only
/// takes notes.
#pragma once

#include <map>
#include <set>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "battle/units/home_base.h"
#include "foundation/game_save.h"
#include "support/game_test.h"

namespace tusk {

class FakeScreen final : public Component, public BattleScreen, public QuestCounters {
public:
    bool IsTutorial() const override { return isTutorial; }
    void AddGold(int amount) override { deposits.push_back(amount); }
    void UpdateTotalCurrentValueUnit() override {
        shownArmyValue = GameManager::Instance().dataInGame->totalSpawnValuePlayer;
    }
    void ActiveBuffIcon(ClassType classType) override { auras.insert(classType); }
    void DeActiveBuffIcon(ClassType classType) override { auras.erase(classType); }
    void SetWarningShown(bool shown) override { isWarningShown = shown; }
    void ShowWarningPopup() override { ++bossWarnings; }
    void ShowWinPopup() override { ++towerNotices; }
    void PayOutcome(bool /*won*/) override {}
    void StopTimedSequences() override { isStopped = true; }
    void upmissionkill(ClassType type) override { ++kills[type]; }
    void upmissionCreate(ClassType type) override { ++trained[type]; }

    bool isTutorial = false;
    bool isWarningShown = false;
    bool isStopped = false;
    int shownArmyValue = 0;
    int bossWarnings = 0;
    int towerNotices = 0;
    std::vector<int> deposits;
    std::set<ClassType> auras;
    std::map<ClassType, int> kills, trained;
};

class BattleTest : public GameTest {
protected:
    using State = CharacterStates;

    static constexpr std::array kArmies{Army::Player, Army::Enemy};
    static constexpr std::array kFighters{ClassType::Warrior,    ClassType::Ranger,  ClassType::Knight,
                                          ClassType::Mage,       ClassType::Giant,   ClassType::SkeletonBoss,
                                          ClassType::RangerBoss, ClassType::MageBoss};

    /// Opens a fresh field, in place of any before it. The enemy has no waves and no order until the test
    /// gives it some.
    void OpenField(int level = 5, bool guided = false);

    static void GiveOrder(Army army, Status order);
    static Unit& Place(Army army, ClassType classType, Vec2 position);

    /// A unit that neither moves nor acts, and can take any amount of punishment.
    static Unit& PlaceDummy(Army army, ClassType classType, Vec2 position);
    static void MakeSturdy(CharacterMain& actor);
    static float DamageTaken(const CharacterMain& actor);
    static void Kill(CharacterMain& actor) { actor.TakeDame(1e9f); }

    /// Whether it came true within that much real time.
    bool RunUntil(float seconds, const std::function<bool()>& condition);

    template <class T>
    size_t CountActive() const {
        return world.FindAll<T>().size();
    }

    static GameManager& Manager() { return GameManager::Instance(); }
    static DataInGame& Books() { return *Manager().dataInGame; }
    static EnemyAIController& Commander() { return EnemyAIController::Instance(); }
    static const BaseStats& Row(ClassType type) {
        return *Manager().characterBaseData.GetBaseStatsById(type);
    }

    /// A point that far in front of the middle of the field, as that army sees it.
    static Vec2 Ahead(Army army, float x, float y = -2) { return {x * SideOf(army).forward, y}; }

    Ref<FakeScreen> screen;
};

}  // namespace tusk
