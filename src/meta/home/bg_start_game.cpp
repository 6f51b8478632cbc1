#include "meta/home/bg_start_game.h"

#include "engine/content/fields.h"
#include "foundation/game_save.h"

namespace tusk {

TUSK_COMPONENT(BgStartGame);

namespace {

constexpr int kNightfallHour = 16;

}  // namespace

void BgStartGame::Describe(Fields& fields) {
    fields("bg", bg)("bgNights", bgNights)("_bgMorning", _bgMorning)("_bgNights", _bgNights)("may", may);
    fields("DailyQuest", DailyQuest)("DailyStart", DailyStart)("uihome", uihome);
    fields.Optional("objDailyquest", objDailyquest).Optional("objdailyStart", objdailyStart);
    fields("lockDailyQuest", lockDailyQuest)("NotificationDailyQuest", NotificationDailyQuest);
    fields("NotificationDailyLogin", NotificationDailyLogin);
}

void BgStartGame::OnCreate() {
    DailyStart->onClick.Connect(this, [this] { objdailyStart->SetActive(true); });
    DailyQuest->onClick.Connect(this, [this] {
        objDailyquest->SetActive(true);
        uihome->SetActive(false);
    });
}

void BgStartGame::OnStart() {
    lockDailyQuest->SetActive(!GameSave::IsDoneTutorial);
    DailyQuest->interactable = GameSave::IsDoneTutorial;
    if (GameSave::FirstStartGame) OfferLoginGift();
}

void BgStartGame::OfferLoginGift() {
    const std::optional<DateTime> lastClaim = GameSave::OfflineDailyreset.Get();
    if (lastClaim && lastClaim->DayOfYear() == Use<Calendar>().Now().DayOfYear()) return;
    NotificationDailyLogin->SetActive(true);
    if (objdailyStart) objdailyStart->SetActive(true);
}

void BgStartGame::ShowTimeOfDay() {
    if (Use<Calendar>().Now().Hour() < kNightfallHour) return;
    bg->picture = bgNights;
    may->SetActive(false);
    _bgMorning->SetActive(false);
    _bgNights->SetActive(true);
}

}  // namespace tusk
