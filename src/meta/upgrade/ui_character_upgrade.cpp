/*
 * Runs the screen on which one class at a time is levelled and given talents. ShowClass() sets the
 * class, fills its talents and slots, and ends in SelectTalent(), whose Refresh() redraws the rest
 * from the save. The buy and equip handlers ask ClassProgress to make the change, and go on to
 * effects and a Refresh() only if it agrees. The slots are the exception: each holds a pointer to
 * its talent on screen, which Equip() and Unequip() must change along with the save.
 */
#include "meta/upgrade/ui_character_upgrade.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(UICharacterUpgrade);

namespace {

// Paired by index with classButtons, so the order matters and there must be a name for each
// button.
constexpr std::array kClassButtonNames{"homeBaseBtn", "minerBtn", "warriorBtn", "archerBtn",
                                       "knightBtn",   "mageBtn",  "giantBtn"};
constexpr float kNoticeSeconds = 1.8f;

// Gives, for example, "ATK: 10 + 1" with the gain in green. At the top level the gain is 0.
std::string StatLine(const char* label, ClassProgress::Stat stat) {
    return fmt::format("{}: {}{}", label, stat.current, InGreen(fmt::format(" + {}", stat.gain)));
}

}  // namespace

void UICharacterUpgrade::Describe(Fields& fields) {
    for (size_t i = 0; i < classButtons.size(); ++i) fields(kClassButtonNames[i], classButtons[i]);
    fields("upgradeClassButtons", upgradeClassButtons)("characterSpines", characterSpines);
    fields("classNameTxt", classNameTxt)("levelTxt", levelTxt)("mainAtkTxt", mainAtkTxt);
    fields("mainHpTxt", mainHpTxt)("mainAtkImg", mainAtkImg)("atkIcon", atkIcon)("mineIcon", mineIcon);
    fields("upgradeLevelBtn", upgradeLevelBtn)("coinCostTxt", coinCostTxt)("coinImg", coinImg);
    fields("levelUpEff", levelUpEff);

    fields("scrollSnap", scrollSnap)("upgradeItems", upgradeItems)("talentNameTxt", talentNameTxt);
    fields("conditionTxt", conditionTxt)("gemCostTxt", gemCostTxt)("descriptionDataTxt", descriptionDataTxt);
    fields("unlockConditionBtn", unlockConditionBtn)("unlockByGemBtn", unlockByGemBtn);
    fields("unlockEff", unlockEff);
    fields("equipBtn", equipBtn)("unEquipBtn", unEquipBtn);
    fields("bonusDescriptionPopup", bonusDescriptionPopup)("bonusDescriptionTxt", bonusDescriptionTxt);

    fields("upgradeSlots", upgradeSlots)("countUpgradeItemEquippedTxt", countUpgradeItemEquippedTxt);
    fields("statsDataTxt", statsDataTxt)("noTalentsTxt", noTalentsTxt)("noSlotNotice", noSlotNotice);
    fields("unlockLv5Txt", unlockLv5Txt)("unlockLv20Txt", unlockLv20Txt)("unlockGemTxt", unlockGemTxt);
    fields("unlockSlotByGemBtn", unlockSlotByGemBtn)("costUnlockSlotTxt", costUnlockSlotTxt);
    fields("gemCostUnlockSlot", gemCostUnlockSlot);

    fields("coinTxt", coinTxt)("gemTxt", gemTxt)("backBtn", backBtn);
}

void UICharacterUpgrade::OnCreate() {
    SetUpTabs();
    // An item's position in the list is the id of the talent it shows, so the items must be laid
    // out in the order of the ids.
    for (int id = 0; id < std::ssize(upgradeItems); ++id) {
        upgradeItems[id]->btn->onClick.Connect(this, [this, id] { SelectTalent(id); });
    }
    for (const auto& slot : upgradeSlots) {
        // A tap on a filled slot selects its talent, and on an empty one does nothing.
        slot->btn->onClick.Connect(this, [this, slot] {
            if (slot->Talent()) SelectTalent(slot->Talent()->id);
        });
    }
    upgradeLevelBtn->onClick.Connect(this, [this] { BuyLevel(); });
    unlockConditionBtn->onClick.Connect(this, [this] {
        // A refusal returns false and changes nothing, so the celebration follows only a real
        // unlock.
        if (Progress().UnlockByLevel(SelectedTalent())) CelebrateTalent();
    });
    unlockByGemBtn->onClick.Connect(this, [this] {
        if (Progress().BuyTalent(SelectedTalent())) CelebrateTalent();
    });
    unlockSlotByGemBtn->onClick.Connect(this, [this] { BuySlot(); });
    equipBtn->onClick.Connect(this, [this] { Equip(); });
    unEquipBtn->onClick.Connect(this, [this] { Unequip(); });
    backBtn->onClick.Connect(this, [this] { Leave(); });
}

