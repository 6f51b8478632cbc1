/// What the victory and defeat popups share: a reward in coins, an ad that doubles it, and the flight of
/// coins that brings it home. The reward was stored as the tower fell; the popup shows it.
#pragma once

#include "engine/content/template.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "hud/popups/battle_reward.h"

namespace tusk {

class RewardPopup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// `placement` names the popup to the ads and to analytics.
    explicit RewardPopup(std::string placement) : placement(std::move(placement)) {}

    /// What the battle paid as it was decided.
    static BattleReward& Reward();

    /// Shows the reward and offers the ad.
    void Offer();
    /// Holds a button back for a moment, so that the ad is seen first.
    Routine ShowLater(Ref<Button> button);

    /// Brings the coins home, unless that has begun, and then leaves for that screen.
    void Collect(std::string nextScreen);
    /// Where the doubling ad leads.
    virtual std::string NextScreen() const = 0;
    /// What is left to do as the popup goes; none of it is saved.
    virtual void OnLeave() = 0;

    Ref<Button> adsVideoRewardBtn;

private:
    void OnVideoRewardDone(bool earned);
    Routine CoinFlyAnim(std::string nextScreen);
    void Land(int amount);
    void ScatterCoins() const;
    void GatherCoins(int amount);

    const std::string placement;
    Ref<Text> goldTxt;
    Ref<Object> coinReward, coinTarget;
    Template coinPrefab;
    bool isCollected = false;
};

}  // namespace tusk
