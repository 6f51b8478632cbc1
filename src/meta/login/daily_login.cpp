/*
 * Runs a seven-day round of login gifts. DueDay derives from the saved index and time of the last
 * claim which day is open, ShowDays draws the row from that, and ClaimDay saves the claim, pays it
 * and draws the row again.
 */
#include "meta/login/daily_login.h"

#include <fmt/format.h>

#include "foundation/game_save.h"

namespace tusk {
namespace {

constexpr int kDays = 7;

/// The day that can be claimed now, from 0.
std::optional<int> DueDay() {
    const std::optional<DateTime> lastClaim = GameSave::OfflineDailyreset.Get();
    if (!lastClaim) return 0;
    const bool claimedToday = lastClaim->DayNumber() == Use<Calendar>().Now().DayNumber();
    // dailyLogin is the index of the last claimed day. At 2, with a claim yesterday, day 3 is due.
    if (claimedToday || GameSave::dailyLogin >= kDays - 1) return std::nullopt;
    return GameSave::dailyLogin + 1;
}

std::string Caption(const Prize& prize) {
    std::vector<std::string> lines;
    if (prize.coins > 0) lines.push_back(fmt::format("{} Coins", prize.coins));
    if (prize.gems > 0) lines.push_back(fmt::format("{} Gems", prize.gems));
    if (!prize.spells.empty()) lines.push_back(fmt::format("{} Spells", prize.spells.size()));
    // 500 coins and two spells become "500 Coins", then "+ 2 Spells" on a line below.
    return fmt::to_string(fmt::join(lines, "\n+ "));
}

}  // namespace

TUSK_COMPONENT(DailyLogin);

void DailyLogin::Describe(Fields& fields) {
    fields("prizes", prizes)("btnDay", btnDay)("img", img)("imgActive", imgActive)("txtPrize", txtPrize);
    fields("dailystart", dailystart)("back", back)("rewarn", rewarn)("Notification", Notification);
}

void DailyLogin::OnCreate() {
    for (int day = 0; day < kDays; ++day) {
        btnDay.at(day)->onClick.Connect(this, [this, day] { ClaimDay(day); });
        txtPrize.at(day)->text = Caption(prizes.at(day));
    }
    back->onClick.Connect(this, [this] { dailystart->SetActive(false); });
}

void DailyLogin::OnEnable() {
    ShowDays(GameSave::dailyLogin);
}

void DailyLogin::ShowDays(int lastClaimed) const {
    const std::optional<int> due = DueDay();
    Notification->SetActive(due.has_value());
    for (int day = 0; day < kDays; ++day) {
        // Without a saved claim day 0 is due even if lastClaimed is 0, and the second test keeps
        // it from looking claimed.
        img.at(day)->SetActive(day <= lastClaimed && day != due);
        imgActive.at(day)->SetActive(day == due);
        btnDay[day]->interactable = day == due;
    }
}

void DailyLogin::ClaimDay(int day) const {
    PlaySound(&MusicDB::button2);
    const Prize& prize = prizes.at(day);
    GameSave::Atomically([&] {
        // After the last day -1 makes day 0 the next one due, from tomorrow.
        GameSave::dailyLogin = day == kDays - 1 ? -1 : day;
        GameSave::OfflineDailyreset.SetToNow();
        prize.Grant();
    });
    // Passes the day itself, as the save holds -1 after the seventh claim and would show the row
    // as unclaimed.
    ShowDays(day);
    rewarn->Show(prize);
}

}  // namespace tusk
