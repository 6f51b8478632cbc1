/*
 * Handles the pause popup's two volume switches and its three ways out. The switches write full or
 * zero volume to MusicManager, and OnEnable reads them back, so the popup keeps no setting of its
 * own. Resume restarts time and hides the popup; restart and quit each log their own event and
 * then share GiveUp, which leaves the battle.
 */
#include "hud/popups/ui_pause_game.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "foundation/music_manager.h"
#include "hud/battle_hud.h"
#include "meta/common/menu.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(UIPauseGame);

void UIPauseGame::Describe(Fields& fields) {
    fields("resumeBtn", resumeBtn)("restartBtn", restartBtn)("quitBtn", quitBtn);
    fields("toggleSound", toggleSound)("toggleMusic", toggleMusic);
    fields("soundOff", soundOff)("musicOff", musicOff);
}

void UIPauseGame::OnCreate() {
    toggleMusic->onChanged.Connect(this, [this](bool on) {
        MusicManager::Instance().SetMusicVolume(on ? 1 : 0);
        CheckSoundAndMusic();
    });
    toggleSound->onChanged.Connect(this, [this](bool on) {
        MusicManager::Instance().SetSoundVolume(on ? 1 : 0);
        CheckSoundAndMusic();
    });
    resumeBtn->onClick.Connect(this, [this] { OnClickResumeBtn(); });
    restartBtn->onClick.Connect(this, [this] { OnClickRestartBtn(); });
    quitBtn->onClick.Connect(this, [this] { OnClickQuitBtn(); });
}

void UIPauseGame::OnEnable() {
    // Set silently, so that opening the popup does not run the handlers above, which would turn a
    // volume of 0.4 into 1. The off images must then be refreshed by hand.
    toggleMusic->SetOnSilently(MusicManager::Instance().MusicVolume() > 0);
    toggleSound->SetOnSilently(MusicManager::Instance().SoundVolume() > 0);
    CheckSoundAndMusic();
}

void UIPauseGame::CheckSoundAndMusic() const {
    // Only the alpha changes, so each image keeps its own tint.
    musicOff->color.a = toggleMusic->IsOn() ? 0 : 1;
    soundOff->color.a = toggleSound->IsOn() ? 0 : 1;
}

void UIPauseGame::OnClickResumeBtn() const {
    BattleHud::Existing()->ResumeTime();
    SetActive(false);
}

void UIPauseGame::OnClickRestartBtn() const {
    GameTracking::Log_Level_Restart(CurrentLevel());
    GiveUp("Game");
}

void UIPauseGame::OnClickQuitBtn() const {
    GameTracking::Log_Level_Quit(CurrentLevel());
    GiveUp("Home");
}

// Only analytics counts this as a defeat: it pays nothing.
void UIPauseGame::GiveUp(std::string_view nextScreen) const {
    GameTracking::Log_Level_PlayLose(CurrentLevel(), static_cast<int>(GameManager::Instance().timeGame));
    PlaySound(&MusicDB::button2);
    EnemyAIController::Instance().OnEndLevelWin();
    BattleHud::LeaveFor(nextScreen);
    SetActive(false);
}

}  // namespace tusk
