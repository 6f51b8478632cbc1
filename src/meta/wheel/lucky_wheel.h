/// The home screen's lucky wheel. Once the free spins are used, an ad buys each further one.
#pragma once

#include "meta/rewards/reward_popup.h"
#include "meta/wheel/picker_wheel.h"

namespace tusk {

class UiLuckyWheel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnclickSpin();
    void OnclickSpinAds(bool earned);
    void StartSpin();

    void Refresh() const;
    void ShowMessage(const std::string& message) const;

    Ref<Button> exit, Spin, SpinAds, tut;
    Ref<Object> texttt, luckyWheel;
    Ref<Text> txt, coin, gem, txtSpinsLeft;
    Ref<PickerWheel> pickerWheel;
    Ref<RewardDailyQuest> reward;
    std::string help;
};

}  // namespace tusk
