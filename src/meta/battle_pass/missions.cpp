/*
 * Keeps the daily and weekly mission slots, draws their goals and counts the player's deeds
 * towards them. The constructor only ties slots to their saved values; randomMisssion must then
 * load or draw the records, because Goal() reads the first mission of a record that starts empty.
 * After that, deeds arrive through checkMissionBattlePass, and the screen's rows read and pay the
 * slots through Slot.
 */
#include "meta/battle_pass/missions.h"

#include "battle/data/rows.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/game_save.h"
#include "meta/rewards/record_json.h"

namespace tusk {

// Kills and creations must also match the goal's class. The test for Null keeps a goal without a
// spell from matching a deed whose spell is Null.
bool MissionData::Counts(const Deed& deed) const {
    switch (deed.kind) {
        case Deed::Kind::Kill: return Kill && deed.classType == classType;
        case Deed::Kind::Create: return Create && deed.classType == classType;
        case Deed::Kind::Spell: return spell != SpellType::Null && deed.spell == spell;
        case Deed::Kind::Win: return win;
        case Deed::Kind::Ad: return ads;
        case Deed::Kind::TechLevel: return upgrade;
        case Deed::Kind::Character: return upcharacter;
        default: return false;
    }
}

// Ten points and a target of 5 give 50, or 2 when dmg is set, since the points are then divided by
// the target. Working in double and clamping before the cast keeps a large product from
// overflowing int.
int MissionData::Experience() const {
    const double points = _pointMission;
    return static_cast<int>(
        std::lrint(std::clamp<double>(dmg ? points / quantity : points * quantity, 0, INT_MAX)));
}

void ListMissionBattlePass::Describe(Fields& fields) {
    fields("missions", _listMissionBattlePass);
}

const MissionRecord* ListMissionBattlePass::mission(int level) const {
    return FindRow(_listMissionBattlePass, &MissionRecord::numberMission, level);
}

BattlePassMissions::BattlePassMissions()
    : dataBattlePass(GetContent().Table<ListMissionBattlePass>("missions")) {
    using namespace GameSave;
    // The day's slots must go in first, as randomMisssion and Slot tell the periods apart by
    // position.
    for (int i = 0; i < kPerPeriod; ++i)
        slots.push_back({MaxDayMission[i], CurrentDayMission[i], PaidDayMission[i]});
    for (int i = 0; i < kPerPeriod; ++i)
        slots.push_back({MaxWeekMission[i], CurrentWeekMission[i], PaidWeekMission[i]});
}

void BattlePassMissions::randomMisssion() {
    const DateTime now = Use<Calendar>().Now();
    const std::optional<DateTime> stamp = GameSave::OfflineTime.Get();
    // Both the flag and a time stamp are needed. Without either, all slots are drawn afresh.
    const bool drawnBefore = GameSave::firstbattlePass && stamp;
    const bool sameDay = drawnBefore && stamp->DayNumber() == now.DayNumber();
    const bool sameWeek = drawnBefore && stamp->WeekNumber() == now.WeekNumber();

    GameSave::Atomically([&] {
        for (size_t i = 0; i < slots.size(); ++i) {
            const bool current = i < kPerPeriod ? sameDay : sameWeek;
            // Load runs only for a slot whose period is still current, and a failed load falls
            // through to a draw. A stamp from yesterday but in the same week redraws the daily
            // slots and keeps the weekly ones.
            if (!current || !Load(slots[i])) Draw(slots[i]);
        }
        GameSave::firstbattlePass = true;
    });
}

bool BattlePassMissions::Load(MissionSlot& slot) {
    const std::optional<MissionRecord> record = RecordFromJson<MissionRecord>(slot.stored.Get());
    // Goal() needs a first element, and a target below 1 would count as reached with no progress.
    if (!record || record->mission.empty() || record->mission.front().quantity < 1) {
        LogWarning("the mission saved under {} is unreadable, and is drawn anew", slot.stored.key.Text());
        return false;
    }
    slot.record = *record;
    return true;
}

// Works on the slot's own copy, so the table row keeps its authored target. The target is set
// before the record is stored, so a reload finds the same number. A range of 5 to 10 gives 5 to 9.
void BattlePassMissions::Draw(MissionSlot& slot) const {
    slot.record = Use<Random>().Pick(dataBattlePass._listMissionBattlePass);
    MissionData& goal = slot.record.mission.front();
    if (!goal.UnclockChapter2) goal.quantity = Use<Random>().Int(goal.numberKillmin, goal.numberKillMax);
    StoreRecord(slot.stored, slot.record);
    // Without these resets the new mission would inherit the old one's progress and payment.
    slot.progress = 0;
    slot.paid = false;
}

void BattlePassMissions::checkMissionBattlePass(const Deed& deed) const {
    for (const MissionSlot& slot : slots) {
        if (slot.Goal().Counts(deed)) checkmission(slot, deed.amount);
    }
}

// Progress may overshoot once: 8 of 10 plus 5 becomes 13, and later deeds add nothing. Code that
// displays it has to cap it.
void BattlePassMissions::checkmission(const MissionSlot& slot, int point) {
    if (!slot.IsFull()) slot.progress += point;
}

// Week with id 2 gives index 4 + 2 - 1 = 5. The id must stay within 1 to kPerPeriod, since Day
// with id 5 would reach the week's first slot without an error.
const MissionSlot& BattlePassMissions::Slot(Mission period, int id) const {
    return slots.at((period == Mission::Day ? 0 : kPerPeriod) + id - 1);
}

bool BattlePassMissions::AnyToClaim() const {
    return std::ranges::any_of(slots, &MissionSlot::CanClaim);
}

}  // namespace tusk
