/// The pieces of the class upgrade screen, which owns them: tabs, figures, talent cards and slots.
#pragma once

#include "battle/data/unit_tables.h"
#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class UpgradeClassButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked(bool locked);
    void SetSelected(bool selected) { unSelectedImg->SetActive(!selected); }

    std::string title;  ///< What the player knows the class as.

private:
    Ref<Button> btn;
    Ref<Object> unSelectedImg, lockImg;
};

/// The figure of one class, shown while its tab is.
class UICharacterSpine final : public Component {
public:
    void Describe(Fields& fields) override;

    void Cheer();

    ClassType classType{};

private:
    std::string cheerClip = "win";
};

/// A small icon for one of a talent's bonuses, which explains itself while it is held.
class IconDescription final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> icon;
    std::string description;

private:
    void OnCreate() override;

    void ShowDescription();
    void HoldUp() { bonusDescriptionPopup->SetActive(false); }

    Ref<Object> bonusDescriptionPopup;
    Ref<Text> bonusDescriptionTxt;
};

/// A talent's card.
class UpgradeItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(const BonusData& talent);
    void ShowState(bool selected, bool unlocked, bool equipped);

    Ref<Button> btn;

private:
    std::array<Picture, 3> cards;  ///< By UpgradeType, as are the frames.
    std::array<Ref<Object>, 3> selectedImg;
    Ref<Image> cardImg, upgradeImg;
    Ref<Object> effect, lockImg, equippedImg;
    std::vector<Ref<IconDescription>> iconDescriptions;

    UpgradeType upgradeType{};
};

/// A place for an equipped talent.
class UpgradeSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// None empties it.
    void Hold(const BonusData* newTalent);
    const BonusData* Talent() const { return talent; }

    Ref<Button> btn;
    bool isCanEquip = false;

private:
    Picture blackUpgradeSlot;
    Ref<Image> upgradeImg;
    std::vector<Ref<Image>> iconImg;  ///< Those of its bonuses.
    Ref<Object> iconPlate;

    const BonusData* talent = nullptr;
};

/// Writes the sums over some talents, on one text for each kind of bonus, and hides those that are zero.
void ShowBonusLines(const std::vector<Ref<Text>>& lines, ClassType classType,
                    const std::vector<int>& talentIds);

}  // namespace tusk
