/*
 * Fills in and refreshes the rows of the battle pass screen, both the gift levels and the
 * missions. The rows keep only their level, or their period and id, and read the rest from the
 * saved tracks and slots whenever they redraw. Init must run before anything else uses a row. Taps
 * go back to the screen, which claims gifts for all level rows at once and adds mission experience
 * to its bar.
 */
#include "meta/battle_pass/rows.h"

#include <fmt/core.h>

#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/battle_pass/battle_pass_screen.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

constexpr float kStarRestSeconds = 2;
constexpr float kStarFlightSeconds = 0.5f;

}  // namespace

TUSK_COMPONENT(DoneLevel);

void DoneLevel::Describe(Fields& fields) {
    fields("done", done);
}

TUSK_COMPONENT(LevelBattlePass);

void LevelBattlePass::Describe(Fields& fields) {
    fields("free", free.icons)("textfree", free.texts);
    fields("lockFree", free.lock)("glowFree", free.glow);
    fields("premium", premium.icons)("textpremium", premium.texts);
    fields("lockPremium", premium.lock)("glowPremium", premium.glow);
    fields("btnReceiveGift", btnReceiveGift)("textLV", textLV)("sliderBattlePass", sliderBattlePass);
    fields("particalPressReceiveGift", particalPressReceiveGift)("nodeReached", nodeReached);
}

void LevelBattlePass::Init(int rowLevel) {
    // Set before Refresh, which looks up gifts by this level.
    level = rowLevel;
    textLV->text = fmt::format("Level {}", level);
    btnReceiveGift->onClick.Connect(this, [] { Ui_BattlePass::Instance().checkLevelreceiveGift(); });
    Refresh();
}

// The row's button is armed if either track has something to claim here. With 5 levels reached,
// the bar is given 1.5 in row 4, 0.5 in row 5 and -0.5 in row 6.
void LevelBattlePass::Refresh() const {
    free.Show(PassTrack::Free(), level);
    premium.Show(PassTrack::Premium(), level);
    const bool armed = HasGiftToClaim(level);
    btnReceiveGift->interactable = armed;
    particalPressReceiveGift->SetActive(armed);
    nodeReached->SetActive(level <= PassTrack::Reached());

    // The rows' bars join into one road, which ends in the middle of the last level reached.
    sliderBattlePass->SetValue(static_cast<float>(PassTrack::Reached() - level) + 0.5f);
}

// A card is in one of three states: it glows when its gift can be claimed, shows ticks once
// claimed, and is locked otherwise, either because the level is not reached or because the track
// is not owned.
void LevelBattlePass::Card::Show(const PassTrack& track, int level) const {
    const PassGift& gift = track.GiftAt(level);
    // Must keep the order in which the icons and texts are authored, since they are matched by
    // index alone.
    const std::array amounts{gift.coin, gift.gem, gift.epicSpell, gift.commonSpell, gift.lengedSpell};
    for (size_t i = 0; i < amounts.size(); ++i) {
        // Kinds that the gift lacks are hidden. The checked at() also covers the plain index on
        // the next line.
        icons.at(i)->SetActive(amounts[i] > 0);
        icons[i]->done->SetActive(track.IsClaimed(level));
        texts.at(i)->text = std::to_string(amounts[i]);
    }
    glow->SetActive(track.CanClaim(level));
    lock->SetActive(!track.CanClaim(level) && !track.IsClaimed(level));
}

TUSK_COMPONENT(MissionBattlePass);

void MissionBattlePass::Describe(Fields& fields) {
    fields("icon", icon)("LevelMission", LevelMission)("txtExperience", txtExperience);
    fields("expMission", expMission)("CurrentexpMission", CurrentexpMission);
    fields("btnDone", btnDone)("claimFace", claimFace)("Done", Done)("effectstart", effectstart);
}

// Looks the slot up on each call, so the row sees the current progress and payment and keeps no
// copy that could go stale.
const MissionSlot& MissionBattlePass::Slot() const {
    return SaveMissionDailyQuest::Instance().battlePass.Slot(mission, ID);
}

// The period and id are stored first, because Slot() depends on them. The progress bar and its
// text are set here once; Refresh redraws only the claim state.
void MissionBattlePass::Init(Mission period, int id) {
    mission = period;
    ID = id;
    const ListMissionBattlePass& pool = SaveMissionDailyQuest::Instance().battlePass.dataBattlePass;
    // A saved record carries no icon, so it is looked up in the table by mission number. If that
    // row is gone, the authored picture stays.
    if (const MissionRecord* row = pool.mission(Slot().record.numberMission)) icon->picture = row->icon;

    const MissionData& goal = Slot().Goal();
    LevelMission->text = fmt::format("Mission {} :{}", ID, goal.textMission);
    txtExperience->text = fmt::format("+{} EXP", goal.Experience());
    // Saved progress can pass the target, so 13 of 10 is shown as 10/10.
    const int progress = std::min(Slot().progress.Get(), goal.quantity);
    expMission->SetMax(static_cast<float>(goal.quantity));
    expMission->SetValue(static_cast<float>(progress));
    CurrentexpMission->text = fmt::format("{}/{}", progress, goal.quantity);
    btnDone->onClick.Connect(this, [this] { rewarnDone(); });
    Refresh();
}

void MissionBattlePass::Refresh() const {
    btnDone->interactable = Slot().CanClaim();
    claimFace->SetActive(!Slot().paid);
    Done->SetActive(Slot().paid);
}

// Checks again that the mission can be claimed, so a repeated call pays nothing.
void MissionBattlePass::rewarnDone() const {
    if (!Slot().CanClaim()) return;
    Ui_BattlePass& screen = Ui_BattlePass::Instance();
    GameSave::Atomically([&] {
        // Comes before the experience is added, because upEXPBattlePass refreshes the badge from
        // the unpaid missions.
        Slot().paid = true;
        screen.upEXPBattlePass(Slot().Goal().Experience());
    });
    Refresh();
    PlaySound(&MusicDB::SoundRewarn);
    effectstart->SetActive(true);
    // The target is read after the payment, so the effect flies to the bar's new end. It rests for
    // 2 seconds, flies for half a second and is then hidden.
    tween::Move(*effectstart, screen.EndOfMissionBar(), kStarFlightSeconds)
        .After(kStarRestSeconds)
        .Eased(Ease::InBack)
        .OnRealTime()
        .OnComplete([this] { effectstart->SetActive(false); });
}

// Moves only the displayed value, after a tenth of a second. The saved progress is untouched.
Routine MissionBattlePass::upslider() {
    co_await WaitSeconds(0.1f);
    expMission->SetValue(expMission->Value() + 1);
}

}  // namespace tusk
