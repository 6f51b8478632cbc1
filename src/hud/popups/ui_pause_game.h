/// The pause popup of the "Game" screen, whose pause button stops time and switches it on.
#pragma once

#include "engine/draw/image.h"
#include "engine/ui/button.h"

namespace tusk {

class UIPauseGame final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void CheckSoundAndMusic() const;
    void OnClickResumeBtn() const;
    void OnClickRestartBtn() const;
    void OnClickQuitBtn() const;
    void GiveUp(std::string_view nextScreen) const;

    Ref<Button> resumeBtn, restartBtn, quitBtn;
    Ref<Toggle> toggleSound, toggleMusic;
    Ref<Image> soundOff, musicOff;
};

}  // namespace tusk
