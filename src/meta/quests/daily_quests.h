/// Today's quests, and the counters that the battle and every screen move:
///
///     SaveMissionDailyQuest::Instance().upmissionads();
///
/// The app makes it at launch, and it lives for the whole run. Every change is saved at once.
#pragma once

#include "battle/battle_screen.h"
#include "foundation/singleton.h"
#include "meta/battle_pass/missions.h"

namespace tusk {

struct Gift {
    void Describe(auto& fields) {
        fields("Coin", Coin)("Gem", Gem)("spell", spell)("Claim", Claim)("ClaimAds", ClaimAds);
    }

    int Coin = 0;
    int Gem = 0;
    SpellType spell = SpellType::Null;
    bool Claim = false;     ///< It has been claimed.
    bool ClaimAds = false;  ///< The offer to have it again for an ad has been used.
};

/// What a quest asks for: `coutMax` deeds of the kinds whose flags are set.
struct DailyMission {
    void Describe(auto& fields) {
        fields("useSpell", useSpell)("classtype", classtype)("coutMax", coutMax);
        fields("SceneSelection", SceneSelection);
        fields("kill", kill)("Create", Create)("ads", ads)("playGame", playGame)("Spell", Spell);
        fields("BuySpell", BuySpell)("tech", tech)("character", character)("win", win)("login", login);
        fields("buyGem", buyGem)("dailyQuest", dailyQuest)("currentCoutMission", currentCoutMission);
    }

    bool Counts(const Deed& deed) const;
    bool IsMet() const { return currentCoutMission >= coutMax; }

    SpellType useSpell = SpellType::Null;
    ClassType classtype = ClassType::Null;
    int coutMax = 1;
    std::string SceneSelection = "Home";  ///< Where its Go button leads.
    bool kill = false, Create = false, ads = false, playGame = false, Spell = false, BuySpell = false;
    bool tech = false, character = false, win = false, login = false, buyGem = false, dailyQuest = false;
    int currentCoutMission = 0;
};

/// A row of tables/quests, and of the saved list. Each of its two lists holds one element.
struct Quest {
    void Describe(auto& fields) {
        fields("nameMission", nameMission)("numberMission", numberMission)("gifts", gifts);
        fields("dailymission", dailymission)("icon", icon);
    }

    std::string nameMission;
    int numberMission = 0;
    std::vector<Gift> gifts;
    std::vector<DailyMission> dailymission;
    Picture icon;  ///< Only the table has it.
};

struct MissionDailyQuest {
    void Describe(Fields& fields);
    const Quest* missiondaily(int level) const;

    std::vector<Quest> _listMissionDailyQuest;
};

class SaveMissionDailyQuest final : public Singleton<SaveMissionDailyQuest>, public QuestCounters {
public:
    SaveMissionDailyQuest();

    void upmissionkill(ClassType type) override { Count({.kind = Kind::Kill, .classType = type}); }
    void upmissionCreate(ClassType type) override { Count({.kind = Kind::Create, .classType = type}); }
    void upmissionSpell(SpellType spell) { Count({.kind = Kind::Spell, .spell = spell}); }
    void upmissionads() { Count({Kind::Ad}); }
    void upmissionfirstGame() { Count({Kind::Login}); }
    void upmissionBuySpell() { Count({Kind::BuySpell}); }
    void upmissionPlayGame() { Count({Kind::PlayGame}); }
    void upmissionuptech() { Count({Kind::Tech}); }
    void upmissionTechLevel() { Count({Kind::TechLevel}); }
    void upmissionupCharacter() { Count({Kind::Character}); }
    void upmissionwin() { Count({Kind::Win}); }
    /// For gems that were spent.
    void upmissionBuyGem(int Gem) { Count({.kind = Kind::SpendGems, .amount = Gem}); }
    void upmissiondailyQuest() { Count({Kind::DailyQuest}); }

    void BeforeDailyReset() override { battlePass.randomMisssion(); }

    /// Today's quest of that number, or none. Whoever changes it calls Store.
    Quest* Find(int numberMission);
    void Store() const;

    const MissionDailyQuest& _Listmission;
    std::vector<Quest> _mission;  ///< Today's list.

    /// The pass's missions advance by the same deeds.
    BattlePassMissions battlePass;

private:
    using Kind = Deed::Kind;

    void OnCreate() override;

    void LoadOrReset();
    void Count(const Deed& deed);
};

}  // namespace tusk
