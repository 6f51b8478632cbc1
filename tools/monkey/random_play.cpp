#include "monkey/random_play.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/units/character_stats.h"
#include "battle/units/home_base.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "hud/battle_hud.h"
#include "hud/popups/reward_popup.h"

namespace tusk {
namespace {

/// Enough to blunder through a guided battle, which has no other way out.
constexpr int kMostActionsOnScreen = 20'000;
/// Later on, ending the game would hide that the screen cannot be left.
constexpr int kLastActionToEndGame = 300;
/// Long enough for a popup's flight of coins and the wait before the next screen.
constexpr float kSequenceSeconds = 6;
/// Before a kill at a later write, for what earlier taps set going to land first.
constexpr float kSettleSeconds = 0.5f;
constexpr int kActionsOnEachSave = 1500;

}  // namespace

Monkey::Monkey(Driver& driver, Random& random) : driver(driver), random(random), outcome(driver) {
    for (const std::string& key : BalanceKeys()) startingBalances[key] = driver.Save().GetInt(key);
    driver.onFrame = [this] { outcome.Note(tally); };
}

Monkey::~Monkey() {
    driver.onFrame = nullptr;
}

void Monkey::Act() {
    // The flight of coins of a battle's outcome is where a kill costs most, and it comes seldom: there the
    // monkey kills often.
    const bool inFlight = outcome.Seen().flightStart.has_value();
    const BattleHud* battle = BattleOnScreen(driver.Game());
    const Action actions[] = {
        {480, &Monkey::TapButton},
        {60, &Monkey::TapTwice},
        {100, &Monkey::TapAnywhere},
        {30, &Monkey::Hold},
        {80, &Monkey::Drag},
        {10, &Monkey::Type},
        {200, &Monkey::Pause},
        {10, &Monkey::LongPause},
        {5, &Monkey::MoveClock},
        {20, &Monkey::ChangeServices},
        {5, &Monkey::End},
        {inFlight ? 30 : 10, &Monkey::KillLater},
        {battle && battle->IsUnderway() ? 20 : 0, &Monkey::StrikeDown},
        {20, &Monkey::Watch},
    };
    int total = 0;
    for (const Action& action : actions) total += action.weight;
    const Action* chosen = actions;
    for (int draw = random.Int(0, total); draw >= chosen->weight; ++chosen) draw -= chosen->weight;
    ++tally.actions[Where()];
    (this->*chosen->perform)();
    CheckForHarm();
}

void Monkey::TapOnce() {
    TapButton();
    CheckForHarm();
}

void Monkey::TapButton() {
    driver.Tap(AnyButton());
}

void Monkey::TapTwice() {
    const Vec2 point = AnyButton();
    driver.Tap(point);
    driver.Tap(point);
}

void Monkey::TapAnywhere() {
    driver.Tap(AnyPoint());
}

void Monkey::Hold() {
    driver.Press(AnyButton());
    driver.Wait(random.Float(0.2f, 1.5f));
    driver.Release();
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    driver.Drag(from, AnyPoint() - from);
}

void Monkey::Type() {
    static constexpr const char* kTexts[] = {"7", "-1", "99999999999", "<color=#", "Grüße"};
    static constexpr const char* kKeys[] = {"Return", "Backspace", "Escape"};
    driver.Type(random.Pick(kTexts));
    driver.Key(random.Pick(kKeys));
}

void Monkey::Pause() {
    driver.Wait(random.Float(0, 0.8f));
}

void Monkey::LongPause() {
    driver.Wait(random.Float(2, 20));
}

/// Sits back while a battle runs, as often as a player does between taps, so that it comes to an end.
void Monkey::Watch() {
    if (screen != "Game" && screen != "Tutorial") return;
    const float seconds = random.Float(5, 30);
    const BattleHud* battle = BattleOnScreen(driver.Game());
    if (!battle || !battle->IsUnderway()) return driver.Wait(seconds);
    WithoutATap("the watch began", [&] { driver.Wait(seconds); });
}

void Monkey::MoveClock() {
    static constexpr double kDays[] = {0.01, 0.3, 1, 1, 1, 7, 31, 365, -0.01, -1, -365};
    driver.SetClock(Use<Calendar>().Now().PlusSeconds(random.Pick(kDays) * 86400));
}

void Monkey::ChangeServices() {
    using Ads = ServiceScript::Ads;
    using Purchases = ServiceScript::Purchases;
    static constexpr Ads kAds[] = {Ads::Complete, Ads::Complete,   Ads::Skip,
                                   Ads::None,     Ads::FailToShow, Ads::Manual};
    static constexpr Purchases kPurchases[] = {Purchases::Accept, Purchases::Cancel, Purchases::Manual};
    driver.Services().ads = random.Pick(kAds);
    driver.Services().store = random.Pick(kPurchases);
}

void Monkey::End() {
    if (actionsOnScreen > kLastActionToEndGame) return;
    random.Int(0, 3) == 0 ? driver.Quit() : driver.Kill();
    driver.UntilScreen("Home");
}

void Monkey::Topple() {
    HomeBase& tower = GameManager::Instance().TowerOf(random.Int(0, 2) == 0 ? Army::Player : Army::Enemy);
    tower.TakeDame(tower.characterStats->currentHp, nullptr);
}

void Monkey::StrikeDown() {
    WithoutATap("the strike", [this] { Topple(); });
}

/// Does what may end a battle without a tap. No tap caused what follows until the outcome's popup
/// shows either: a kill at any of those writes must keep all of the outcome or none of it, and after half
/// of such times the monkey kills at one.
void Monkey::WithoutATap(const std::string& opening, const std::function<void()>& act) {
    OutcomeWindow window(driver, random, outcome, opening);
    act();
    window.Close();
    if (actionsOnScreen <= kLastActionToEndGame && random.Int(0, 2) == 0) window.Kill(tally);
}

/// Taps, lets the game run on to the end of what the tap may have set going, and kills it at one of the
/// writes made meanwhile, as a flat battery might: the save is left as that write left it, and the rest
/// never happened.
void Monkey::KillLater() {
    if (actionsOnScreen > kLastActionToEndGame) return;
    driver.Wait(kSettleSeconds);
    const std::string where = Where();
    const double tappedAt = driver.Game().time.realNow;
    const Marks before = MarksOf(driver.Save());
    WriteRecorder recorder(driver, random, [&] { return MomentOf(where, tappedAt); });
    TapButton();
    driver.Wait(kSequenceSeconds);
    recorder.Stop();
    CheckAllOrNothing(before, recorder.Writes(), MarksOf(driver.Save()), "what followed the tap");
    if (const WriteRecorder::Write* write = KillAtDrawnWrite(driver, recorder)) {
        ++tally.kills[{write->moment.what, RoundToInt(write->moment.seconds * 2)}];
    }
}

/// A write in the flight of coins of a popup that ends a battle is timed from the start of the flight,
/// in the battle's time; any other from the tap.
Moment Monkey::MomentOf(const std::string& where, double tappedAt) {
    const Clock& time = driver.Game().time;
    const OutcomeWatch::Met& met = outcome.Seen();
    if (met.popup && outcome.OpenPopup() == met.popup) {
        return {fmt::format("into a {} popup's flight", met.kind),
                met.flightStart ? time.now - *met.flightStart : 0};
    }
    return {"after a tap on " + where, time.realNow - tappedAt};
}

std::string Monkey::Where() {
    World& world = driver.Game();
    if (const RewardPopup* result = outcome.OpenPopup()) {
        return world.ScreenName() + " / " + result->GetObject().name;
    }
    const std::vector<Blocker*> blockers = world.FindAll<Blocker>();
    if (blockers.empty()) return world.ScreenName();
    const Object* top = &blockers.back()->GetObject();
    if (top->name == "backdrop" && top->Parent()) top = top->Parent();
    return world.ScreenName() + " / " + top->name;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Use<Display>().size;
    const float x = random.Float(0, size.x);
    return {x, random.Float(0, size.y)};
}

Vec2 Monkey::AnyButton() {
    std::vector<Button*> buttons = driver.Game().FindAll<Button>();
    while (!buttons.empty()) {
        std::swap(random.Pick(buttons), buttons.back());
        if (IsReady(buttons.back()->GetObject())) return VisibleRect(buttons.back()->GetObject()).Centre();
        buttons.pop_back();
    }
    return AnyPoint();
}

void Monkey::CheckForHarm() {
    if (LoggedErrorCount() > 0) throw PlayError("the game logged an error");
    const std::string& now = driver.Game().ScreenName();
    actionsOnScreen = std::exchange(screen, now) == now ? actionsOnScreen + 1 : 0;
    if (actionsOnScreen > kMostActionsOnScreen) throw PlayError(fmt::format("cannot leave {}", screen));
    for (const auto& [key, start] : startingBalances) {
        const int balance = driver.Save().GetInt(key);
        if (balance < 0 && balance != start) throw PlayError(fmt::format("{} is {}", key, balance));
    }
}

void PlayAtRandom(Content& content, std::uint64_t seed, int actions) {
    Tally tally;
    for (int done = 0; done < actions; ++seed) {
        const int count = std::min(actions - done, kActionsOnEachSave);
        PlayOneSave(content, seed, false, [&](Driver& driver, Random& random) {
            Monkey monkey(driver, random);
            // The last screen gets all the time that it needs to show that it can be left.
            for (int made = 0; made < count || !monkey.HasJustArrived(); ++made) {
                try {
                    monkey.Act();
                } catch (const PlayError& error) {
                    throw PlayError(fmt::format("action {}: {}", made, error.what()));
                }
            }
            tally.Add(monkey.Counts());
        });
        done = 0;
        for (const auto& [screen, made] : tally.actions) done += made;
    }
    tally.Print();
}

}  // namespace tusk
