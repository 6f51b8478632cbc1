/*
 * Sells technology upgrades and plays out their result. The ways to pay meet in Upgrade(), which
 * changes the save at once; what follows is only display. A random upgrade then runs through
 * Roulette() to Reveal(), while a chosen one goes to Reveal() directly. `busy` stays set from the
 * ad or the draw until Reveal() clears it and calls Refresh(), which brings the cards up to date
 * with the save. A row number means the same technology in the table, the cards and the popup
 * buttons.
 */
#include "meta/technology/ui_technology.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"
#include "services/ads/ads_helper.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(UITechnology);

namespace {

// Added flat for each upgrade: after one bought at 300, the next costs 450.
constexpr int kPriceRise = 150;
// The waits grow from 0.1 to 1.0 seconds, so ten draws take 5.5 seconds in all.
constexpr int kDraws = 10;
/// The roulette waits this much longer before each draw than before the last.
constexpr float kDrawSlowdown = 0.1f;
constexpr float kRevealDelay = 0.5f;

constexpr float kGuidePointsAfter = 0.5f;
// Tied to the roulette: 5.5 seconds of draws and 0.5 of reveal delay make 6, so the praise comes
// as the upgrade appears. If the draws or their waits change, this and the next delay must change
// too.
constexpr float kGuidePraisesAfter = 6;
// Must fall after the reveal, because the back button to which the guide points is off until then.
constexpr float kGuideLeadsOutAfter = 7;

const std::vector<TechItemData>& Technologies() {
    return GameManager::Instance().technologyData.techItemData;
}

std::vector<int> UpgradableRows() {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(Technologies()); ++row) {
        if (CanUpgrade(Technologies()[row])) rows.push_back(row);
    }
    return rows;
}

// Without the second test, a player with nothing left to upgrade would be held here, since
// ShowButtons() keeps the back button off while the guide lasts.
bool IsGuided() {
    return !GameSave::IsBuyTutorialTechnology && !UpgradableRows().empty();
}

/// However it is paid for, an upgrade makes the next one dearer.
void Upgrade(int row, const std::function<void()>& pay) {
    GameSave::Atomically([&] {
        pay();
        Technologies()[row].Upgrade();
        SaveMissionDailyQuest::Instance().upmissionTechLevel();
        // Checked after the level has risen, so the upgrade that finishes the last technology
        // leaves the price alone.
        if (!UpgradableRows().empty()) GameSave::TechUpgradeCost += kPriceRise;
    });
}

}  // namespace

void UITechnology::Describe(Fields& fields) {
    fields("techItem", techItem)("techView", techView);
    fields("techSelectedBtn", techSelectedBtn)("techSelectedBtnView", techSelectedBtnView);
    fields("backBtn", backBtn)("upgradeCoinBtn", upgradeCoinBtn)("exitBtn", exitBtn)("selectBtn", selectBtn);
    fields("upgradeAdsRandomTechBtn", upgradeAdsRandomTechBtn);
    fields("upgradeAdsRandomTechTxt", upgradeAdsRandomTechTxt);
    fields("upgradeAdsSelectTechBtn", upgradeAdsSelectTechBtn);
    fields("upgradeAdsSelectTechTxt", upgradeAdsSelectTechTxt);
    fields("coinText", coinText)("costText", costText)("coinImg", coinImg)("freeTag", freeTag);
    fields("descriptionPopup", descriptionPopup)("descriptionTxt", descriptionTxt)("upgradeEff", upgradeEff);
    fields("popupSelectedTech", popupSelectedTech)("internetPopup", internetPopup);
    fields("tutPopup", tutPopup)("tutTxt", tutTxt)("pointer", pointer)("focusTut", focusTut);
}

void UITechnology::OnCreate() {
    BuildCells();
    LoadOnClick(*backBtn, "Home");
    // Decided at each tap rather than once, because the first upgrade ends the guide and the same
    // button must then charge coins.
    upgradeCoinBtn->onClick.Connect(this, [this] { IsGuided() ? TakeGuidedUpgrade() : BuyWithCoins(); });
    upgradeAdsRandomTechBtn->onClick.Connect(this, [this] { BuyWithRandomAd(); });
    upgradeAdsSelectTechBtn->onClick.Connect(this, [this] { OpenSelection(); });
    selectBtn->onClick.Connect(this, [this] { BuyChosenWithAd(); });
    exitBtn->onClick.Connect(this, [this] { popupSelectedTech->SetActive(false); });
}

