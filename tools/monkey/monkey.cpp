#include "monkey/monkey.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/game_save.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

/// Enough to blunder through a guided battle, which has no other way out.
constexpr int kMostActionsOnScreen = 20'000;
/// Later on, ending the game would hide that the screen cannot be left.
constexpr int kLastActionToEndGame = 300;

}  // namespace

void SeedSave(Preferences& save, int level, int wealth) {
    using namespace GameSave;
    SeedLevel(save, level);
    save.Set(PlayerCoin.key.Text(), wealth);
    save.Set(PlayerGem.key.Text(), wealth);
}

void Monkey::Act() {
    static constexpr Action kActions[] = {
        {480, &Monkey::TapButton},     {60, &Monkey::TapTwice},  {100, &Monkey::TapAnywhere},
        {30, &Monkey::Hold},           {80, &Monkey::Drag},      {10, &Monkey::Type},
        {200, &Monkey::Pause},         {10, &Monkey::LongPause}, {5, &Monkey::MoveClock},
        {20, &Monkey::ChangeServices}, {5, &Monkey::End},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    const Action* chosen = kActions;
    for (int draw = random.Int(0, total); draw >= chosen->weight; ++chosen) draw -= chosen->weight;
    driver.Game();
    (this->*chosen->perform)();
    CheckForHarm();
    for (const SaveKey& balance : {GameSave::PlayerCoin.key, GameSave::PlayerGem.key}) {
        if (driver.Save().GetInt(balance.Text()) < 0) throw PlayError(balance.Text() + " is below zero");
    }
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
}

}  // namespace tusk
