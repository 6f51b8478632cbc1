/// The part of Home that follows the calendar: day and night, and the ways to the daily quests and
/// the login gifts, and the badges of all that waits to be claimed. The Home screen owns it.
#pragma once

#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class BgStartGame final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    /// Not on being switched on, because the UIHome may then have yet to settle the tutorial flag.
    void OnStart() override;
    void OnEnable() override { ShowTimeOfDay(); }
    /// Keeps the badges true while the panels over Home pay things out.
    void OnFrame() override;

    void OfferLoginGift();
    void ShowTimeOfDay();

    Ref<Image> bg;
    Picture bgNights;
    Ref<Object> _bgMorning, _bgNights, may;
    Ref<Button> DailyQuest, DailyStart;
    Ref<Object> uihome, objDailyquest, objdailyStart;
    Ref<Object> lockDailyQuest, NotificationDailyQuest, NotificationDailyLogin;
    Ref<Object> wheelBadge, passBadge;
    Ref<Text> wheelBadgeTxt;
};

}  // namespace tusk
