/*
 * Builds the battle pass screen, switches its tabs, and pays out gifts and mission experience.
 * OnStart makes the rows first, because the later refresh and scroll read them. A tap on a level
 * row comes back here to claim whatever is open on both tracks, after which the rows are redrawn
 * and the popup shows the running totals. A mission row instead pays through the experience bar.
 * The purchase callback can outlive the screen, so it changes saved state and redraws only a
 * screen that still exists.
 */
#include "meta/battle_pass/battle_pass_screen.h"

#include <fmt/core.h>

#include "engine/ui/scroll_view.h"
#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

// The toggle of the shown tab stops responding, so a second tap cannot switch it off and leave
// neither panel visible.
void ShowTab(Toggle& tab, Object& panel, bool shown) {
    tab.SetOnSilently(shown);
    tab.interactable = !shown;
    panel.SetActive(shown);
}

}  // namespace

TUSK_COMPONENT(Ui_BattlePass);

void Ui_BattlePass::Describe(Fields& fields) {
    fields("back", back);
    fields("btnBattlePassGame", btnBattlePassGame)("_BattlePass", _BattlePass)("giftBadge", giftBadge);
    fields("btnMissionGame", btnMissionGame)("_Mission", _Mission)("missionBadge", missionBadge);

    fields("levelBattlePass", levelBattlePass)("tfPoolObject", tfPoolObject).IfNamed("objLevel", objLevel);
    fields("btnBuy", btnBuy)("priceTxt", priceTxt)("premiumOwned", premiumOwned);
    fields("productId", premiumPass.id)("productTitle", premiumPass.title);
    fields("productPrice", premiumPass.price)("productPicture", premiumPass.picture);

    fields("objMission", objMission)("tfMissionDay", tfMissionDay)("tfMissionWeek", tfMissionWeek);
    fields("btnDays", btnDays)("days", days)("btnWeek", btnWeek)("week", week);
    fields("ExpMission", ExpMission)("txtexpMission", txtexpMission)("txtlevelMission", txtlevelMission);

    fields("rewarnPopup", rewarnPopup)("_coin", _coin)("coin", coin)("_gem", _gem)("gem", gem);
    // The binding follows the order of SpellRarity, because receiveGift indexes the same array by
    // the enum's value. Reordering either one alone would put spells on the wrong card.
    auto& [common, epic, legendary] = spells;
    fields("_imgcommonSpell", common.card)("txtCommonSpell", common.countText);
    fields("_imgepicspell", epic.card)("txtEpicSpell", epic.countText);
    fields("_imglengendSpell", legendary.card)("txtLengendSpell", legendary.countText);
}

void Ui_BattlePass::OnStart() {
    // Keeps each card's authored picture and caption before a drawn spell can replace them.
    // SpellHaul::Show puts them back when the count is not one.
    for (SpellHaul& haul : spells) {
        haul.cardBack = haul.card->icon->picture;
        haul.rarityName = haul.card->caption->text;
    }
    priceTxt->text = premiumPass.price;
    txtlevelMission->text = fmt::format("Level {}", GameSave::LevelMission.Get());
    // Must come before Refresh and ScrollToNextGift, which walk and index objLevel.
    AddRows();
    ConnectButtons();
    battlePassGame();
    onClickDay();
    ShowMissionBar();
    Refresh();
    ScrollToNextGift();
}

// Level rows are added in ascending order, so level n sits at objLevel[n - 1]. Mission ids start
// at 1, as BattlePassMissions::Slot expects.
void Ui_BattlePass::AddRows() {
    for (int level = 1; level <= kPassLevels; ++level) {
        Object& row = Instantiate(levelBattlePass, tfPoolObject.Get());
        objLevel.emplace_back(row.Get<LevelBattlePass>())->Init(level);
    }
    for (int id = 1; id <= BattlePassMissions::kPerPeriod; ++id) {
        Instantiate(objMission, tfMissionDay.Get()).Get<MissionBattlePass>()->Init(Mission::Day, id);
        Instantiate(objMission, tfMissionWeek.Get()).Get<MissionBattlePass>()->Init(Mission::Week, id);
    }
}