void UITechnology::OnEnable() {
    Refresh();
    if (IsGuided()) BeginGuide();
}

void UITechnology::BuildCells() {
    // One card and one popup button are added per row, which keeps both lists aligned with the
    // table. The handlers capture the row number, so the table must keep its order while the
    // screen lives.
    for (int row = 0; row < std::ssize(Technologies()); ++row) {
        const auto& cell = techItems.emplace_back(Instantiate(techItem, techView.Get()).Get<TechItem>());
        cell->btn->onPress.Connect(this, [this, row] { ShowDescription(row); });
        cell->btn->onRelease.Connect(this, [this] { descriptionPopup->SetActive(false); });

        Object& choice = Instantiate(techSelectedBtn, techSelectedBtnView.Get());
        const auto& button = techSelectedButtons.emplace_back(choice.Get<TechSelectedButton>());
        button->techSelectedBtn->onClick.Connect(this, [this, row] { Choose(row); });
    }
}

void UITechnology::ShowDescription(int row) {
    descriptionTxt->text = Technologies()[row].description;
    PlaceWithinParent(*descriptionPopup, techItems[row]->GetObject().WorldPosition());
    descriptionPopup->SetActive(true);
}

void UITechnology::Highlight(int row) {
    for (const auto& cell : techItems) cell->SetSelected(cell == techItems[row]);
}

void UITechnology::Refresh() {
    // Comes before the counters and buttons are drawn, so that they show whatever it changes in
    // the daily ad counts.
    GameManager::CheckUpdateDailyAdsReward();
    for (size_t row = 0; row < Technologies().size(); ++row) {
        techItems[row]->InitData(Technologies()[row]);
        techSelectedButtons[row]->InitData(Technologies()[row]);
    }
    const bool finished = UpgradableRows().empty();
    coinText->Refresh();
    costText->text = finished ? "MAX" : std::to_string(GameSave::TechUpgradeCost);
    coinImg->SetActive(!finished);
    ShowAdCounters();
    ShowButtons();
}

void UITechnology::ShowAdCounters() {
    upgradeAdsRandomTechTxt->text = fmt::format("{}/3", GameSave::TechAdsRandomUpgradePerDay.Get());
    upgradeAdsSelectTechTxt->text = fmt::format("{}/5", GameSave::TechAdsSelectedUpgradePerDay.Get());
}

// Must be called after any change to `busy`, the coins or the ad counts, as nothing else updates
// the buttons. With 400 coins, a price of 600 and an ad left, the ad button replaces the coin
// button; with no ad left, the coin button stays but is disabled.
void UITechnology::ShowButtons() {
    const bool onSale = !busy && !UpgradableRows().empty();
    const bool affordable = IsGuided() || GameSave::PlayerCoin >= GameSave::TechUpgradeCost;
    const bool mayChoose = onSale && GameSave::TechAdsSelectedUpgradePerDay > 0;
    upgradeCoinBtn->interactable = onSale && affordable;
    upgradeAdsRandomTechBtn->interactable = onSale;
    upgradeAdsSelectTechBtn->interactable = mayChoose;
    selectBtn->interactable = mayChoose;
    backBtn->interactable = !busy && !IsGuided();
    freeTag->SetActive(IsGuided());
    // While busy, `onSale` is false and `offersAd` would be too, so going on would swap the ad
    // button for the coin button just as the ad begins.
    if (busy) return;

    // An ad stands in for the coins that the player lacks.
    const bool offersAd = onSale && !affordable && GameSave::TechAdsRandomUpgradePerDay > 0;
    upgradeCoinBtn->SetActive(!offersAd);
    upgradeAdsRandomTechBtn->SetActive(offersAd);
}

void UITechnology::BuyWithCoins() {
    // Copied first, because the upgrade raises the saved cost before the purchase is logged below.
    const int price = GameSave::TechUpgradeCost;
    if (GameSave::PlayerCoin < price) return;
    UpgradeAtRandom([price] { GameSave::PlayerCoin -= price; });
    GameTracking::Log_Use_Coin("TECHNOLOGY", price);
    PlaySound(&MusicDB::buy);
}

void UITechnology::BuyWithRandomAd() {
    WatchAd("TechnologyRandomAds", [this] {
        UpgradeAtRandom([] {
            SaveMissionDailyQuest::Instance().upmissionads();
            GameSave::TechAdsRandomUpgradePerDay -= 1;
            SaveMissionDailyQuest::Instance().upmissionuptech();
        });
        // The count has already dropped in the save, and the full Refresh() only comes with the
        // reveal.
        ShowAdCounters();
    });
}

