/// The screen on which classes are levelled up and their talents unlocked and equipped. The rules are
/// ClassProgress's; after each change this shows the save afresh.
#pragma once

#include "meta/upgrade/class_progress.h"
#include "meta/upgrade/upgrade_widgets.h"

namespace tusk {

class ScrollView;

class UICharacterUpgrade final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowClass(ClassType::HomeBase); }

    void SetUpTabs();
    ClassProgress Progress() const { return ClassProgress(classType); }
    const BonusData& SelectedTalent() const { return Progress().Talents().at(upgradeItemId); }

    void ShowClass(ClassType type);
    void FillSlots();
    void SelectTalent(int id);
    void Refresh();
    void ShowLevel();
    void ShowSlots();
    void ShowTalents();
    void ShowSelectedTalent();

    void BuyLevel();
    void CelebrateTalent();
    void BuySlot();
    void Celebrate(const Object& unlocked);
    void Equip();
    void SayNoSlotIsFree();
    void Unequip();
    void Leave();

    // The class
    std::array<Ref<Button>, kUpgradableClassCount> classButtons;
    std::vector<Ref<UpgradeClassButton>> upgradeClassButtons;
    std::vector<Ref<UICharacterSpine>> characterSpines;
    Ref<Text> classNameTxt, levelTxt, mainAtkTxt, mainHpTxt, coinCostTxt;
    Ref<Image> mainAtkImg;
    Picture atkIcon, mineIcon;  ///< Beside the attack, or what a Miner brings in instead.
    Ref<Button> upgradeLevelBtn;
    Ref<Object> coinImg, levelUpEff;

    // Its talents
    Ref<ScrollView> scrollSnap;
    std::vector<Ref<UpgradeItem>> upgradeItems;
    Ref<Text> talentNameTxt, conditionTxt, gemCostTxt, bonusDescriptionTxt;
    std::vector<Ref<Text>> descriptionDataTxt;
    Ref<Button> unlockConditionBtn, unlockByGemBtn, equipBtn, unEquipBtn;
    Ref<Object> bonusDescriptionPopup, unlockEff;

    // Its slots
    std::vector<Ref<UpgradeSlot>> upgradeSlots;
    Ref<Text> countUpgradeItemEquippedTxt, costUnlockSlotTxt;
    std::vector<Ref<Text>> statsDataTxt;
    Ref<Object> unlockLv5Txt, unlockLv20Txt, unlockGemTxt, noTalentsTxt, noSlotNotice;
    Ref<Button> unlockSlotByGemBtn;
    int gemCostUnlockSlot = 0;

    Ref<Balance> coinTxt, gemTxt;
    Ref<Button> backBtn;

    ClassType classType{};
    int upgradeItemId = 0;
};

}  // namespace tusk
