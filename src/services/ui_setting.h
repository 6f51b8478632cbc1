/// The settings popup (content/templates/shell/settings-popup.yaml), and sounds for the interface.
#pragma once

#include "engine/content/enum_names.h"
#include "engine/core/component.h"

namespace tusk {

class Button;
class Toggle;

/// Shows and sets MusicManager's two switches. Whoever holds it opens it by switching its object on.
class UISetting final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    static void OnMusicChangeEvent(bool on);
    static void OnSoundChangeEvent(bool on);
    void OnClickOkBtn() const { SetActive(false); }

    Ref<Toggle> toggleSound, toggleMusic;
    Ref<Button> okBtn;
};

/// Plays the button or the popup sound, when its object appears or when its button is clicked.
class MusicUI final : public Component {
public:
    enum class PlayType { OnEnable, OnClick };
    enum class FX { Button, Popup };

    void Describe(Fields& fields) override;
    void PlayFX() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    PlayType playType = PlayType::OnEnable;
    FX fx = FX::Button;
};

constexpr auto NamesOf(MusicUI::PlayType) {
    return std::array{"OnEnable", "OnClick"};
}

constexpr auto NamesOf(MusicUI::FX) {
    return std::array{"Button", "Popup"};
}

}  // namespace tusk
