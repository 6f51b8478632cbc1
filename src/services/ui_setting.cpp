/*
 * Ties two toggles to MusicManager's volumes and closes the popup from its button. OnCreate
 * connects the handlers, OnEnable reads the volumes back into the toggles whenever the popup
 * opens, and the handlers write 1 or 0. MusicUI plays one clip through the same manager, on a
 * click or on being enabled.
 */
#include "services/ui_setting.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "foundation/music_manager.h"

namespace tusk {

TUSK_COMPONENT(UISetting);

void UISetting::Describe(Fields& fields) {
    fields("toggleSound", toggleSound)("toggleMusic", toggleMusic)("okBtn", okBtn);
}

void UISetting::OnCreate() {
    toggleMusic->onChanged.Connect(this, &OnMusicChangeEvent);
    toggleSound->onChanged.Connect(this, &OnSoundChangeEvent);
    okBtn->onClick.Connect(this, [this] { OnClickOkBtn(); });
}

void UISetting::OnEnable() {
    // Set silently because this only shows a state: a raised onChanged would reach the handler and
    // write the volume back.
    toggleMusic->SetOnSilently(MusicManager::Instance().MusicVolume() > 0);
    toggleSound->SetOnSilently(MusicManager::Instance().SoundVolume() > 0);
}

void UISetting::OnMusicChangeEvent(bool on) {
    MusicManager::Instance().SetMusicVolume(on ? 1 : 0);
}

void UISetting::OnSoundChangeEvent(bool on) {
    MusicManager::Instance().SetSoundVolume(on ? 1 : 0);
}

TUSK_COMPONENT(MusicUI);

void MusicUI::Describe(Fields& fields) {
    fields("fx", fx)("playType", playType);
}

void MusicUI::OnCreate() {
    Button* button = Get<Button>();
    if (playType == PlayType::OnClick && button) button->onClick.Connect(this, [this] { PlayFX(); });
}

void MusicUI::OnEnable() {
    if (playType == PlayType::OnEnable) PlayFX();
}

void MusicUI::PlayFX() const {
    const MusicDB& clips = MusicDB::Instance();
    MusicManager::Instance().PlayOneShot(fx == FX::Popup ? clips.SFX_popup : clips.SFX_button);
}

}  // namespace tusk
