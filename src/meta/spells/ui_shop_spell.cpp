/*
 * Runs the spell shop: a grid of cells, and the details of the one spell that spellData points to,
 * whose charges can be bought with gems or earned by watching ads. A tapped cell goes through
 * ShowSpell, which sets that pointer and redraws the cells, price and ad progress; buying,
 * watching and collecting then act on it. Until IsBuyTutorialSpell is saved, a guide leads the
 * player, and the buy button gives one fixed spell for free.
 */
#include "meta/spells/ui_shop_spell.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/bar.h"
#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"
#include "services/ads/ads_helper.h"

namespace tusk {

TUSK_COMPONENT(ItemSpell);
TUSK_COMPONENT(UIShopSpell);

namespace {

constexpr float kGuideBeginsAfter = 0.5f;
constexpr SpellType kGuidedSpell = SpellType::DoubleExploitSpeed;

// Ties a summoning spell to the saved flag of its boss. The flag is held by reference, so a later
// victory unlocks the spell without any change to the table.
struct BossLock {
    SpellType spell;
    const SavedBool& defeated;
    const char* boss;
};

constexpr BossLock kBossLocks[] = {
    {SpellType::SkeletonBoss, GameSave::IsUnlockSkeletonBoss, "Warlord Grimstrike"},
    {SpellType::RangerBoss, GameSave::IsUnlockRangerBoss, "Stromshot the Merciless"},
    {SpellType::MageBoss, GameSave::IsUnlockMageBoss, "Archmagus Doombringer"},
};

/// None for a spell that summons no boss.
const BossLock* LockOf(const SpellData& spell) {
    const auto* lock = std::ranges::find(kBossLocks, spell.spellType, &BossLock::spell);
    return lock == std::end(kBossLocks) ? nullptr : lock;
}

/// Its boss must fall before gems can buy it.
bool IsLocked(const SpellData& spell) {
    return LockOf(spell) && !LockOf(spell)->defeated;
}

/// The ads watched towards the next free charge.
const SavedInt& AdsWatched(const SpellData& spell) {
    // A spell with a counter of its own for the day uses that one, and others use CurrentAdsCount.
    // Callers also write through the result, so adding to it or resetting it reaches whichever
    // counter applies.
    const GameSave::SpellSave& save = GameSave::Spell(spell.spellType);
    return save.CurrentAdsDonePerSpellPerDay ? *save.CurrentAdsDonePerSpellPerDay : save.CurrentAdsCount;
}

const std::vector<SpellData>& Spells() {
    return GameManager::Instance().spellSupport.spellData;
}

bool IsGuidedPurchase() {
    return !GameSave::IsBuyTutorialSpell;
}

}  // namespace

void ItemSpell::Describe(Fields& fields) {
    fields("btn", btn)("iconImg", iconImg)("selectedImg", selectedImg)("lockImg", lockImg);
    fields("amountTxt", amountTxt);
}

void ItemSpell::Show(const SpellData& spell, bool selected) {
    iconImg->picture = spell.icon;
    amountTxt->text = std::to_string(GameSave::Spell(spell.spellType).Charges);
    lockImg->SetActive(IsLocked(spell));
    selectedImg->SetActive(selected);
}

void UIShopSpell::Describe(Fields& fields) {
    fields("itemSpell", itemSpell)("spellView", spellView)("gainEff", gainEff);
    fields("internetPopup", internetPopup);
    fields("buyBtn", buyBtn)("adsRewardBtn", adsRewardBtn)("collectBtn", collectBtn)("backBtn", backBtn);
    fields("spellIconImg", spellIconImg)("spellNameTxt", spellNameTxt)("descriptionTxt", descriptionTxt);
    fields("ownedTxt", ownedTxt)("spellCostTxt", spellCostTxt)("gemInfoTxt", gemInfoTxt);
    fields("spellSlider", spellSlider)("spellCurrentPieceTxt", spellCurrentPieceTxt);
    fields("spellAdsCostTxt", spellAdsCostTxt);
    fields("popupTut", popupTut)("tutTxt", tutTxt)("pointerTut", pointerTut)("lineTut", lineTut);
    fields("focusImg", focusImg);
}

void UIShopSpell::OnCreate() {
    for (const SpellData& spell : Spells()) {
        // Cells are made in table order, which ShowCells and Celebrate rely on to find them by
        // index.
        const auto& cell = itemSpells.emplace_back(Instantiate(itemSpell, spellView.Get()).Get<ItemSpell>());
        // The handler keeps a reference to the table's row, so the table must stay in place while
        // this screen exists.
        cell->btn->onClick.Connect(this, [this, &spell] { OnCellTapped(spell); });
    }
    // The choice is made at each click, so the same button sells normally once the guided spell
    // has been taken.
    buyBtn->onClick.Connect(this, [this] { IsGuidedPurchase() ? TakeGuidedSpell() : Buy(); });
    adsRewardBtn->onClick.Connect(this, [this] { WatchAd(); });
    collectBtn->onClick.Connect(this, [this] { Collect(); });
    LoadOnClick(*backBtn, "Home");
}

void UIShopSpell::OnEnable() {
    // Comes before ShowSpell, so that any change it makes to the ad counts is already in what gets
    // drawn.
    GameManager::CheckUpdateDailyAdsReward();
    ShowSpell(Spells().at(0));
    if (IsGuidedPurchase()) tween::Delay(this, kGuideBeginsAfter, [this] { BeginGuide(); });
}

void UIShopSpell::OnCellTapped(const SpellData& spell) {
    ShowSpell(spell);
    Replay(spellIconImg->GetObject());
    if (IsGuidedPurchase()) GuideToBuyButton();
}

void UIShopSpell::ShowSpell(const SpellData& spell) {
    spellData = &spell;
    const BossLock* lock = LockOf(spell);
    spellIconImg->picture = spell.icon;
    spellNameTxt->text = spell.spellName;
    // IsLocked is true only for a spell with an entry in kBossLocks, so lock is not null where its
    // boss is named.
    descriptionTxt->text = IsLocked(spell)
                               ? fmt::format("Unlock after the first time you defeat {}", lock->boss)
                               : spell.description;
    // A boss's summons goes by its lock alone; the red price then tells that it is too dear.
    buyBtn->interactable =
        lock ? lock->defeated.Get() : IsGuidedPurchase() || GameSave::PlayerGem >= spell.gemCost;
    // During the guide the price is passed as its own balance, so it counts as affordable even for
    // a player with no gems.
    ShowPrice(*spellCostTxt, spell.gemCost, IsGuidedPurchase() ? spell.gemCost : GameSave::PlayerGem.Get());
    ShowCells();
    ShowAdProgress();
}

void UIShopSpell::ShowCells() {
    // The selected cell is found by address, so spellData must point into this same table and not
    // at a copy.
    for (size_t i = 0; const SpellData& spell : Spells()) itemSpells[i++]->Show(spell, &spell == spellData);
    ownedTxt->text = fmt::format("Owned: {}", GameSave::Spell(spellData->spellType).Charges.Get());
}

// For a cost of 3 ads, 5 a day and 1 watched, the bar reads 1/3 and the button GET FREE 2/3. For a
// cost of 5, 3 a day and 1 left today, the button reads GET FREE 1/3, whatever the bar says.
void UIShopSpell::ShowAdProgress() {
    const int cost = spellData->adsRewardCost;
    const int perDay = spellData->adsLimitPerDay;
    const int watched = AdsWatched(*spellData);
    const auto& leftToday = GameSave::Spell(spellData->spellType).CurrentAdsLimitPerDay;
    spellSlider->SetMax(static_cast<float>(cost));
    spellSlider->SetValue(static_cast<float>(watched));
    spellCurrentPieceTxt->text = fmt::format("{}/{}", watched, cost);

    // When a charge takes a whole day's ads or more, the button counts the day's instead.
    spellAdsCostTxt->text = leftToday && cost >= perDay
                                ? fmt::format("GET FREE {}/{}", leftToday->Get(), perDay)
                                : fmt::format("GET FREE {}/{}", cost - watched, cost);
    // Blocked while an ad is under way, so that a second cannot be started, and when a daily limit
    // is used up. A spell with no limit has a null leftToday.
    adsRewardBtn->interactable = !watchingAd && (!leftToday || leftToday->Get() > 0);
    // One of the two buttons shows at a time: at 3 of 3 the ad button gives way to collecting.
    adsRewardBtn->SetActive(watched < cost);
    collectBtn->SetActive(watched >= cost);
}

void UIShopSpell::Celebrate(SpellType gained) {
    ShowCells();
    // The enum's value is used as the cell's index, so the table's rows must stand in the order of
    // SpellType; at() throws for a value past the last cell.
    gainEff->SetWorldPosition(itemSpells.at(static_cast<size_t>(gained))->GetObject().WorldPosition());
    Replay(*gainEff);
    Replay(ownedTxt->GetObject());
    PlaySound(&MusicDB::buy);
}

void UIShopSpell::Buy() {
    GameManager::CheckUpdateDailyAdsReward();
    ShowAdProgress();
    const bool bought = PayGems(spellData->gemCost, "SHOP_SPELL", [this] {
        SaveMissionDailyQuest::Instance().upmissionBuySpell();
        GameSave::Spell(spellData->spellType).Charges += 1;
    });
    if (!bought) return;
    gemInfoTxt->Refresh();
    ShowPrice(*spellCostTxt, spellData->gemCost, GameSave::PlayerGem);
    Celebrate(spellData->spellType);
}

void UIShopSpell::WatchAd() {
    // Set before the redraw, which reads it to disable the ad button.
    watchingAd = true;
    ShowAdProgress();
    // The spell is captured now, since another cell may be selected by the time the ad ends; the
    // progress still goes to the spell it was watched for.
    AdsHelper::__ShowVideoRewardedAd(this, "ShopSpellAds " + spellData->spellName,
                                     [this, spell = spellData](bool earned) { OnAdEnded(*spell, earned); });
}

void UIShopSpell::OnAdEnded(const SpellData& spell, bool earned) {
    // Cleared for either outcome, or the redraw at the end would leave the ad button disabled.
    watchingAd = false;
    if (earned) {
        GameSave::Atomically([&] {
            // The quest, the day's allowance and the progress change in one step, so one ad counts
            // for all of them together.
            SaveMissionDailyQuest::Instance().upmissionads();
            if (const auto& leftToday = GameSave::Spell(spell.spellType).CurrentAdsLimitPerDay)
                *leftToday -= 1;
            AdsWatched(spell) += 1;
        });
        GameManager::CheckUpdateDailyAdsReward();
        PlaySound(&MusicDB::button2);
    } else {
        internetPopup->SetActive(true);
    }
    ShowAdProgress();
}

void UIShopSpell::Collect() {
    GameSave::Atomically([this] {
        // Reset to zero and not lowered by the cost, so ads beyond the cost are not carried over.
        // The redraw below then brings the ad button back.
        AdsWatched(*spellData) = 0;
        GameSave::Spell(spellData->spellType).Charges += 1;
    });
    GameManager::CheckUpdateDailyAdsReward();
    ShowAdProgress();
    Celebrate(spellData->spellType);
}

// Reached from the timer or from an early tap on a cell; whichever comes second finds the popup
// open and changes nothing.
void UIShopSpell::BeginGuide() {
    // A quick player may be ahead of the guide.
    if (popupTut->IsActive()) return;
    // Keeps the player here until TakeGuidedSpell enables the button again.
    backBtn->interactable = false;
    focusImg[0]->ShowOn(itemSpells.front()->GetObject());
    pointerTut->ShowOn(itemSpells.front()->GetObject());
    tutTxt->text = "Tap to see details";
    popupTut->SetActive(true);
}

void UIShopSpell::GuideToBuyButton() {
    // Opens the popup if the tap came before the timer; the marks of the first step are then
    // replaced by those of the second.
    BeginGuide();
    focusImg[0]->SetActive(false);
    focusImg[1]->ShowOn(descriptionTxt->GetObject());
    lineTut->SetActive(true);
    pointerTut->ShowOn(buyBtn->GetObject());
    // Must come after ShowSpell, which has just written the table's price into the same text.
    spellCostTxt->text = "0";
    tutTxt->text = "Tap to buy the spell!";
}

void UIShopSpell::TakeGuidedSpell() {
    GameSave::Atomically([] {
        SaveMissionDailyQuest::Instance().upmissionBuySpell();
        // Saved in one step with the charge, so the free spell is neither given twice nor marked
        // as taken without being received.
        GameSave::IsBuyTutorialSpell = true;
        // The gift is this spell whichever cell is selected, and no gems are taken.
        GameSave::Spell(kGuidedSpell).Charges += 1;
    });
    // Must follow the saved flag, which ShowSpell reads: the real price replaces the 0, and the
    // buy button again depends on the balance or the boss lock.
    ShowSpell(*spellData);
    Celebrate(kGuidedSpell);

    backBtn->interactable = true;
    for (const auto& focus : focusImg) focus->SetActive(false);
    lineTut->SetActive(false);
    // The guide uses entries 0, 1 and 2, so focusImg needs at least three.
    focusImg[2]->ShowOn(backBtn->GetObject());
    pointerTut->ShowOn(backBtn->GetObject());
    tutTxt->text = "Good! Now you're ready for the next battle";
    // Also covers a purchase made before the guide's timer fires: BeginGuide then finds the popup
    // open and does not disable the back button again.
    popupTut->SetActive(true);
}

}  // namespace tusk
