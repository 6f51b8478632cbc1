/*
 * Sets the backdrop of Home and works out what on it calls for attention. The work is divided by
 * how often it is needed: the backdrop whenever the component is enabled, the quest lock and the
 * login offer once at the start, and the badges on every frame. The badges are read straight from
 * the save and the quest data, so a claim made in another panel needs no message to this one.
 */
#include "meta/home/bg_start_game.h"

#include "engine/content/fields.h"
#include "foundation/game_save.h"
#include "meta/battle_pass/gifts.h"
#include "meta/quests/daily_quests.h"

namespace tusk {

TUSK_COMPONENT(BgStartGame);

namespace {

constexpr int kNightfallHour = 16;

/// The last quest that has been completed decides.
bool QuestsWantAttention() {
    bool wanted = false;
    for (const Quest& quest : SaveMissionDailyQuest::Instance()._mission) {
        const Gift& gift = quest.gifts.front();
        // A quest with only Claim set still asks for attention, until ClaimAds is set too. One
        // that is neither claimed nor met leaves the answer of those before it.
        if (gift.ClaimAds || gift.Claim || quest.dailymission.front().IsMet()) wanted = !gift.ClaimAds;
    }
    return wanted;
}

}  // namespace

void BgStartGame::Describe(Fields& fields) {
    fields("bg", bg)("bgNights", bgNights)("_bgMorning", _bgMorning)("_bgNights", _bgNights)("may", may);
    fields("DailyQuest", DailyQuest)("DailyStart", DailyStart)("uihome", uihome);
    fields("objDailyquest", objDailyquest)("objdailyStart", objdailyStart);
    fields("lockDailyQuest", lockDailyQuest)("NotificationDailyQuest", NotificationDailyQuest);
    fields("NotificationDailyLogin", NotificationDailyLogin);
    fields("wheelBadge", wheelBadge)("wheelBadgeTxt", wheelBadgeTxt)("passBadge", passBadge);
}

void BgStartGame::OnCreate() {
    ShowOnClick(*DailyStart, objdailyStart);
    DailyQuest->onClick.Connect(this, [this] {
        objDailyquest->SetActive(true);
        // Home is hidden behind this panel, whereas the login gifts open over it.
        uihome->SetActive(false);
    });
}

void BgStartGame::OnStart() {
    lockDailyQuest->SetActive(!GameSave::IsDoneTutorial);
    DailyQuest->interactable = GameSave::IsDoneTutorial;
    if (GameSave::FirstStartGame) OfferLoginGift();
}

void BgStartGame::OnFrame() {
    NotificationDailyQuest->SetActive(GameSave::IsDoneTutorial && QuestsWantAttention());
    wheelBadge->SetActive(GameSave::numberLuckyWheel > 0);
    wheelBadgeTxt->text = std::to_string(GameSave::numberLuckyWheel.Get());
    passBadge->SetActive(HasGiftToClaim(PassTrack::Reached()) ||
                         SaveMissionDailyQuest::Instance().battlePass.AnyToClaim());
}

void BgStartGame::OfferLoginGift() {
    const std::optional<DateTime> lastClaim = GameSave::OfflineDailyreset.Get();
    if (lastClaim && lastClaim->DayOfYear() == Use<Calendar>().Now().DayOfYear()) return;
    NotificationDailyLogin->SetActive(true);
    objdailyStart->SetActive(true);
}

void BgStartGame::ShowTimeOfDay() {
    // Hours 16 to 23 bring the night. From 0 to 15 the scene is left as it stands.
    if (Use<Calendar>().Now().Hour() < kNightfallHour) return;
    bg->picture = bgNights;
    may->SetActive(false);
    _bgMorning->SetActive(false);
    _bgNights->SetActive(true);
}

}  // namespace tusk
