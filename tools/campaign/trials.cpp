/*
 * Stages fights on a real battle screen and prints what is left of each side. Each case builds an
 * Arena, which loads the game up to the start button and then fields troops in ranks. Duel sends
 * two single-class troops at each other, and Defend has a mixed army hold out while a Commander
 * may cast one spell. Both measure through Situation::Look, as a share of the worth seen at the
 * start.
 */
#include "campaign/trials.h"

#include <fmt/core.h>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "campaign/commander.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"

namespace tusk {
namespace {

using Troop = std::vector<std::pair<ClassType, int>>;

constexpr int kLevel = 10;
constexpr float kSampleSeconds = 0.25f;

constexpr int kDuelCrystals = 2400;
constexpr float kDuelSeconds = 120;
constexpr std::array kDuellists{ClassType::Warrior, ClassType::Ranger, ClassType::Knight, ClassType::Mage,
                                ClassType::Giant};
constexpr std::array kOpponents{ClassType::Warrior,    ClassType::Ranger,  ClassType::Knight,
                                ClassType::Mage,       ClassType::Giant,   ClassType::SkeletonBoss,
                                ClassType::RangerBoss, ClassType::MageBoss};
constexpr LevelScales kBossScales{1.5f, 1.5f, 1};

constexpr float kMusterSeconds = 20;
constexpr float kDefenceSeconds = 45;
constexpr LevelScales kAttackerScales{1.3f, 1.3f, 1};

/// The battle screen, on which nobody stands yet.
class Arena {
public:
    Arena(Content& content, std::uint64_t seed) : driver(content, {.saveFolder = "", .seed = seed}) {
        SeedLevel(driver.Save(), kLevel);
        driver.UntilScreen("Home");
        // The level must be set before the battle screen loads. The wait for the start button then
        // makes sure that the field is there before anything is placed.
        GameManager::Instance().dataInGame->currentLevelPlaying = kLevel;
        driver.Game().LoadScreen("Game");
        driver.UntilReady("UiInGameManager.startBtn");
    }

    void Field(Army army, const Troop& troop, const LevelScales& scales = {}) const {
        constexpr int kRankWidth = 5;
        // Runs on across the types, so ranks of five fill without gaps and the types listed first
        // stand nearest the enemy. Place 7 is rank 1, file 2: 29 from the middle on the army's own
        // side, at y = 2 - 4.4 = -2.4.
        int place = 0;
        for (const auto& [type, count] : troop) {
            for (int i = 0; i < count; ++i, ++place) {
                const Vec2 cell{place / kRankWidth, place % kRankWidth};
                const Vec2 spot{-SideOf(army).forward * (25 + 4 * cell.x), 2 - 2.2f * cell.y};
                army == Army::Player ? PlacePlayerUnit(type, Recruit::Bonus, spot)
                                     : EnemyAIController::Instance().CreateEnemy(type, scales, spot);
            }
        }
    }

    Driver driver;
};

// Spends the same sum on any class, to the nearest whole unit: at a price of 150 that is 16 units,
// at 700 it is 3. A boss comes alone, whatever its price.
Troop Bought(ClassType type) {
    const float price = GameManager::Instance().characterBaseData.GetBaseStatsById(type)->goldCost;
    return {{type, IsBoss(type) ? 1 : RoundToInt(kDuelCrystals / price)}};
}

float Duel(Arena& arena, ClassType ours, ClassType theirs) {
    GameManager::Instance().SetUpMap();
    arena.Field(Army::Player, Bought(ours));
    arena.Field(Army::Enemy, Bought(theirs), IsBoss(theirs) ? kBossScales : LevelScales{});
    GameManager::Instance().GiveOrder(Status::Attack);
    EnemyAIController::Instance().ChangeState(Status::Attack);

    // Taken before any time passes, while all are unhurt, so that it can serve as the full measure
    // for both sides.
    const Situation start = Situation::Look();
    float ourPart = 1, theirPart = 1;
    // Ends when one side has nothing left or after kDuelSeconds. A win with 60% left gives 0.6, a
    // loss gives a negative margin, and a stalemate gives the difference between two survivors'
    // shares.
    for (float time = 0; time < kDuelSeconds && ourPart > 0 && theirPart > 0; time += kSampleSeconds) {
        arena.driver.Wait(kSampleSeconds);
        const Situation view = Situation::Look();
        // `Of` leaves out summoned units, so what a troop calls up in the fight cannot lift its
        // share.
        ourPart = view.ours.Of(ours).Worth() / start.ours.Worth();
        theirPart = view.theirs.Of(theirs).Worth() / start.theirs.Worth();
    }
    return ourPart - theirPart;
}

void Defend(Arena& arena, SpellType spell) {
    // Null gets no charge, which makes that case the baseline for the others.
    if (spell != SpellType::Null) GameSave::Spell(spell).Charges = 1;
    arena.driver.Tap("UiInGameManager.startBtn");
    BattleHud& hud = *BattleHud::Existing();
    // Starting from nothing makes the crystals printed at the end a measure of what came in and
    // stayed unspent during the trial.
    hud.goldInGame = 0;
    EnemyAIController::Instance().StandDown();
    arena.Field(Army::Player, {{ClassType::Knight, 3},
                               {ClassType::Warrior, 6},
                               {ClassType::Giant, 1},
                               {ClassType::Ranger, 4},
                               {ClassType::Miner, 6}});
    arena.Field(
        Army::Enemy,
        {{ClassType::Knight, 4}, {ClassType::Warrior, 8}, {ClassType::Giant, 1}, {ClassType::Ranger, 6}},
        kAttackerScales);
    // Worth goes by price and health share, so kAttackerScales does not enter into it.
    const float attackers = Situation::Look().theirs.Worth();

    // Only CastSpell is called on it, never Fight, so it neither trains nor gives orders, and the
    // armies stay as fielded.
    Commander commander(arena.driver, {.onlyClass = {}, .spellsToCast = 1});
    const auto watch = [&](float seconds) {
        for (float time = 0; time < seconds && hud.IsUnderway(); time += kSampleSeconds) {
            commander.CastSpell(Situation::Look());
            arena.driver.Wait(kSampleSeconds);
        }
    };
    // The enemy is sent forward only after this. A spell whose moment does not depend on a clash
    // can be cast already, and has time to show its effect.
    watch(kMusterSeconds);
    EnemyAIController::Instance().ChangeState(Status::Attack);
    watch(kDefenceSeconds);
    const Situation end = Situation::Look();
    // The line break stands outside the raw string, where `\n` would print as two characters.
    // Attackers worth 2000 of whom 500 is left give a `destroyed` of 0.750.
    fmt::print(R"({{"spell": "{}", "destroyed": {:.3f}, "tower": {:.3f}, "crystals": {}}})"
               "\n",
               NameOf(spell), 1 - end.theirs.Worth() / attackers, end.ourTower, end.gold);
}

}  // namespace

void CompareClasses(Content& content, std::uint64_t seed) {
    for (const ClassType theirs : kOpponents) {
        for (const ClassType ours : kDuellists) {
            Arena arena(content, seed);
            fmt::print("{{\"class\": \"{}\", \"enemy\": \"{}\", \"margin\": {:.3f}}}\n", NameOf(ours),
                       NameOf(theirs), Duel(arena, ours, theirs));
        }
    }
}

void CompareSpells(Content& content, std::uint64_t seed) {
    // The upper bound is included, so this runs kSpellCount + 1 cases.
    for (int id = 0; id <= kSpellCount; ++id) {
        Arena arena(content, seed);
        Defend(arena, static_cast<SpellType>(id));
    }
}

}  // namespace tusk
