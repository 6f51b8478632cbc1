#include "monkey/battle_ends.h"

#include <fmt/core.h>

#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "hud/popups/reward_popup.h"
#include "meta/common/menu.h"
#include "monkey/random_play.h"

namespace tusk {
namespace {

constexpr int kBattleEndsOnEachSave = 4;
/// Longer than a simulated ad that ends by itself.
constexpr float kAdSeconds = 0.5f;
/// For what the next screen does on its arrival.
constexpr float kArrivalSeconds = 0.5f;
/// One battle in so many is killed at a write of its fall or of what followed.
constexpr int kFallKillOdds = 5;
/// Of the others, one in so many is killed while its popup waits for a tap.
constexpr int kWaitingKillOdds = 3;

/// The marks with so many more coins, as many as the purse can hold.
Marks WithCoins(Marks marks, int coins) {
    if (coins == 0) return marks;
    std::optional<Preferences::Value>& purse = marks[GameSave::PlayerCoin.key.Text()];
    const int* held = purse ? std::get_if<int>(&*purse) : nullptr;
    purse = static_cast<int>(std::min<std::int64_t>(std::int64_t{held ? *held : 0} + coins, INT_MAX));
    return marks;
}

class BattleEnds {
public:
    BattleEnds(Driver& driver, Random& random) : driver(driver), random(random), monkey(driver, random) {}

    /// Starts a battle, at the newest level of the save or at one already won, strikes one of its towers
    /// down and waits for the outcome's popup. Now and then it kills the game at a write of the fall or
    /// of what followed, or while the popup waits for its tap. How its ads end is drawn anew.
    void Start();

    /// Whether the popup of a battle's outcome is open, or an ad that followed it.
    bool IsAtOutcome();

    Monkey& Player() { return monkey; }

private:
    const BattleHud& EnterBattle();
    bool ChooseHowAdsEnd();
    bool StrikeAndMaybeKill();
    void KillWhileWaiting(bool watchesAd);
    void Collect(bool withAd);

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
    if (random.Int(0, kWaitingKillOdds) == 0) return KillWhileWaiting(watchesAd);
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

/// All that the outcome pays without the ad is stored by the time its popup shows, so a kill while it
/// waits for its tap loses nothing. The check: in the run that goes on, the player collects, and that
/// may change no balance and no mark, but with the ad the coins, by the offer once more. Then the kill
/// comes, with the save put back as it was while the popup waited, and the game must come back to Home
/// with all of it.
void BattleEnds::KillWhileWaiting(bool watchesAd) {
    const OutcomeWatch::Met met = monkey.Outcome().Seen();
    const bool withAd = watchesAd && IsReady(FieldOf(*met.popup, "adsVideoRewardBtn"));
    driver.Services().ads = withAd ? ServiceScript::Ads::Complete : ServiceScript::Ads::Skip;
    SaveCopy waiting(driver, "while-it-waits");
    waiting.Take();
    const Marks atWait = MarksOf(driver.Save());

    const int adCoins = withAd ? std::stoi(met.offer) : 0;
    Collect(withAd);
    const Marks collected = MarksOf(driver.Save());
    if (collected != WithCoins(atWait, adCoins)) {
        throw PlayError(fmt::format(
            "collecting from the {} popup {} changed what the save held while it "
            "waited (then / after): {}; a kill while it waited would have lost that",
            met.kind, withAd ? fmt::format("with the ad, beyond its {} coins", adCoins) : "without the ad",
            Differences(WithCoins(atWait, adCoins), collected, atWait)));
    }
    driver.Kill();
    waiting.PutBack();
    driver.UntilScreen("Home");
    if (const Marks relaunched = MarksOf(driver.Save()); relaunched != atWait) {
        throw PlayError(
            fmt::format("the save that a kill left while the {} popup waited came back "
                        "otherwise (then / after the launch): {}",
                        met.kind, Differences(atWait, relaunched, atWait)));
    }
    ++monkey.Counts().waiting[met.kind];
}

/// Taps the ad, or the button that leads on without it, and lets the flight of coins and the next
/// screen come.
void BattleEnds::Collect(bool withAd) {
    const RewardPopup& popup = *monkey.Outcome().OpenPopup();
    const bool continues = IsVictory(popup) && CurrentLevel() > 0;
    const Object& button = FieldOf(popup, withAd      ? "adsVideoRewardBtn"
                                          : continues ? "continueBtn"
                                                      : "homeBtn");
    driver.Until("the popup's button", [&] { return IsReady(button); });
    driver.Tap(button);
    driver.Until("the next screen", [this] { return !IsAtOutcome(); });
    driver.Wait(kArrivalSeconds);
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
