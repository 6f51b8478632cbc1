/// The battle pass's four daily and four weekly missions, and the experience that they pay.
/// SaveMissionDailyQuest owns them. Every change is saved at once.
#pragma once

#include <array>

#include "engine/content/fields.h"
#include "engine/draw/picture.h"
#include "foundation/saved.h"
#include "meta/rewards/deed.h"

namespace tusk {

enum class Mission { Day, Week };

struct MissionData {
    void Describe(auto& fields) {
        fields("textMission", textMission)("classType", classType)("spell", spell);
        fields("numberKillmin", numberKillmin)("numberKillMax", numberKillMax);
        fields("Kill", Kill)("win", win)("dmg", dmg)("upgrade", upgrade)("upcharacter", upcharacter);
        fields("ads", ads)("Create", Create)("_pointMission", _pointMission)("quantity", quantity);
        fields("UnclockChapter2", UnclockChapter2);
    }

    bool Counts(const Deed& deed) const;
    int Experience() const;

    std::string textMission;
    ClassType classType = ClassType::Null;
    SpellType spell = SpellType::Null;  ///< Unless it is Null, the mission is to cast it.
    int numberKillmin = 1;              ///< The target is drawn from this up to, but never, the next.
    int numberKillMax = 1;
    bool Kill = false, win = false, dmg = false, upgrade = false, upcharacter = false, ads = false;
    bool Create = false;
    int _pointMission = 0;         ///< Experience for each deed.
    int quantity = 1;              ///< The target.
    bool UnclockChapter2 = false;  ///< The target is as authored, and not drawn.
};

/// A row of tables/missions, and the saved form of a drawn one. Its list holds one element.
struct MissionRecord {
    void Describe(auto& fields) { fields("numberMission", numberMission)("mission", mission)("icon", icon); }

    int numberMission = 0;
    std::vector<MissionData> mission;
    Picture icon;  ///< Only the table has it.
};

struct ListMissionBattlePass {
    void Describe(Fields& fields);
    const MissionRecord* mission(int level) const;

    std::vector<MissionRecord> _listMissionBattlePass;
};

/// One of the eight places that a mission is drawn into.
struct MissionSlot {
    const MissionData& Goal() const { return record.mission.front(); }
    bool IsFull() const { return progress >= Goal().quantity; }
    bool CanClaim() const { return IsFull() && !paid; }

    SavedText stored;
    SavedInt progress;
    SavedBool paid;
    MissionRecord record{};
};

class BattlePassMissions {
public:
    static constexpr int kPerPeriod = 4;

    BattlePassMissions();

    /// Loads the missions, and draws new ones if the day or the week has turned since the last daily reset.
    void randomMisssion();

    /// Advances every mission that asks for such a deed.
    void checkMissionBattlePass(const Deed& deed) const;

    /// `id` counts from 1.
    const MissionSlot& Slot(Mission period, int id) const;
    bool AnyToClaim() const;

    const ListMissionBattlePass& dataBattlePass;

private:
    static void checkmission(const MissionSlot& slot, int point);
    static bool Load(MissionSlot& slot);
    void Draw(MissionSlot& slot) const;

    std::vector<MissionSlot> slots;  ///< The day's, then the week's.
};

}  // namespace tusk
