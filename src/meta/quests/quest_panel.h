/// The home screen's panel of daily quests: a row for each, and the chest that six claims open.
#pragma once

#include "engine/content/template.h"
#include "engine/ui/bar.h"
#include "meta/quests/daily_quests.h"
#include "meta/rewards/reward_popup.h"

namespace tusk {

class QuestMission;

class UidailyQuest final : public Singleton<UidailyQuest> {
public:
    void Describe(Fields& fields) override;

    /// Shows a quest's gift once it is paid, and the step towards the chest.
    void ShowPayment(const Prize& prize);
    void RefreshRows() const;
    void backHome() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddRows(Object& parent);
    void checkchest() const;
    void rewardDaily() const;

    Template missionobj;
    Ref<Object> TfmissionDay, TfmissionWeek, dailyquest, Home, chestOpen, chestReady;
    Ref<Button> back, chest;
    Ref<RewardDailyQuest> reward;
    Ref<Text> progess;
    Ref<Bar> chestBar;

    std::vector<Ref<QuestMission>> rows;
};

/// It keeps no state of its own, so two rows that show one quest cannot both pay it.
class QuestMission final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int numberMission, UidailyQuest& owner);
    void Refresh() const;

private:
    Quest* FindQuest() const { return SaveMissionDailyQuest::Instance().Find(ID); }
    void ShowGift(const Gift& gift) const;

    void btnGo() const;
    void btnClaim() const;
    void btnAdsClaim() const;
    void AdsRewarn(bool earned) const;
    void checkClaim() const;

    Ref<Image> icon, imageGift;
    Picture coinPicture, gemPicture;
    Ref<Text> textnumberMission, numberGift, txtprogess;
    Ref<Bar> progessMission;
    Ref<Button> Go, Claim, ClaimAds;
    Ref<Object> done, done1;

    int ID = 0;
    Ref<UidailyQuest> panel;
};

}  // namespace tusk