void Ui_BattlePass::ConnectButtons() {
    LoadOnClick(*back, "Home");
    btnBattlePassGame->onClick.Connect(this, [this] { battlePassGame(); });
    btnMissionGame->onClick.Connect(this, [this] { mission(); });
    btnDays->onClick.Connect(this, [this] { onClickDay(); });
    btnWeek->onClick.Connect(this, [this] { onClickWeek(); });
    btnBuy->onClick.Connect(this, [this] {
        // What was paid for is granted even if the screen has been left by then.
        Use<Store>().Purchase(Owner::Forever(), premiumPass, [](bool bought) {
            if (bought) buyBattlePass();
        });
    });
}

// Stops at the first level with a gift to claim, or at the last one reached if there is none. With
// 7 levels reached and 4 claimed on both tracks it scrolls to row 5; with all 7 claimed, to row 7.
// If no level is reached yet, it stays on row 1.
void Ui_BattlePass::ScrollToNextGift() const {
    int level = 1;
    while (level < PassTrack::Reached() && !HasGiftToClaim(level)) ++level;
    tfPoolObject->GetInParents<ScrollView>()->ScrollTo(objLevel[level - 1]->GetObject());
}

void Ui_BattlePass::Refresh() const {
    for (const Ref<LevelBattlePass>& row : objLevel) row->Refresh();
    btnBuy->SetActive(!GameSave::checkBuyBattlePass);
    premiumOwned->SetActive(GameSave::checkBuyBattlePass);
    // Testing only the last reached level is enough. Claims run in order, so if any open level is
    // unclaimed, the last one is too: with 5 claimed and 8 reached, level 8 still counts.
    giftBadge->SetActive(HasGiftToClaim(PassTrack::Reached()));
}

void Ui_BattlePass::mission() {
    ShowTab(*btnMissionGame, *_Mission, true);
    ShowTab(*btnBattlePassGame, *_BattlePass, false);
    ForgetSpells();
}

void Ui_BattlePass::battlePassGame() {
    ShowTab(*btnBattlePassGame, *_BattlePass, true);
    ShowTab(*btnMissionGame, *_Mission, false);
    ForgetSpells();
}

void Ui_BattlePass::onClickDay() const {
    ShowTab(*btnDays, *days, true);
    ShowTab(*btnWeek, *week, false);
}

void Ui_BattlePass::onClickWeek() const {
    ShowTab(*btnWeek, *week, true);
    ShowTab(*btnDays, *days, false);
}

// Restarts only the spell counts. The coin and gem totals carry on across tab changes.
void Ui_BattlePass::ForgetSpells() {
    for (SpellHaul& haul : spells) haul.count = 0;
}

// Goes upwards because MarkClaimed(level) covers all levels below it: starting from the top would
// mark the lower gifts claimed without paying them. With 3 levels reached, the free track claimed
// through 1 and premium not owned, it pays free levels 2 and 3. The payments and their marks are
// grouped into one atomic change.
void Ui_BattlePass::checkLevelreceiveGift() {
    GameSave::Atomically([this] {
        for (int level = 1; level <= PassTrack::Reached(); ++level) {
            for (const PassTrack& track : {PassTrack::Free(), PassTrack::Premium()}) {
                if (track.CanClaim(level)) receiveGift(track, level);
            }
        }
    });
    Refresh();
    ShowHaul();
}

