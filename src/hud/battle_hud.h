/// What the two battle screens share: gold, the army's counter and auras, the orders, the two boards,
/// the speed, and how a battle ends. It sits under its screen's root, and goes with it.
///
/// Each screen lists the controls under its own names, and has a Barracks and a UiSpellManager beside it.
#pragma once

#include "battle/battle_screen.h"
#include "foundation/singleton.h"
#include "hud/controls/barracks.h"
#include "hud/controls/orders.h"
#include "hud/controls/widgets.h"
#include "hud/popups/battle_reward.h"

namespace tusk {

class FieldDrag;
class Tween;

/// The level being played; the very first game is level 0.
int CurrentLevel();

/// What moves the camera along the field of the loaded battle.
FieldDrag& FieldView();

class BattleHud : public Singleton<BattleHud>, public BattleScreen {
public:
    void Describe(Fields& fields) override;

    /// From the start until a tower falls.
    bool IsUnderway() const { return phase == Phase::Underway; }

    /// Puts a trained unit on the field.
    virtual void Deploy(ClassType type) = 0;

    void AddGold(int amount) override;
    void UpdateTotalCurrentValueUnit() override;
    void ActiveBuffIcon(ClassType classType) override { ShowBuffIcon(classType, true); }
    void DeActiveBuffIcon(ClassType classType) override { ShowBuffIcon(classType, false); }
    void SetWarningShown(bool shown) override { warning->SetActive(shown); }
    void ShowWinPopup() override { WatchTowers(); }
    void PayOutcome(bool won) override {
        reward = won ? BattleReward::PayVictory() : BattleReward::PayDefeat();
    }
    void StopTimedSequences() override;

    /// Flashes the army's counter.
    void WarningMaxAliveUnit();

    /// Lets time run at the speed that the player chose.
    void ResumeTime() const { Time().scale = isDoubleSpeed ? 2 : 1; }

    /// An ad was skipped, or there was none.
    void ShowAdNotice() const { internetPopup->Show(); }

    /// Shows the purse as it was before the battle paid, and those of its coins that have landed.
    void UpdateCoinInfo(int landed = 0) const;

    /// Clears the battle away and loads that screen.
    static void LeaveFor(std::string_view screen);

    float goldInGame = 0;
    /// What the battle paid as it was decided; the result popups show it.
    BattleReward reward;

    OrderBar orders;
    Ref<Barracks> barracks;
    Ref<Button> startBtn, speedBtn, classBoardBtn, spellBoardBtn;
    std::vector<Ref<ClassBuffButton>> listBuffBtn;

protected:
    void OnCreate() override;
    void OnStart() override;

    void BeginBattle();
    void StartIncome(int perSecond) { StartRoutine(GoldBonusPerSecond(perSecond)); }

    /// A tower has fallen; the outcome is announced a moment later.
    virtual void OnDecided() = 0;
    void ShowVictory();

    Ref<Text> aliveUnitTxt;
    Ref<Object> classBoard, spellBoard;

private:
    enum class Phase { Waiting, Underway, Decided };

    void OnLateFrame() override { WatchTowers(); }

    /// Sends the view after the army, unless a tower has fallen: that holds it.
    void FollowArmy() const;
    void WatchTowers();
    Routine GoldBonusPerSecond(int amount);
    void ShowBuffIcon(ClassType classType, bool shown) const;
    void ShowBoard(const Ref<Object>& board) const;
    void SpeedGame();
    void ShowResult(Object& popup) const;

    Ref<Text> goldTxt, coinTxt;
    Ref<Object> bottomBoard, warning, blackBg, winPopup, losePopup, coinInfo;
    std::vector<Ref<Object>> effWin;
    Ref<Toast> internetPopup;
    Picture x2off, x2on;

    Phase phase = Phase::Waiting;
    bool isDoubleSpeed = false;
    Ref<Tween> capFlash;
};

}  // namespace tusk
