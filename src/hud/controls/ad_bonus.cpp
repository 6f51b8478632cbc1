/*
 * Offers a battle bonus for an ad, with its size set by the level. Prepare() fills in and wires
 * the button, Offer() shows it, and a finished ad leads to OnVideoRewardDone(), which pays out. No
 * flag records that the bonus was taken: the button's own state does.
 */
#include "hud/controls/ad_bonus.h"

#include "battle/placement.h"
#include "hud/battle_hud.h"
#include "meta/quests/daily_quests.h"
#include "services/ads/ads_helper.h"

namespace tusk {
namespace {

struct Band {
    ClassType unit;
    int units;
    int gold;
};

constexpr int kLevelsPerBand = 10;
constexpr std::array<Band, 4> kBands{{
    {ClassType::Warrior, 10, 1000},
    {ClassType::Ranger, 5, 1500},
    {ClassType::Knight, 5, 2000},
    {ClassType::Mage, 3, 2500},
}};

std::optional<size_t> CurrentBand() {
    // Subtracting one keeps level 10 in the first band: levels 1 to 10 give 0, 11 to 20 give 1,
    // and 31 to 40 give 3. Level 0 and levels above 40 have no bonus.
    if (CurrentLevel() < 1 || CurrentLevel() > kLevelsPerBand * std::ssize(kBands)) return {};
    return (CurrentLevel() - 1) / kLevelsPerBand;
}

}  // namespace

void AdBonus::Describe(Fields& fields) {
    fields("adsBonusBtn", adsBonusBtn)("adsPortrait", adsPortrait)("imgAds", imgAds);
    fields("txtAgentAdsBonus", txtAgentAdsBonus)("txtGoldAdsBonus", txtGoldAdsBonus);
}

void AdBonus::Prepare(BattleHud& hud) const {
    const std::optional<size_t> band = CurrentBand();
    // A level without a band leaves the button unwired, which is fine because Offer() hides it
    // there. The handler below keeps references to this object and the hud, so both must outlive
    // the connection.
    if (!band) return;
    adsPortrait->picture = imgAds[*band];
    txtAgentAdsBonus->text = "+" + std::to_string(kBands[*band].units);
    txtGoldAdsBonus->text = "+" + std::to_string(kBands[*band].gold);
    adsBonusBtn->onClick.Connect(&hud, [this, &hud] {
        AdsHelper::__ShowVideoRewardedAd(&hud, "BonusUnit",
                                         [this, &hud](bool earned) { OnVideoRewardDone(hud, earned); });
    });
}

void AdBonus::Offer() const {
    adsBonusBtn->SetActive(CurrentBand().has_value());
}

void AdBonus::OnVideoRewardDone(BattleHud& hud, bool earned) const {
    if (!earned) return hud.ShowAdNotice();
    // The quest counts the watched ad even if the offer has gone by the time it ends.
    SaveMissionDailyQuest::Instance().upmissionads();
    const std::optional<size_t> band = CurrentBand();
    if (!band || !adsBonusBtn->IsRunning()) return;

    // The offer is closed before anything is paid. On level 12, the second band, five Rangers and
    // 1500 gold follow.
    Withdraw();
    for (int i = 0; i < kBands[*band].units; ++i) PlacePlayerUnit(kBands[*band].unit, Recruit::Bonus);
    hud.AddGold(kBands[*band].gold);
}

}  // namespace tusk