// Draws one spell for each rarity that the gift holds, then marks the level and grants the prize.
// It relies on the caller's Atomically to keep the mark and the payment together.
void Ui_BattlePass::receiveGift(const PassTrack& track, int level) {
    const PassGift& gift = track.GiftAt(level);
    Prize prize{.coins = gift.coin, .gems = gift.gem};
    for (const SpellRarity rarity : kSpellRarities) {
        if (!gift.HasSpell(rarity)) continue;
        SpellHaul& haul = spells[static_cast<size_t>(rarity)];
        // The same draw goes into the prize and onto the card, so the popup shows the spell that
        // was really granted.
        haul.last = prize.spells.emplace_back(DrawSpell(rarity));
        ++haul.count;
    }
    track.MarkClaimed(level);
    prize.Grant();
    // These totals feed only the popup. The payment itself was made by Grant.
    CoutCoin += gift.coin;
    CoutGem += gift.gem;
}

// Shows the sums so far and not just the latest claim, so a second claim on the same visit adds to
// what the popup showed before.
void Ui_BattlePass::ShowHaul() const {
    _coin->SetActive(CoutCoin > 0);
    _gem->SetActive(CoutGem > 0);
    coin->text = std::to_string(CoutCoin);
    gem->text = std::to_string(CoutGem);
    for (const SpellHaul& haul : spells) haul.Show();
    rewarnPopup->SetActive(true);
    PlaySound(&MusicDB::SoundRewarn);
}

// Two epic spells, for example, give the authored epic card with a 2 beside it. With none, the
// card and the count are both hidden.
void Ui_BattlePass::SpellHaul::Show() const {
    // A single spell is shown as itself, and several as a count of cards.
    if (count == 1) {
        card->Show(last);
    } else {
        card->icon->picture = cardBack;
        card->caption->text = rarityName;
        card->SetActive(count > 0);
    }
    countText->text = std::to_string(count);
    countText->GetObject().Parent()->SetActive(count > 1);
}

// Static, because the store may answer after the screen is gone.
void Ui_BattlePass::buyBattlePass() {
    GameSave::Atomically([] {
        GameSave::checkBuyBattlePass = true;
        // Marks the premium track as waiting for its first claim. Its saved level then reads as
        // nothing claimed when it is 1, so level 1 can still be paid.
        GameSave::checkPassLevelBattlePassPremium = true;
    });
    PlaySound(&MusicDB::buy);
    if (const Ui_BattlePass* screen = Existing()) screen->Refresh();
}

// Experience above the maximum is dropped and not carried over. If the maximum were 100, a payment
// of 30 on top of 90 would store 100 and raise the level by one, and a further 10 would store 100
// and raise it again.
void Ui_BattlePass::upEXPBattlePass(int valueUp) const {
    const int full = GameSave::MaxExpMission;
    GameSave::EXPCurrentLevelMission += valueUp;
    if (GameSave::EXPCurrentLevelMission >= full) {
        GameSave::EXPCurrentLevelMission = full;
        GameSave::LevelMission += 1;
        txtlevelMission->text = std::to_string(GameSave::LevelMission.Get());
        PlaySound(&MusicDB::upgradeCharacter);
    }
    ShowMissionBar();
}

// Also updates the mission badge, so a caller that pays a mission must mark it paid first, or the
// badge would still count it.
void Ui_BattlePass::ShowMissionBar() const {
    const int full = GameSave::MaxExpMission;
    const int value = std::min(GameSave::EXPCurrentLevelMission.Get(), full);
    ExpMission->SetMax(static_cast<float>(full));
    ExpMission->SetValue(static_cast<float>(value));
    txtexpMission->text = fmt::format("EXP {} / {}", value, full);
    missionBadge->SetActive(SaveMissionDailyQuest::Instance().battlePass.AnyToClaim());
}

// Gives the world position where the filled part ends, at mid-height. A bar from x 2 to x 6 that
// is a quarter full gives x 3.
Vec2 Ui_BattlePass::EndOfMissionBar() const {
    const Rect bar = ExpMission->GetObject().WorldRect();
    return {Lerp(bar.min.x, bar.max.x, ExpMission->Fraction()), bar.Centre().y};
}

}  // namespace tusk
