// The GameManager's dealings with the calendar and the outside services.

#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "foundation/wait_util.h"
#include "platform/http.h"
#include "services/ads/ads_helper.h"
#include "services/cloud/firebase_remote.h"
#include "services/game_tracking.h"
#include "services/service_settings.h"

namespace tusk {

void GameManager::CheckDailyDateTime() {
    // Only a missing date is filled in. An existing one is kept for the daily check to compare.
    if (!GameSave::OfflineTime.Get()) GameSave::OfflineTime.SetToNow();
}

void GameManager::CheckUpdateDailyAdsReward() {
    const std::optional<DateTime> lastReset = GameSave::OfflineTime.Get();
    // Calendar days are compared, not elapsed hours: a reset at 23:50 allows the next at 00:10. A
    // save without a date goes on to the reset.
    if (lastReset && lastReset->DayNumber() == Use<Calendar>().Now().DayNumber()) return;

    // A full allowance is what a new save starts with.
    GameSave::Atomically([] {
        // The quests are called before the date and the allowances change, so they can still read
        // the old values. The reset also works when there is no manager yet.
        if (const GameManager* manager = Existing(); manager && manager->savedailyquest)
            manager->savedailyquest->BeforeDailyReset();
        GameSave::OfflineTime.SetToNow();
        GameSave::TechAdsSelectedUpgradePerDay.Reset();
        GameSave::TechAdsRandomUpgradePerDay.Reset();
        for (int spell = 0; spell < kSpellCount; ++spell) {
            const auto& allowance = GameSave::Spell(static_cast<SpellType>(spell)).CurrentAdsLimitPerDay;
            if (allowance) allowance->Reset();
        }
        GameSave::CurrentFreeGemDone = 0;
        // Seconds that the manager has counted but not yet banked are not touched here.
        GameSave::CurrentFreeGemSecondDone = 0;
    });
}

bool GameManager::IsDoneTutorial() {
    return VxFirebaseRemote::GetBoolValue(GameConstant::AbTesting::IS_DONE_TUTORIAL, false);
}

bool GameManager::IsBonusGemBuy() {
    return VxFirebaseRemote::GetBoolValue(GameConstant::Ads::BONUS_BUY_GEM_WEEKEND, false);
}

double GameManager::RatingLevelRequire() {
    using namespace GameConstant::Rating;
    return VxFirebaseRemote::GetNumberValue(RATING_LEVEL_CONFIG, RATING_LEVEL_REQUIRE);
}

double GameManager::InterAdsLevelRequire() {
    using namespace GameConstant::Ads;
    return VxFirebaseRemote::GetNumberValue(INTER_ADS_CONFIG, INTER_ADS_LEVEL_REQUIRE);
}

void GameManager::ViewInterAds(std::string_view placement) {
    // The level must reach the remote threshold: with 5, a player at level 4 sees no ad and one at
    // level 5 does. Nothing is logged for a player who is spared.
    if (GameSave::NoAds || InterAdsLevelRequire() > GameSave::PlayerLevel) return;
    GameTracking::LogEvent("show_interstitial_ads_" + std::string(placement));
    AdsHelper::__ShowInterstitialAd(std::string(placement));
}

void GameManager::CheckInternetConnection(Owner owner, std::function<void(bool)> action) {
    // Any request that succeeds counts as a connection, and the text that comes back is not looked
    // at. The callback holds the request too, to read its result after the wait.
    const Task<std::string> request = Use<Http>().Get(ServiceSettings::Get().internetCheckUrl);
    WaitUtil::WaitTask(owner, request,
                       [request, action = std::move(action)] { action(request.HasSucceeded()); });
}

}  // namespace tusk
