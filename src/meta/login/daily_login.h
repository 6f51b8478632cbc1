/// The home screen's seven-day calendar. One day is claimed on each calendar day, in order, and missing a
/// day loses nothing.
#pragma once

#include "meta/rewards/reward_popup.h"

namespace tusk {

class DailyLogin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Marks the days up to `lastClaimed`, and arms the one that is due.
    void ShowDays(int lastClaimed) const;
    void ClaimDay(int day) const;

    // One of each for every day.
    std::vector<Prize> prizes;
    std::vector<Ref<Button>> btnDay;
    std::vector<Ref<Object>> img, imgActive;
    std::vector<Ref<Text>> txtPrize;

    Ref<Object> dailystart, Notification;
    Ref<Button> back;
    Ref<RewardDailyQuest> rewarn;
};

}  // namespace tusk