void UICharacterUpgrade::SetUpTabs() {
    for (int tab = 0; const ClassType type : kUpgradableClasses) {
        // Reading a list that was never saved stores it as empty.
        GameSave::Class(type).UpgradeUnlocked.Get();
        GameSave::Class(type).UpgradeEquipped.Get();
        // At PlayerLevel 0 tabs 0 and 1 are open and tab 2 is locked; each further level opens one
        // more.
        upgradeClassButtons.at(tab)->SetLocked(tab - 1 > GameSave::PlayerLevel);
        classButtons[tab++]->onClick.Connect(this, [this, type] { ShowClass(type); });
    }
}

void UICharacterUpgrade::ShowClass(ClassType type) {
    classType = type;
    // The class's enum value serves as its tab index here, while SetUpTabs() counts through
    // kUpgradableClasses. The two orders must agree, or a tap would highlight another tab.
    const auto& shownTab = upgradeClassButtons.at(static_cast<size_t>(type));
    for (const auto& tab : upgradeClassButtons) tab->SetSelected(tab == shownTab);
    classNameTxt->text = shownTab->title;
    for (const auto& figure : characterSpines) figure->SetActive(figure->classType == type);
    // Done once per class, before the selection, because Refresh() only updates the state of the
    // items and not which talent they hold.
    for (const BonusData& talent : Progress().Talents()) upgradeItems.at(talent.id)->InitData(talent);
    FillSlots();
    SelectTalent(0);
}

// Deals the equipped talents out to the usable slots from the left. At level 3 with the third slot
// bought, slots 0 and 1 stay empty and the first talent lands in slot 2, as `next` moves on only
// when a slot takes one. The ids can index Talents() directly because Equipped() has dropped those
// out of range.
void UICharacterUpgrade::FillSlots() {
    const std::vector<int> equipped = Progress().Equipped();
    auto next = equipped.begin();
    for (int i = 0; i < ClassProgress::kSlotCount; ++i) {
        const bool filled = Progress().IsSlotUsable(i) && next != equipped.end();
        upgradeSlots.at(i)->Hold(filled ? &Progress().Talents()[*next++] : nullptr);
    }
}

void UICharacterUpgrade::SelectTalent(int id) {
    upgradeItemId = id;
    scrollSnap->GoToPage(id);
    Refresh();
}

// Safe to repeat after any change, but it leaves alone what the slots hold; that is up to
// FillSlots(), Equip() and Unequip().
void UICharacterUpgrade::Refresh() {
    ShowLevel();
    ShowSlots();
    ShowTalents();
    ShowSelectedTalent();
}

void UICharacterUpgrade::ShowLevel() {
    const ClassProgress progress = Progress();
    levelTxt->text = fmt::format("LEVEL {}", progress.Level());
    const bool mines = classType == ClassType::Miner;
    mainAtkTxt->text = StatLine(mines ? "MINE" : "ATK", progress.Attack());
    mainAtkImg->picture = mines ? mineIcon : atkIcon;
    mainHpTxt->text = StatLine("HP", progress.Health());
    coinCostTxt->text = progress.IsMaxLevel() ? "MAX LEVEL" : std::to_string(progress.LevelPrice());
    coinImg->SetActive(!progress.IsMaxLevel());
    upgradeLevelBtn->interactable = !progress.IsMaxLevel() && GameSave::PlayerCoin >= progress.LevelPrice();
}

void UICharacterUpgrade::ShowSlots() {
    const std::array locks{unlockLv5Txt, unlockLv20Txt, unlockGemTxt};
    for (int i = 0; i < ClassProgress::kSlotCount; ++i) {
        // Equip() looks for a free slot by this flag, so it must be brought up to date after a
        // level or a slot is bought.
        upgradeSlots.at(i)->isCanEquip = Progress().IsSlotUsable(i);
        locks[i]->SetActive(!upgradeSlots[i]->isCanEquip);
    }
    ShowPrice(*costUnlockSlotTxt, gemCostUnlockSlot, GameSave::PlayerGem);

    const std::vector<int> equipped = Progress().Equipped();
    countUpgradeItemEquippedTxt->text = fmt::format("TALENTS: {}/5", equipped.size());
    noTalentsTxt->SetActive(equipped.empty());
    ShowBonusLines(statsDataTxt, classType, equipped);
}

void UICharacterUpgrade::ShowTalents() {
    const ClassProgress progress = Progress();
    for (const BonusData& talent : progress.Talents()) {
        upgradeItems.at(talent.id)->ShowState(talent.id == upgradeItemId, progress.IsUnlocked(talent),
                                              progress.IsEquipped(talent));
    }
}

