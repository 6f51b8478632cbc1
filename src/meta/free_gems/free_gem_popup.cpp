/*
 * Takes the player through a short ladder of gem rewards. CheckTimeValue works out the wait that
 * is left, OnFrame counts it down, and a claim clears the waited time and lets PayStep advance the
 * saved step, after which the same round begins for the next one. Waited time is split between the
 * save and _timeCount, and BankTime moves the second into the first when the offer is hidden or
 * the app pauses. CheckText redraws every step from the saved index and the countdown flag.
 */
#include "meta/free_gems/free_gem_popup.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/home/ui_home.h"
#include "meta/quests/daily_quests.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

struct Step {
    float wait;
    int gems;
};

// Waits are in seconds, counted from the claim before. The longest must stay last, because
// DisplayTime takes its upper limit from there.
constexpr std::array<Step, 5> kSteps{{{0, 10}, {300, 15}, {600, 20}, {900, 25}, {1800, 50}}};
constexpr int kStepCount = kSteps.size();
constexpr float kFlightSeconds = 3;

/// None once all of today's are claimed.
const Step* CurrentStep() {
    return GameSave::CurrentFreeGemDone < kStepCount ? &kSteps[GameSave::CurrentFreeGemDone] : nullptr;
}

}  // namespace

TUSK_COMPONENT(FreeGemPopup);

void FreeGemPopup::Describe(Fields& fields) {
    fields("uiHome", uiHome)("gemRewardTxt", gemRewardTxt)("timerTxt", timerTxt)("gemShower", gemShower);
    fields("freeGemBtn", freeGemBtn)("freeGemBtn2", freeGemBtn2)("quitBtn", quitBtn);
    fields("popupFreeGem", popupFreeGem)("internetPopup", internetPopup)("noti", noti)("noti1", noti1);
    fields("clickBtnFreeGem", clickBtnFreeGem)("txtdone", txtdone)("txtAmount", txtAmount);
    fields("stepDone", stepDone)("stepCurrent", stepCurrent)("_randomPositions", _randomPositions);
}

void FreeGemPopup::OnCreate() {
    freeGemBtn->onClick.Connect(this, [this] { OpenPopupFreeGem(); });
    freeGemBtn2->onClick.Connect(this, [this] { OpenPopupFreeGem(); });
    quitBtn->onClick.Connect(this, [this] { ClosePopupFreeGem(); });
    for (int i = 0; i < kStepCount; ++i) {
        clickBtnFreeGem.at(i)->onClick.Connect(this, [this] { OnClickFreeGemBtn(); });
        txtAmount.at(i)->text = std::to_string(kSteps[i].gems);
    }
}

void FreeGemPopup::OnEnable() {
    GameManager& manager = GameManager::Instance();
    manager.isCountdownTime = false;
    // Takes over what the manager has counted and leaves it zero, so that no second counts twice.
    // BankTime has already emptied the old _timeCount if a step was still open.
    _timeCount = std::exchange(manager.timeToGetGem, 0);
    CheckTimeValue();
    CheckText();
    if (!CurrentStep()) SetActive(false);
}

void FreeGemPopup::BankTime() {
    if (!CurrentStep()) return;
    // Hands the counting to the manager only if this component has stopped running. On a mere
    // pause of the app it goes on counting by itself.
    GameManager::Instance().isCountdownTime = !IsRunning();
    // The sum stays the same: 100 saved and 40 counted become 140 and 0, and a wait of 300 still
    // has 160 to go.
    GameSave::CurrentFreeGemSecondDone = GameSave::CurrentFreeGemSecondDone + std::exchange(_timeCount, 0);
}

void FreeGemPopup::OnAppPause(bool paused) {
    if (paused) BankTime();
}

void FreeGemPopup::OnFrame() {
    if (!_isCountdown) return;
    if (_timeValue > 0) {
        _timeValue -= Time().delta;
        _timeCount += Time().delta;
    } else {
        // Works the wait out afresh from the counted time. If that leaves nothing, _isCountdown
        // goes false and OnFrame rests from then on.
        CheckTimeValue();
        CheckText();
    }
    DisplayTime(_timeValue);
}

void FreeGemPopup::OpenPopupFreeGem() const {
    freeGemBtn->SetActive(false);
    popupFreeGem->SetActive(true);
}

void FreeGemPopup::ClosePopupFreeGem() const {
    freeGemBtn->SetActive(true);
    popupFreeGem->SetActive(false);
}

