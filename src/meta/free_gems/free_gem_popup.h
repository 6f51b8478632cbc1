/// The home screen's offer of free gems: five steps a day, the first for nothing and each of the others
/// for an ad after a growing wait. While the offer is hidden the GameManager counts the wait for it.
#pragma once

#include "engine/core/random.h"
#include "meta/common/menu.h"

namespace tusk {

class UIHome;

class FreeGemPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenPopupFreeGem() const;
    void ClosePopupFreeGem() const;

    /// Sets the offer drifting from one of `_randomPositions` to another, for good.
    void FlyRandom();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { BankTime(); }
    void OnAppPause(bool paused) override;
    void OnFrame() override;

    void OnClickFreeGemBtn();
    void OnVideoRewardDone(bool earned);
    void PayStep();

    void UpdateData();
    void CheckTimeValue();
    void CheckText() const;
    void DisplayTime(float seconds) const;
    void BankTime();
    Vec2 GetRandomTarget();

    Ref<UIHome> uiHome;
    Ref<Text> gemRewardTxt, timerTxt;
    Ref<Button> freeGemBtn, freeGemBtn2, quitBtn;
    Ref<Object> popupFreeGem, internetPopup, noti, noti1;
    /// Plays at the gem balance. It lies outside the offer, which the last step hides.
    Ref<Object> gemShower;
    std::vector<Vec2> _randomPositions;

    // One of each for every step.
    std::vector<Ref<Button>> clickBtnFreeGem;
    std::vector<Ref<Text>> txtdone, txtAmount;
    std::vector<Ref<Object>> stepDone, stepCurrent;

    float _timeValue = 0;  ///< Seconds left before the current step.
    float _timeCount = 0;  ///< Seconds waited that the save does not hold yet.
    bool _isCountdown = false;
    Random random;
};

/// Shows the time left until midnight, when the offer starts again.
class CountdownTimer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    Ref<Text> txtResetFreeGem;
};

}  // namespace tusk
