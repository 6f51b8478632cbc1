/// Home's announcements: a screen has been unlocked, or the starter pack is ready to be taken.
#pragma once

#include "foundation/saved.h"
#include "meta/common/menu.h"

namespace tusk {

class UIHome;

/// The padlock of a menu button, and the line that says what opens it.
class UnlockButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked(bool locked);
    /// Unlocks it with a flourish.
    void Reveal();

private:
    Ref<Button> btn;
    Ref<Object> lockImg, unlockTxt, revealEffect;
};

enum class Notice { Technology, ClassUpgrade, StarterPack };

/// Closing a notice is what makes it take effect, so one that a kill cuts short comes again.
class PopupNotification final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Notice newNotice);

    Ref<UnlockButton> techBtn, upgradeBtn;

private:
    void OnCreate() override;

    void Close();
    void Unlock(const SavedBool& seen, Ref<UnlockButton> button);
    void GrantStarterPack();

    Ref<UIHome> uiHome;
    Ref<Button> closeBtn;
    Ref<Object> unlockedTxt, rewardTxt, techImg, upgradeImg, starterPackReward;

    Notice notice{};
};

}  // namespace tusk