void FreeGemPopup::OnClickFreeGemBtn() {
    // Must come before PayStep, which measures the next wait from these two. If 300 waited seconds
    // were kept, only 300 of the following step's 600 would remain.
    GameSave::CurrentFreeGemSecondDone = 0;
    _timeCount = 0;
    if (const int step = GameSave::CurrentFreeGemDone; step > 0) {
        WatchAdFor(*clickBtnFreeGem.at(step), "FreeGem", [this](bool earned) { OnVideoRewardDone(earned); });
        return;
    }
    ClosePopupFreeGem();
    PayStep();
}

void FreeGemPopup::OnVideoRewardDone(bool earned) {
    ClosePopupFreeGem();
    if (!earned) return internetPopup->SetActive(true);
    SaveMissionDailyQuest::Instance().upmissionads();
    PayStep();
}

void FreeGemPopup::PayStep() {
    // Fetched before the index goes up, since CurrentStep() would then give the next step. The
    // pointer keeps to the paid one for the log as well.
    const Step* step = CurrentStep();
    if (!step) return;
    GameSave::Atomically([&] {
        GameSave::CurrentFreeGemDone += 1;
        GameSave::PlayerGem += step->gems;
    });
    GameTracking::Log_Earn_Gem(step->gems, "FreeGemPopup");
    PlaySound(&MusicDB::SoundRewarn);
    Replay(*gemShower);
    UpdateData();
    if (!CurrentStep()) SetActive(false);
}

void FreeGemPopup::UpdateData() {
    GameManager::CheckUpdateDailyAdsReward();
    CheckTimeValue();
    CheckText();
    uiHome->UpdateGem();
}

void FreeGemPopup::CheckTimeValue() {
    const Step* step = CurrentStep();
    // With a wait of 900, 200 seconds saved and 50 counted, 650 are left. A step without a wait,
    // or no step at all, gives 0 and so no countdown.
    _timeValue = step && step->wait > 0 ? step->wait - _timeCount - GameSave::CurrentFreeGemSecondDone : 0;
    _isCountdown = _timeValue > 0;
    // Both ways into the popup are shut during a wait. CheckText does not look at the time when it
    // enables the current step's button.
    freeGemBtn->interactable = freeGemBtn2->interactable = !_isCountdown;
    DisplayTime(_timeValue);
}

void FreeGemPopup::CheckText() const {
    timerTxt->SetActive(_isCountdown);
    gemRewardTxt->SetActive(!_isCountdown);
    noti->SetActive(!_isCountdown);
    noti1->SetActive(!_isCountdown);
    if (const Step* step = CurrentStep()) gemRewardTxt->text = fmt::format("+{} GEMS", step->gems);

    const int current = GameSave::CurrentFreeGemDone;
    for (int i = 0; i < kStepCount; ++i) {
        clickBtnFreeGem[i]->interactable = i == current;
        // With two steps done, the first two say "Collected" and the other three "Watch". "Free"
        // shows only while the first is still open.
        txtdone.at(i)->text = i < current ? "Collected" : i == 0 ? "Free" : "Watch";
        stepDone.at(i)->SetActive(i < current);
        stepCurrent.at(i)->SetActive(i == current);
    }
}

void FreeGemPopup::DisplayTime(float seconds) const {
    // The last frame of a countdown can take the value below zero, which shows as 00:00. 125.9
    // seconds show as 02:05.
    const int whole = static_cast<int>(std::clamp(seconds, 0.f, kSteps.back().wait));
    timerTxt->text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void FreeGemPopup::FlyRandom() {
    if (_randomPositions.empty()) return;
    // Each flight starts the next when it lands, so a single call is enough.
    tween::MoveLocal(GetObject(), GetRandomTarget(), kFlightSeconds).OnComplete([this] { FlyRandom(); });
}

Vec2 FreeGemPopup::GetRandomTarget() {
    return random.Pick(_randomPositions);
}

TUSK_COMPONENT(CountdownTimer);

void CountdownTimer::Describe(Fields& fields) {
    fields("txtResetFreeGem", txtResetFreeGem);
}

void CountdownTimer::OnFrame() {
    const DateTime now = Use<Calendar>().Now();
    const int left = static_cast<int>(now.Midnight().PlusDays(1).SecondsSince(now));
    // At 22:58:55 there are 3665 seconds left, shown as 1:1:5, as the parts are not padded.
    txtResetFreeGem->text = fmt::format("Time Reset :    {}:{}:{}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace tusk
