#include "monkey/monkey.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "foundation/game_save.h"
#include "hud/popups/result_popups.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

/// Enough to blunder through a guided battle, which has no other way out.
constexpr int kMostActionsOnScreen = 20'000;
/// Later on, ending the game would hide that the screen cannot be left.
constexpr int kLastActionToEndGame = 300;

/// What the player has and must never have less than none of: coins, gems and each spell's charges.
std::vector<std::string> BalanceKeys() {
    std::vector<std::string> keys{GameSave::PlayerCoin.key.Text(), GameSave::PlayerGem.key.Text()};
    for (int spell = 0; spell < kSpellCount; ++spell) {
        keys.push_back(GameSave::Spell(static_cast<SpellType>(spell)).Charges.key.Text());
    }
    return keys;
}

}  // namespace

void SeedSave(Preferences& save, int level, int wealth) {
    using namespace GameSave;
    SeedLevel(save, level);
    save.Set(PlayerCoin.key.Text(), wealth);
    save.Set(PlayerGem.key.Text(), wealth);
    // As many charges of each spell as its wealth might have bought, so that battles are won as well.
    constexpr int kMostCharges = 30;
    for (int spell = 0; spell < kSpellCount; ++spell) {
        save.Set(Spell(static_cast<SpellType>(spell)).Charges.key.Text(),
                 std::min(wealth / 100, kMostCharges));
    }
}

Monkey::Monkey(Driver& driver, Random& random) : driver(driver), random(random) {
    for (const std::string& key : BalanceKeys()) startingBalances[key] = driver.Save().GetInt(key);
}

void Monkey::Act() {
    static constexpr Action kActions[] = {
        {480, &Monkey::TapButton},     {60, &Monkey::TapTwice},  {100, &Monkey::TapAnywhere},
        {30, &Monkey::Hold},           {80, &Monkey::Drag},      {10, &Monkey::Type},
        {200, &Monkey::Pause},         {10, &Monkey::LongPause}, {5, &Monkey::MoveClock},
        {20, &Monkey::ChangeServices}, {5, &Monkey::End},        {5, &Monkey::KillMidway},
        {20, &Monkey::Watch},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    const Action* chosen = kActions;
    for (int draw = random.Int(0, total); draw >= chosen->weight; ++chosen) draw -= chosen->weight;
    driver.Game();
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
    if (screen == "Game" || screen == "Tutorial") driver.Wait(random.Float(5, 30));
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

/// Kills the game at one of the writes of a tap, as a flat battery might: the save is left as that
/// write left it, and the rest of the tap never happened.
void Monkey::KillMidway() {
    namespace fs = std::filesystem;
    if (actionsOnScreen > kLastActionToEndGame) return;
    const fs::path folder = driver.SaveFolder();
    const fs::path atTheKill = folder / "at-the-kill";
    static constexpr const char* kFiles[] = {"save.db", "save.db-wal"};
    const int killAt = random.Int(1, 4);
    int writes = 0;
    driver.Save().onStored = [&] {
        if (++writes != killAt) return;
        fs::create_directories(atTheKill);
        for (const char* file : kFiles) {
            if (fs::exists(folder / file)) fs::copy_file(folder / file, atTheKill / file);
        }
    };
    try {
        TapButton();
    } catch (...) {
        driver.Save().onStored = nullptr;
        throw;
    }
    driver.Save().onStored = nullptr;
    driver.Kill();
    if (writes >= killAt) {
        fs::remove(folder / "save.db-shm");
        for (const char* file : kFiles) {
            fs::remove(folder / file);
            if (fs::exists(atTheKill / file)) fs::rename(atTheKill / file, folder / file);
        }
    }
    fs::remove_all(atTheKill);
    driver.UntilScreen("Home");
}

std::string Monkey::Where() {
    World& world = driver.Game();
    if (const RewardPopup* result = world.Find<RewardPopup>()) {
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

}  // namespace tusk
