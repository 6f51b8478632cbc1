/*
 * Brings up the background services when the app manager is created, records the no-ads purchase
 * and shows notices about the save.
 */
#include "services/app_manager.h"

#include "engine/content/fields.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "platform/preferences.h"
#include "services/ads/ads_helper.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(AppManager);

void AppManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate stops here, so the services are started by the first instance only.
    if (IsDuplicate()) return;
    MusicManager::Instance();
    AdsHelper::Instance();
    VxFirebaseManager::Init();
}

void AppManager::OnNoAdsDone(bool bought) {
    if (!bought) return;
    GameSave::NoAds = true;
    GameTracking::LogEvent("BUY_NO_ADS");
}

TUSK_COMPONENT(SaveNotice);

void SaveNotice::Describe(Fields& fields) {
    fields("notice", notice)("message", message)("seconds", seconds);
}

void SaveNotice::OnFrame() {
    // While a notice is up, the next one is left in Preferences, so each gets its full time on
    // screen before another replaces it.
    if (notice->IsActiveSelf()) return;
    const std::optional<std::string> news = Use<Preferences>().TakeNotice();
    if (!news) return;
    message->text = *news;
    notice->SetActive(true);
    tween::Delay(this, seconds, [this] { notice->SetActive(false); });
}

TUSK_COMPONENT(DontDestroy);

}  // namespace tusk