void UICharacterUpgrade::ShowSelectedTalent() {
    const ClassProgress progress = Progress();
    const BonusData& talent = SelectedTalent();
    const bool unlocked = progress.IsUnlocked(talent);
    talentNameTxt->text = talent.name;
    ShowBonusLines(descriptionDataTxt, classType, {talent.id});

    conditionTxt->text = unlocked ? "UNLOCKED" : fmt::format("UNLOCK AT LEVEL {}", talent.levelBonus);
    gemCostTxt->text = std::to_string(talent.gemCost);
    // Gems are a way to skip the level condition: for a talent of level 10 the button shows at
    // level 7 and is gone at level 10.
    unlockByGemBtn->SetActive(!unlocked && progress.Level() < talent.levelBonus);
    unlockByGemBtn->interactable = GameSave::PlayerGem >= talent.gemCost;
    // A locked talent still shows the equip button, but disabled.
    equipBtn->interactable = unlocked;
    equipBtn->SetActive(!progress.IsEquipped(talent));
    unEquipBtn->SetActive(progress.IsEquipped(talent));
}

void UICharacterUpgrade::BuyLevel() {
    if (!Progress().BuyLevel()) return;
    coinTxt->Refresh();
    Replay(*levelUpEff);
    for (const auto& text : {levelTxt, mainAtkTxt, mainHpTxt}) Replay(text->GetObject());
    for (const auto& figure : characterSpines) {
        // ShowClass() has switched off the figures of other classes, so only the one on view
        // should cheer.
        if (figure->IsRunning()) figure->Cheer();
    }
    PlaySound(&MusicDB::upgradeCharacter);
    // Redraws more than the level, as the purchase may also have opened a slot, unlocked talents
    // and changed what the player can afford.
    Refresh();
}

void UICharacterUpgrade::CelebrateTalent() {
    unlockConditionBtn->interactable = false;
    Celebrate(upgradeItems[upgradeItemId]->GetObject());
}

void UICharacterUpgrade::BuySlot() {
    if (Progress().BuyThirdSlot(gemCostUnlockSlot)) Celebrate(upgradeSlots.back()->GetObject());
}

// Shared by talents and the bought slot; `unlocked` only says where the effect plays. Refresh()
// then redraws the locks and buttons for the new state.
void UICharacterUpgrade::Celebrate(const Object& unlocked) {
    gemTxt->Refresh();
    unlockEff->SetWorldPosition(unlocked.WorldPosition());
    Replay(*unlockEff);
    PlaySound(&MusicDB::buy);
    Refresh();
}

void UICharacterUpgrade::Equip() {
    const auto free =
        std::ranges::find_if(upgradeSlots, [](auto slot) { return slot->isCanEquip && !slot->Talent(); });
    // The slot is sought first, so the save isn't touched when the screen has nowhere to put the
    // talent. A refusal by the save gives the same notice and leaves the slot empty.
    if (free == upgradeSlots.end() || !Progress().Equip(SelectedTalent())) return SayNoSlotIsFree();
    (*free)->Hold(&SelectedTalent());
    PlaySound(&MusicDB::button2);
    Refresh();
}

void UICharacterUpgrade::SayNoSlotIsFree() {
    Replay(*noSlotNotice);
    // Drops the timer of an earlier notice, so each tap gives the full 1.8 seconds: a second tap
    // after 1 second keeps it up until 2.8. Otherwise the first timer would hide it early.
    tween::KillAll(noSlotNotice.Get());
    tween::Delay(noSlotNotice.Get(), kNoticeSeconds, [notice = noSlotNotice] { notice->SetActive(false); });
}

// Finds the slot by the talent's address, which works because slots are given pointers to the
// table's rows and not copies. The others stay where they are, but the save keeps only an order:
// take the first of three talents away and its slot stays empty until ShowClass() deals the other
// two out from the left again.
void UICharacterUpgrade::Unequip() {
    const BonusData& talent = SelectedTalent();
    const auto holder =
        std::ranges::find_if(upgradeSlots, [&](auto slot) { return slot->Talent() == &talent; });
    if (holder == upgradeSlots.end()) return;
    (*holder)->Hold(nullptr);
    Progress().Unequip(talent);
    Refresh();
}

void UICharacterUpgrade::Leave() {
    // Equipping changes only the save while the screen is open, and this class reloads the in-game
    // data nowhere else, so another way out would need this call too.
    GameManager::Instance().dataInGame->LoadUpgradeEquippedData();
    // Logs one event for each class with its equipped ids, whether or not they changed during this
    // visit.
    for (const ClassType type : kUpgradableClasses) {
        GameTracking::LogEvent("CHARACTER_UPGRADE", std::string(NameOf(type)),
                               GameSave::Class(type).UpgradeEquipped.Json());
    }
    World::Current().LoadScreen("Home");
}

}  // namespace tusk
