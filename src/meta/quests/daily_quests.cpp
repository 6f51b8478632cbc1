/*
 * Keeps today's quests and advances them as deeds are reported. At creation LoadOrReset either
 * restores the saved list or starts again from the table, and the list is written back at once.
 * Each upmission call ends in Count, which moves the matching quests, saves if one changed, and
 * passes the deed on to the battle pass. The claim flags are changed from outside, through Find
 * and then Store.
 */
#include "meta/quests/daily_quests.h"

#include "battle/game_manager.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundation/game_save.h"
#include "meta/rewards/record_json.h"

namespace tusk {
namespace {

constexpr SavedText kStoredQuests{"listMission"};

struct StoredQuests {
    void Describe(auto& fields) { fields("list", list); }

    std::vector<Quest> list;
};

std::optional<std::vector<Quest>> LoadQuests() {
    const std::string text = kStoredQuests.Get();
    if (GameSave::DailyQuestMission.Get().empty() || text.empty()) return std::nullopt;

    // Count and the quest panel call front() on both lists unchecked, so a quest with either list
    // empty must not get through.
    const auto isWhole = [](const Quest& quest) {
        return !quest.gifts.empty() && !quest.dailymission.empty();
    };
    const std::optional<StoredQuests> stored = RecordFromJson<StoredQuests>(text);
    if (stored && !stored->list.empty() && std::ranges::all_of(stored->list, isWhole)) return stored->list;
    LogWarning("the saved quest list is unreadable, and counts as never stored");
    return std::nullopt;
}

}  // namespace

TUSK_COMPONENT(SaveMissionDailyQuest);

bool DailyMission::Counts(const Deed& deed) const {
    switch (deed.kind) {
        case Deed::Kind::Kill: return kill && deed.classType == classtype;
        // A trained Miner counts for the pass's mission, but never for a quest.
        case Deed::Kind::Create:
            return Create && deed.classType == classtype && classtype != ClassType::Miner;
        case Deed::Kind::Spell: return Spell && deed.spell == useSpell;
        case Deed::Kind::Ad: return ads;
        case Deed::Kind::Login: return login;
        case Deed::Kind::BuySpell: return BuySpell;
        case Deed::Kind::PlayGame: return playGame;
        case Deed::Kind::Tech: return tech;
        // No quest flag stands for this deed; it matters only to the battle pass, which Count
        // tells of every deed.
        case Deed::Kind::TechLevel: return false;
        case Deed::Kind::Character: return character;
        case Deed::Kind::Win: return win;
        case Deed::Kind::SpendGems: return buyGem;
        case Deed::Kind::DailyQuest: return dailyQuest;
    }
    return false;
}

void MissionDailyQuest::Describe(Fields& fields) {
    fields("quests", _listMissionDailyQuest);
}

const Quest* MissionDailyQuest::missiondaily(int level) const {
    return FindRow(_listMissionDailyQuest, &Quest::numberMission, level);
}

SaveMissionDailyQuest::SaveMissionDailyQuest()
    : _Listmission(GetContent().Table<MissionDailyQuest>("quests")) {}

void SaveMissionDailyQuest::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must stop here, or it would load a list of its own and take the manager's
    // savedailyquest.
    if (IsDuplicate()) return;
    GameSave::Atomically([this] {
        LoadOrReset();
        // The draw goes by the day's stamp, which the manager renews as soon as it is made.
        battlePass.randomMisssion();
        GameManager::Instance().savedailyquest = *this;
    });
}

void SaveMissionDailyQuest::LoadOrReset() {
    const std::optional<DateTime> lastReset = GameSave::OfflineDailyQuestReset.Get();
    const bool newDay = lastReset && lastReset->DayOfYear() != Use<Calendar>().Now().DayOfYear();
    if (newDay) {
        GameSave::QuestDone = 0;
        GameSave::DonerewanDailyQuest = false;
    }
    if (newDay || !lastReset) {
        // The empty marker makes LoadQuests ignore the stored list, so the quests restart from the
        // table. A first launch has no stamp and comes here too, but leaves the claim count alone.
        GameSave::DailyQuestMission = "";
        GameSave::OfflineDailyQuestReset.SetToNow();
    }
    // This copies the table's rows, so progress and claims never touch the table itself. The
    // marker set next lets a later launch on the same day read the saved list.
    _mission = LoadQuests().value_or(_Listmission._listMissionDailyQuest);
    GameSave::DailyQuestMission = "1";
    Store();
}

// The pointer leads into _mission, so it must not be kept once that list is replaced.
Quest* SaveMissionDailyQuest::Find(int numberMission) {
    const auto found = std::ranges::find(_mission, numberMission, &Quest::numberMission);
    return found == _mission.end() ? nullptr : &*found;
}

void SaveMissionDailyQuest::Store() const {
    StoreRecord(kStoredQuests, StoredQuests{_mission});
}

void SaveMissionDailyQuest::Count(const Deed& deed) {
    bool changed = false;
    for (Quest& quest : _mission) {
        DailyMission& goal = quest.dailymission.front();
        if (goal.IsMet() || !goal.Counts(deed)) continue;
        // The amount is cut to the room left below INT_MAX, so a huge gem sum cannot overflow the
        // counter. The max with 0 keeps that subtraction from overflowing when the counter is
        // negative. Progress may pass the goal: 90 of 100 plus 30 gives 120.
        goal.currentCoutMission += std::min(deed.amount, INT_MAX - std::max(goal.currentCoutMission, 0));
        changed = true;
    }
    if (changed) Store();
    battlePass.checkMissionBattlePass(deed);
}

}  // namespace tusk