void UITechnology::OpenSelection() {
    popupSelectedTech->SetActive(true);
    // Preselects the first row that can still gain a level: if rows 0 and 1 are finished, row 2.
    // at() would throw on an empty list, but ShowButtons() disables the opening button in that
    // case.
    Choose(UpgradableRows().at(0));
    SaveMissionDailyQuest::Instance().upmissionuptech();
}

void UITechnology::Choose(int row) {
    chosenRow = row;
    for (const auto& button : techSelectedButtons) button->SetSelected(button == techSelectedButtons[row]);
}

void UITechnology::BuyChosenWithAd() {
    // The row is copied at the tap, so a later Choose() can't change what this ad pays for.
    WatchAd("TechnologySelectAds", [this, row = chosenRow] {
        Upgrade(row, [] {
            SaveMissionDailyQuest::Instance().upmissionads();
            GameSave::TechAdsSelectedUpgradePerDay -= 1;
        });
        popupSelectedTech->SetActive(false);
        Reveal(row);
    });
}

void UITechnology::WatchAd(const char* placement, std::function<void()> onEarned) {
    busy = true;
    ShowButtons();
    AdsHelper::__ShowVideoRewardedAd(this, placement, [this, onEarned](bool earned) {
        // `busy` is left set on success, so `onEarned` must lead to Reveal(), which clears it.
        // Without a reward there is no reveal, and the buttons are given back here.
        if (earned) return onEarned();
        busy = false;
        ShowButtons();
        internetPopup->SetActive(true);
    });
}

// Makes ten independent picks, in which a row may repeat, and the last one is the upgrade. The
// rest are only for show. There must be at least one upgradable row, which the callers get from
// buttons that are off otherwise.
void UITechnology::UpgradeAtRandom(const std::function<void()>& pay) {
    const std::vector<int> candidates = UpgradableRows();
    std::vector<int> draws(kDraws);
    for (int& draw : draws) draw = Use<Random>().Pick(candidates);
    Upgrade(draws.back(), pay);
    // An ad has set this already, but coins and the guide come here without it. It blocks a second
    // purchase while the roulette turns.
    busy = true;
    ShowButtons();
    StartRoutine(Roulette(std::move(draws)));
}

// Takes the list by value, so that the coroutine owns it across its waits, after the caller has
// returned.
Routine UITechnology::Roulette(std::vector<int> draws) {
    for (float wait = 0; const int row : draws) {
        wait += kDrawSlowdown;
        co_await WaitSeconds(wait);
        Highlight(row);
        PlaySound(&MusicDB::button);
    }
    Reveal(draws.back());
}

void UITechnology::Reveal(int row) {
    Highlight(row);
    tween::Delay(this, kRevealDelay, [this, row] {
        // Cleared before Refresh(), which reads it to turn the buttons on again. Until this point
        // the card still shows the old level.
        busy = false;
        Refresh();
        upgradeEff->SetWorldPosition(techItems[row]->GetObject().WorldPosition());
        Replay(*upgradeEff);
        PlaySound(&MusicDB::upgradeCharacter);
    });
}

void UITechnology::BeginGuide() {
    tutTxt->text = "Tap to upgrade a random Technology";
    tutPopup->SetActive(true);
    tween::Delay(this, kGuidePointsAfter, [this] {
        // The button already works during this half second, and a quick tap ends the guide before
        // its marks appear.
        if (!IsGuided()) return;
        focusTut[0]->ShowOn(upgradeCoinBtn->GetObject());
        pointer->ShowOn(upgradeCoinBtn->GetObject());
    });
}

void UITechnology::TakeGuidedUpgrade() {
    // Takes no coins, though the price still rises for the next upgrade. The flag is set inside
    // the payment, so the free upgrade and the end of the guide are saved together and it can't be
    // taken twice.
    UpgradeAtRandom([] {
        SaveMissionDailyQuest::Instance().upmissionuptech();
        GameSave::IsBuyTutorialTechnology = true;
    });
    pointer->SetActive(false);
    focusTut[0]->SetActive(false);
    tutTxt->text = "Wait a second! Let see what we can have";
    tween::Delay(this, kGuidePraisesAfter,
                 [this] { tutTxt->text = "A good preparation for the next battle!"; });
    tween::Delay(this, kGuideLeadsOutAfter, [this] {
        focusTut[1]->ShowOn(backBtn->GetObject());
        pointer->ShowOn(backBtn->GetObject());
    });
}

}  // namespace tusk
