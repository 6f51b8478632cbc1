/// The rows of the battle-pass screen, which makes and owns them: one for each level, and one for each
/// mission.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "meta/battle_pass/gifts.h"
#include "meta/battle_pass/missions.h"

namespace tusk {

/// One icon of a gift.
class DoneLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> done;  ///< The tick of a claimed gift.
};

class LevelBattlePass final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int rowLevel);
    void Refresh() const;

private:
    /// One card. Its icons and texts stand in the order coin, gem, epic, common, legendary.
    struct Card {
        void Show(const PassTrack& track, int level) const;

        std::vector<Ref<DoneLevel>> icons;
        std::vector<Ref<Text>> texts;
        Ref<Object> lock, glow;
    };

    Card free, premium;
    Ref<Button> btnReceiveGift;
    Ref<Text> textLV;
    Ref<Bar> sliderBattlePass;
    Ref<Object> particalPressReceiveGift, nodeReached;

    int level = 0;
};

class MissionBattlePass final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Mission period, int id);

    /// Nudges the row's bar along by one.
    Routine upslider();

private:
    const MissionSlot& Slot() const;
    void Refresh() const;
    void rewarnDone() const;

    Ref<Image> icon;
    Ref<Bar> expMission;
    Ref<Text> LevelMission, CurrentexpMission, txtExperience;
    Ref<Object> claimFace, Done, effectstart;
    Ref<Button> btnDone;

    Mission mission = Mission::Day;
    int ID = 1;
};

}  // namespace tusk
