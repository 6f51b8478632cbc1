#include "monkey/battle_ends.h"

#include <fmt/core.h>

#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "meta/common/menu.h"
#include "monkey/random_play.h"

namespace tusk {
namespace {

constexpr int kBattleEndsOnEachSave = 4;
/// Longer than a simulated ad that ends by itself.
constexpr float kAdSeconds = 0.5f;
/// One battle in so many is killed at a write of its fall or of what followed.
constexpr int kFallKillOdds = 5;

class BattleEnds {
public:
    BattleEnds(Driver& driver, Random& random) : driver(driver), random(random), monkey(driver, random) {}

    /// Starts a battle, at the newest level of the save or at one already won, strikes one of its towers
    /// down and waits for the outcome's popup. Now and then it kills the game at a write of the fall or
    /// of what followed. How its ads end is drawn anew.
    void Start();

    /// Whether the popup of a battle's outcome is open, or an ad that followed it.
    bool IsAtOutcome();

    Monkey& Player() { return monkey; }

private:
    const BattleHud& EnterBattle();
    bool ChooseHowAdsEnd();
    bool StrikeAndMaybeKill();

    Driver& driver;
    Random& random;
    Monkey monkey;
};

void BattleEnds::Start() {
    const BattleHud& battle = EnterBattle();
    // The flight of coins keeps to the battle's speed.
    if (random.Int(0, 2) == 0 && IsReady(battle.speedBtn->GetObject()))
        driver.Tap(battle.speedBtn->GetObject());
    const bool watchesAd = ChooseHowAdsEnd();
    if (!StrikeAndMaybeKill()) return;
    // A simulated ad covers nothing, so the player waits until it would have ended.
    const Object& ad = FieldOf(*monkey.Outcome().OpenPopup(), "adsVideoRewardBtn");
    if (watchesAd && IsReady(ad)) {
        driver.Tap(ad);
        driver.Wait(kAdSeconds);
    }
}

/// From just before the strike until the outcome's popup shows, no write may keep only a part of the
/// outcome. False when it killed the game at one of them.
bool BattleEnds::StrikeAndMaybeKill() {
    OutcomeWindow window(driver, random, monkey.Outcome(), "the strike");
    monkey.Topple();
    window.Close();
    return random.Int(0, kFallKillOdds) != 0 || !window.Kill(monkey.Counts());
}

/// The save's newest level, or now and then one already won, as the map offers them: the first game
/// comes before any, and the newest level is the save's own until the last has been won.
const BattleHud& BattleEnds::EnterBattle() {
    using namespace GameSave;
    driver.Until("a screen to start from", [this] { return driver.Game().ScreenName() != "Startup"; });
    const int newest = FirstStartGame ? std::min<int>(PlayerLevel, kLastLevel) : 0;
    const int level = newest > 1 && random.Int(0, 3) == 0 ? random.Int(1, newest) : newest;
    const bool guided = level == 0 || (level <= kLastGuidedLevel && !IsDoneTutorial);
    tusk::StartBattle(level, guided ? "Tutorial" : "Game");
    driver.Wait(Clock::kStep);  // The screen changes at the end of the frame.
    driver.Until("the battle to begin", [this] {
        const BattleHud* battle = BattleOnScreen(driver.Game());
        return battle && (battle->IsUnderway() || IsReady(battle->startBtn->GetObject()));
    });
    const BattleHud& battle = *BattleOnScreen(driver.Game());
    if (!battle.IsUnderway()) driver.Tap(battle.startBtn->GetObject());
    return battle;
}

/// Half the players want their coins doubled, and watch the ad at once; the others skip every ad. For one
/// watcher in four the ads end as drawn, and for the rest they play to the end. Whether this one watches.
bool BattleEnds::ChooseHowAdsEnd() {
    monkey.ChangeServices();
    const bool watchesAd = random.Int(0, 2) == 0;
    if (!watchesAd || random.Int(0, 4) != 0) {
        driver.Services().ads = watchesAd ? ServiceScript::Ads::Complete : ServiceScript::Ads::Skip;
    }
    return watchesAd;
}

bool BattleEnds::IsAtOutcome() {
    return monkey.Outcome().OpenPopup() || FindTarget("AdCard");
}

}  // namespace

void PlayBattleEnds(Content& content, std::uint64_t seed, int battles) {
    Tally tally;
    for (int played = 0; played < battles; played += kBattleEndsOnEachSave, ++seed) {
        const int count = std::min(battles - played, kBattleEndsOnEachSave);
        PlayOneSave(content, seed, true, [&](Driver& driver, Random& random) {
            BattleEnds ends(driver, random);
            int made = 0;
            for (int battle = 0; battle < count; ++battle) {
                ends.Start();
                for (; ends.IsAtOutcome(); ++made) {
                    try {
                        ends.Player().Act();
                    } catch (const PlayError& error) {
                        throw PlayError(fmt::format("action {}: {}", made, error.what()));
                    }
                }
            }
            tally.Add(ends.Player().Counts());
        });
    }
    tally.Print();
}

}  // namespace tusk
