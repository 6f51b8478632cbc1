/// The "Game" screen, where every battle after the guided ones is played.
#pragma once

#include "engine/content/template.h"
#include "hud/battle_hud.h"
#include "hud/controls/ad_bonus.h"

namespace tusk {

// Overrides the hooks that BattleHud leaves to the kind of battle, and answers false to
// IsTutorial, so code that holds only a BattleHud can tell this screen from a guided one.
// BossWarning is a coroutine, so its steps may spread over many frames.
class UiInGameManager final : public BattleHud {
public:
    void Describe(Fields& fields) override;

    bool IsTutorial() const override { return false; }
    void Deploy(ClassType type) override;
    void ShowWarningPopup() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDecided() override;

    void OnClickStartBtn();
    void LoadClassButton();
    static void CreateStartUnits();
    void OnClickPauseBtn() const;
    Routine BossWarning();

    Template classButton;
    Ref<Object> buttonView, pausePopup, warningPopup, startHint;
    Ref<Button> pauseBtn;
    AdBonus adBonus;
    Ref<RunningRoutine> bossWarning;
};

}  // namespace tusk
