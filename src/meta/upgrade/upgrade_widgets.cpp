/*
 * Puts BonusData on the screen as cards, slots and lines of totals, and works the class tabs,
 * figures and bonus icons. A card learns its talent in InitData, and ShowState then picks the
 * frame by the type stored there, so InitData has to come first. A slot only keeps a pointer to
 * its talent. ShowBonusLines stands apart from the components: it adds up a list of talents by
 * kind of bonus, and the order of its table decides which text each total goes to.
 */
#include "meta/upgrade/upgrade_widgets.h"

#include "battle/game_manager.h"
#include "engine/animation/skeleton_animation.h"

namespace tusk {

TUSK_COMPONENT(UpgradeClassButton);
TUSK_COMPONENT(UICharacterSpine);
TUSK_COMPONENT(IconDescription);
TUSK_COMPONENT(UpgradeItem);
TUSK_COMPONENT(UpgradeSlot);

namespace {

constexpr Vec2 kDescriptionOffset{0, 15};
constexpr Color kLockedShade = Color::FromHex(0x8a84a0ff);

// One kind of bonus and the BonusData member it is summed from. Each row sets either fraction,
// shown as a percentage, or amount, shown as a whole number, and leaves the other null.
struct BonusKind {
    const char* label;  ///< None for a bonus that only the Mage has.
    const char* mageLabel;
    float BonusData::*fraction = nullptr;
    int BonusData::*amount = nullptr;
};

// A row's position is also the index of its text, so a new or moved row needs the same change in
// the list of texts given to ShowBonusLines.
constexpr BonusKind kBonusKinds[] = {
    {"HP + ", "HP + ", &BonusData::bonusHp},
    {"ATK + ", "ATK + ", &BonusData::bonusAtk},
    {"AS + ", "AS + ", &BonusData::bonusAs},
    {"MS + ", "MS + ", &BonusData::bonusMs},
    {"Block DMG + ", "Block DMG + ", &BonusData::blockDmg},
    {"GoldCost - ", "GoldCost - ", &BonusData::reduceGoldCost},
    {"Start Unit + ", "Sum Max Unit + ", nullptr, &BonusData::bonusStartUnit},
    {"Gold Bonus/s + ", "Gold Bonus/s + ", nullptr, &BonusData::bonusGold},
    {nullptr, "Sum Unit AS + ", &BonusData::sumUnitAs},
    {nullptr, "Sum Unit MS + ", &BonusData::sumUnitMs},
    {nullptr, "Sum Unit Block DMG + ", &BonusData::sumUnitBlockDmg},
};

}  // namespace

void UpgradeClassButton::Describe(Fields& fields) {
    fields("title", title)("btn", btn)("unSelectedImg", unSelectedImg)("lockImg", lockImg);
}

void UpgradeClassButton::SetLocked(bool locked) {
    btn->interactable = !locked;
    lockImg->SetActive(locked);
}

void UICharacterSpine::Describe(Fields& fields) {
    fields("classType", classType)("cheerClip", cheerClip);
}

void UICharacterSpine::Cheer() {
    SkeletonAnimation& figure = *Ref(Get<SkeletonAnimation>());
    // A further call during the cheer is ignored, so the clip is not started again from its
    // beginning.
    if (figure.IsPlaying(cheerClip)) return;
    figure.Play(cheerClip, false);
    figure.Queue("idle", true);
}

void IconDescription::Describe(Fields& fields) {
    fields("icon", icon)("bonusDescriptionPopup", bonusDescriptionPopup);
    fields("bonusDescriptionTxt", bonusDescriptionTxt);
}

void IconDescription::OnCreate() {
    Button& button = *Ref(Get<Button>());
    button.onPress.Connect(this, [this] { ShowDescription(); });
    button.onRelease.Connect(this, [this] { HoldUp(); });
}

void IconDescription::ShowDescription() {
    bonusDescriptionTxt->text = description;
    PlaceWithinParent(*bonusDescriptionPopup, GetObject().WorldPosition() + kDescriptionOffset);
    bonusDescriptionPopup->SetActive(true);
}

void UpgradeItem::Describe(Fields& fields) {
    fields("btn", btn)("cards", cards)("cardImg", cardImg)("upgradeImg", upgradeImg);
    fields("selectedImg", selectedImg);
    fields("effect", effect)("lockImg", lockImg)("equippedImg", equippedImg);
    fields("iconDescriptions", iconDescriptions);
}

// Each icon widget takes the bonus at its own index. With four widgets and a talent of two icons,
// the first two are filled and the others hidden. Every shown icon needs a description at the same
// index, or at() throws.
void UpgradeItem::InitData(const BonusData& talent) {
    upgradeType = talent.type;
    cardImg->picture = cards.at(static_cast<size_t>(upgradeType));
    upgradeImg->picture = talent.iconUpgrade;
    for (size_t i = 0; i < iconDescriptions.size(); ++i) {
        IconDescription& bonus = *iconDescriptions[i];
        bonus.SetActive(i < talent.iconIndex.size());
        if (i >= talent.iconIndex.size()) continue;
        bonus.icon->picture = talent.iconIndex[i];
        bonus.description = talent.descriptions.at(i);
    }
}

void UpgradeItem::ShowState(bool selected, bool unlocked, bool equipped) {
    for (size_t i = 0; i < selectedImg.size(); ++i) {
        // At most one frame is on, that of the talent's type, and none while the card is not
        // selected.
        selectedImg[i]->SetActive(selected && i == static_cast<size_t>(upgradeType));
    }
    effect->SetActive(selected);
    upgradeImg->color = unlocked ? kWhite : kLockedShade;
    lockImg->SetActive(!unlocked);
    equippedImg->SetActive(equipped);
}

void UpgradeSlot::Describe(Fields& fields) {
    fields("btn", btn)("blackUpgradeSlot", blackUpgradeSlot)("upgradeImg", upgradeImg)("iconImg", iconImg);
    fields("iconPlate", iconPlate);
}

// The talent is not copied, so it has to outlive its stay in the slot. Null brings back the empty
// picture and hides the plate and the bonus icons.
void UpgradeSlot::Hold(const BonusData* newTalent) {
    talent = newTalent;
    upgradeImg->picture = talent ? talent->iconUpgrade : blackUpgradeSlot;
    iconPlate->SetActive(talent);
    if (talent) Replay(upgradeImg->GetObject());
    for (size_t i = 0; i < iconImg.size(); ++i) {
        // The test for null comes first, as an empty slot has no icon list to measure.
        const bool used = talent && i < talent->iconIndex.size();
        iconImg[i]->SetActive(used);
        if (used) iconImg[i]->picture = talent->iconIndex[i];
    }
}

void ShowBonusLines(const std::vector<Ref<Text>>& lines, ClassType classType,
                    const std::vector<int>& talentIds) {
    const auto talents = GameManager::Instance().characterBonusData.GetCharacterBonusDataByType(classType);
    for (size_t i = 0; const BonusKind& kind : kBonusKinds) {
        const char* const label = classType == ClassType::Mage ? kind.mageLabel : kind.label;
        const float fraction = kind.fraction ? talents->Sum(talentIds, kind.fraction) : 0;
        const int amount = kind.amount ? talents->Sum(talentIds, kind.amount) : 0;
        // The index moves on for hidden kinds too, so a kind keeps its text whatever the class. A
        // list shorter than the table makes at() throw.
        Text& line = *lines.at(i++);
        line.SetActive(label && (fraction > 0 || amount > 0));
        // A null label cannot be joined to a string, so the text of such a line is left alone; it
        // was hidden just above.
        if (label) line.text = label + InGreen(kind.fraction ? Percent(fraction) : std::to_string(amount));
    }
}

}  // namespace tusk
