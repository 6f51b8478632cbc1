#include "services/app_manager.h"

#include "engine/content/registry.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "services/ads/ads_helper.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(AppManager);

void AppManager::OnCreate() {
    Singleton::OnCreate();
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

TUSK_COMPONENT(DontDestroy);

}  // namespace tusk
