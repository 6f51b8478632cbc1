/*
 * Shows one of three notices in a single popup and carries out what the notice stands for once it
 * is closed. Show remembers which one it is and Close acts on that, either marking a screen as
 * seen and opening its button or paying out the starter pack.
 */
#include "meta/home/popup_notification.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/home/ui_home.h"
#include "meta/rewards/prize.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(UnlockButton);
TUSK_COMPONENT(PopupNotification);

namespace {

constexpr float kUnlockDelay = 0.5f;
constexpr int kStarterPackGems = 500;
constexpr int kStarterPackCoins = 7500;

}  // namespace

void UnlockButton::Describe(Fields& fields) {
    fields("btn", btn)("lockImg", lockImg)("unlockTxt", unlockTxt)("revealEffect", revealEffect);
}

void UnlockButton::SetLocked(bool locked) {
    btn->interactable = !locked;
    lockImg->SetActive(locked);
    unlockTxt->SetActive(locked);
}

void UnlockButton::Reveal() {
    SetLocked(false);
    Replay(*revealEffect);
    PlaySound(&MusicDB::upgradeCharacter);
}

void PopupNotification::Describe(Fields& fields) {
    fields("uiHome", uiHome)("closeBtn", closeBtn)("unlockedTxt", unlockedTxt)("rewardTxt", rewardTxt);
    fields("techImg", techImg)("upgradeImg", upgradeImg)("starterPackReward", starterPackReward);
    fields("techBtn", techBtn)("upgradeBtn", upgradeBtn);
}

void PopupNotification::OnCreate() {
    closeBtn->onClick.Connect(this, [this] { Close(); });
}

void PopupNotification::Show(Notice newNotice) {
    notice = newNotice;
    // Each part is switched on or off every time, so nothing remains of the notice shown before.
    unlockedTxt->SetActive(notice != Notice::StarterPack);
    rewardTxt->SetActive(notice == Notice::StarterPack);
    techImg->SetActive(notice == Notice::Technology);
    upgradeImg->SetActive(notice == Notice::ClassUpgrade);
    starterPackReward->SetActive(notice == Notice::StarterPack);
    SetActive(true);
    PlaySound(&MusicDB::SoundRewarn);
}

void PopupNotification::Close() {
    SetActive(false);
    switch (notice) {
        case Notice::Technology: return Unlock(GameSave::IsFirstShowTechnology, techBtn);
        case Notice::ClassUpgrade: return Unlock(GameSave::IsFirstShowCharacterUpgrade, upgradeBtn);
        case Notice::StarterPack: return GrantStarterPack();
    }
}

void PopupNotification::Unlock(const SavedBool& seen, Ref<UnlockButton> button) {
    // Saved at once, while the flourish waits half a second. If Home is left in between, its next
    // opening finds the flag set and need not show the notice again.
    seen = true;
    tween::Delay(this, kUnlockDelay, [button] { button->Reveal(); });
}

void PopupNotification::GrantStarterPack() {
    // The pack is paid once, however often its notice is shown and closed.
    if (GameSave::IsCollectStarterPack) return;
    // The goods and the flag that marks them as taken are one change. Saved apart, a kill between
    // them could pay twice or not at all.
    GameSave::Atomically([] {
        Prize{kStarterPackCoins, kStarterPackGems, {SpellType::ImmortalHomeBase, SpellType::TeamHealing}}
            .Grant();
        GameSave::NoAds = true;
        GameSave::IsCollectStarterPack = true;
    });
    uiHome->UpdateCoin();
    uiHome->UpdateGem();
    GameTracking::Log_Earn_Coin(kStarterPackCoins, "StarterPack");
    GameTracking::Log_Earn_Gem(kStarterPackGems, "StarterPack");
    PlaySound(&MusicDB::buy);
}

}  // namespace tusk
