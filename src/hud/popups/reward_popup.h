/// What the victory and defeat popups share: a reward in coins, an ad that doubles it, and the flight of
/// coins that pays it. A battle pays once.
#pragma once

#include "engine/content/template.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace tusk {

class RewardPopup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// `placement` names the popup to the ads and to analytics.
    explicit RewardPopup(std::string placement) : placement(std::move(placement)) {}

    /// The level has just been cleared for the first time.
    static bool IsFirstClear();

    void Offer(int coins);
    /// Holds a button back for a moment, so that the ad is seen first.
    Routine ShowLater(Ref<Button> button);

    /// Pays, unless that has been done, and then leaves for that screen.
    void Collect(std::string nextScreen, int multiReward = 1);

    /// What the outcome leaves in the save besides the coins, stored in the same write as they are.
    virtual void RecordOutcome() {}
    /// Where the doubling ad leads.
    virtual std::string NextScreen() const = 0;
    /// What is left to do as the popup goes; none of it is saved.
    virtual void OnLeave() = 0;

    Ref<Button> adsVideoRewardBtn;

private:
    void OnVideoRewardDone(bool earned);
    Routine CoinFlyAnim(std::string nextScreen, int multiReward);
    void Pay(int amount);
    void ScatterCoins() const;
    void GatherCoins(int amount);

    const std::string placement;
    Ref<Text> goldTxt;
    Ref<Object> coinReward, coinTarget;
    Template coinPrefab;
    int reward = 0;
    bool isCollected = false;
};

}  // namespace tusk
