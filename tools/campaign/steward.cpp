/*
 * Walks the menus by tapping named buttons, and decides from the save what to spend. An outing
 * starts with Visit, which returns to Home, clears popups out of the way, taps the button and
 * waits for the new screen. The spending loops read the save afresh before each purchase, so they
 * stop once nothing wanted is affordable. The driver is the only thing that the methods share; the
 * rest of their state is the game's own.
 */
#include "campaign/steward.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "hud/battle_hud.h"
#include "meta/battle_pass/gifts.h"
#include "meta/upgrade/class_progress.h"

namespace tusk {
namespace {

/// Long enough for a popup to have opened.
constexpr float kGlanceSeconds = 0.5f;
// Caps Visit at about ten seconds of glances. After that it stops trying, and the wait for the
// screen decides the outcome.
constexpr int kMostPopups = 20;

/// A technology helps the whole army, so it is worth this many levels of one class.
constexpr int kTechnologyWorth = 3;

// Bought in this order, so the earlier ones win when gems are short.
constexpr std::array kSpellsToBuy{SpellType::EnemyBleed, SpellType::FreezeEnemy, SpellType::TeamHealing};

/// The button that leads back from each menu.
constexpr std::array<std::pair<std::string_view, const char*>, 5> kWaysHome{{
    {"MapSelect", "UIMapOverview.backBtn"},
    {"Technology", "UITechnology.backBtn"},
    {"CharacterUpgrade", "UICharacterUpgrade.backBtn"},
    {"ShopSpell", "UIShopSpell.backBtn"},
    {"BattlePass", "Ui_BattlePass.back"},
}};

/// The class that lags most, where the tower and the Miners keep to half the level of the fighters.
ClassType NextToRaise() {
    // Types up to Miner count double: a Miner at level 4 scores 8, so a fighter at level 7 goes
    // first. Locked and finished classes score INT_MAX, but `min` returns one of them when nothing
    // else is left, which is why CanRaiseClass tests IsMaxLevel again.
    return std::ranges::min(kUpgradableClasses, {}, [](ClassType type) {
        const ClassProgress progress(type);
        const bool isLocked = static_cast<int>(type) > GameSave::PlayerLevel + 1;
        if (isLocked || progress.IsMaxLevel()) return INT_MAX;
        return progress.Level() * (type <= ClassType::Miner ? 2 : 1);
    });
}

bool CanRaiseClass() {
    const ClassProgress progress(NextToRaise());
    return GameSave::IsUnlockCharacterUpgrade && !progress.IsMaxLevel() &&
           GameSave::PlayerCoin >= progress.LevelPrice();
}

bool WantsResearch() {
    if (!GameSave::IsUnlockTechnology) return false;
    // Until the tutorial's technology is bought, research is wanted whatever the price and the
    // coins.
    if (!GameSave::IsBuyTutorialTechnology) return true;
    const int price = GameSave::TechUpgradeCost;
    return price <= GameSave::PlayerCoin &&
           price <= kTechnologyWorth * ClassProgress(ClassType::Warrior).LevelPrice();
}

bool WantsToBuy(SpellType spell) {
    return GameSave::Spell(spell).Charges == 0 &&
           GameSave::PlayerGem >= GameManager::Instance().spellSupport.GetSpellDataByType(spell)->gemCost;
}

}  // namespace

void Steward::OpenLevel(int level) {
    // Level 0 has no button on the map: the same Home button leads straight into the tutorial. The
    // later levels count from 0 in the button names, hence `level - 1` below.
    if (level == 0) return Visit("UIHome.mapBtn", "Tutorial");
    if (driver.Game().ScreenName() != "MapSelect") Visit("UIHome.mapBtn", "MapSelect");
    TapWhenReady(fmt::format("MapLevelButton[{}].mapLvBtn", level - 1));
    TapWhenReady("InfoMapLevelPopup.normalPlayBtn");
    driver.Until("the battle", [this] { return driver.Game().ScreenName() != "MapSelect"; });
}

void Steward::LeaveBattle(bool won) {
    // Noted before the tap, because the wait below recognises the next menu only by its name being
    // different.
    const std::string screen = driver.Game().ScreenName();
    // The first game's victory offers Home alone.
    const bool isFirstGame = BattleHud::Existing()->reward.isFirstGame;
    TapWhenReady(!won          ? "UILosePopup.homeBtn"
                 : isFirstGame ? "UIWinPopup.homeBtn"
                               : "UIWinPopup.continueBtn");
    driver.Until("the menus", [&] { return driver.Game().ScreenName() != screen; });
}

void Steward::GoHome() {
    // Taps nothing if Home is already showing. A new menu that Visit can open needs its own entry
    // in kWaysHome, or this would wait for Home in vain.
    for (const auto& [screen, button] : kWaysHome) {
        if (driver.Game().ScreenName() == screen) TapWhenReady(button);
    }
    driver.UntilScreen("Home");
}

void Steward::Visit(const std::string& button, const std::string& screen) {
    GoHome();
    for (int popups = 0; popups < kMostPopups; ++popups) {
        // The wait comes before the first try too, so that a popup which opens late is seen before
        // the button is judged ready.
        driver.Wait(kGlanceSeconds);
        if (TapIfReady(button)) break;
        AnswerPopup();
    }
    driver.UntilScreen(screen);
}

void Steward::AnswerPopup() {
    if (TapIfReady("PopupNotification.closeBtn")) return;
    if (TapIfReady("DailyLogin.btnDay[0]")) return driver.Tap("RewardDailyQuest");
    // One popup at most is closed per call; Visit calls again after its next glance, which handles
    // several in a row.
    for (const Object* button : ReadyButtons()) {
        if (button->name == "closeBtn") return driver.Tap(*button);
    }
}

void Steward::ClaimPassGifts() {
    const int level = PassTrack::Reached();
    if (!GameSave::FirstStartGame || !PassTrack::Free().CanClaim(level)) return;
    Visit("UIHome.battlePassBtn", "BattlePass");
    TapWhenReady(fmt::format("LevelBattlePass[{}].btnReceiveGift", level - 1));
    driver.Tap("Ui_BattlePass.rewarnPopup");
}

// Research goes first. Each of the two methods runs until its own reason ends, and RaiseClasses
// also gives way as soon as a technology is wanted, which a Warrior level can bring about by
// changing the price limit.
void Steward::SpendCoins() {
    while (WantsResearch() || CanRaiseClass()) WantsResearch() ? Research() : RaiseClasses();
}

void Steward::Research() {
    Visit("UIHome.technologyBtn", "Technology");
    // The first purchase needs no test, since SpendCoins has just made it. The back button must be
    // ready again before the save is read for the next one.
    do {
        TapWhenReady("UITechnology.upgradeCoinBtn");
        driver.UntilReady("UITechnology.backBtn");
    } while (WantsResearch());
}

void Steward::RaiseClasses() {
    Visit("UIHome.upgradeCharacterBtn", "CharacterUpgrade");
    while (CanRaiseClass() && !WantsResearch()) {
        // Kept from before the upgrade: the new level changes what NextToRaise answers, and the
        // talents must go to the class that was raised.
        const ClassType type = NextToRaise();
        TapWhenReady(fmt::format("UICharacterUpgrade.upgradeClassButtons[{}]", static_cast<int>(type)));
        TapWhenReady("UICharacterUpgrade.upgradeLevelBtn");
        EquipNewestTalents(type);
    }
}

void Steward::EquipNewestTalents(ClassType type) {
    const ClassProgress progress(type);
    std::vector<int> wanted;
    // Goes from the highest id down and gives each unlocked talent the next slot. With talents 0
    // to 2 unlocked and two slots usable, `wanted` becomes 2, 1; talent 0 fails because the third
    // slot is not usable.
    for (int id = kTalentsPerClass - 1; id >= 0; --id) {
        if (progress.IsUnlocked(progress.Talents()[id]) && progress.IsSlotUsable(std::ssize(wanted)))
            wanted.push_back(id);
        if (std::ssize(wanted) == ClassProgress::kSlotCount) break;
    }
    const auto change = [this](int id, const char* button) {
        TapWhenReady(fmt::format("UICharacterUpgrade.upgradeItems[{}]", id));
        TapWhenReady(button);
    };
    // Unwanted talents come off first, so that their slots are free for the new ones.
    for (const int id : progress.Equipped()) {
        if (std::ranges::count(wanted, id) == 0) change(id, "UICharacterUpgrade.unEquipBtn");
    }
    for (const int id : wanted) {
        if (!progress.IsEquipped(progress.Talents()[id])) change(id, "UICharacterUpgrade.equipBtn");
    }
}

void Steward::SpendGems() {
    if (std::ranges::none_of(kSpellsToBuy, WantsToBuy)) return;
    Visit("UIHome.shopSpellBtn", "ShopSpell");
    const auto buy = [this](SpellType spell) {
        TapWhenReady(fmt::format("ItemSpell[{}].btn", static_cast<int>(spell)));
        TapWhenReady("UIShopSpell.buyBtn");
    };
    // The shop's guide gives its first spell away, and sells nothing before that.
    if (!GameSave::IsBuyTutorialSpell) {
        buy(SpellType::DoubleExploitSpeed);
        Visit("UIHome.shopSpellBtn", "ShopSpell");
    }
    for (const SpellType spell : kSpellsToBuy) {
        // Asked again for each spell, because the purchase before it has used up gems.
        if (WantsToBuy(spell)) buy(spell);
    }
}

void Steward::TapWhenReady(const std::string& target) {
    driver.UntilReady(target);
    driver.Tap(target);
}

bool Steward::TapIfReady(const std::string& target) {
    const Object* object = FindTarget(target);
    if (!object || !IsReady(*object)) return false;
    driver.Tap(*object);
    return true;
}

}  // namespace tusk
