/*
 * Puts rewarded and interstitial ads through their scripted outcomes and collects what the
 * callbacks say. The return value tells only whether a request was accepted; the outcome follows
 * later, while the world runs, so each check of the answers comes after a run of one second.
 * Requests made before StartServices are refused.
 */
#include <gmock/gmock.h>

#include "services/ads/ads_helper.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ads = ServiceScript::Ads;

class AdsTest : public GameTest {
protected:
    // Returns whether the request was accepted; what was earned ends up in the answers. The owner
    // decides whether there is still someone to tell.
    bool AskForReward(Owner owner = Owner::Forever()) {
        return AdsHelper::__ShowVideoRewardedAd(owner, "FreeGem",
                                                [this](bool earned) { answers.push_back(earned); });
    }

    std::vector<bool> answers;
};

TEST_F(AdsTest, EveryRewardedRequestIsAnsweredExactlyOnce) {
    StartServices();
    const struct {
        Ads script;
        bool accepted, earned;
    } cases[] = {{Ads::Complete, true, true},
                 {Ads::Skip, true, false},
                 {Ads::None, false, false},
                 {Ads::FailToShow, true, false},
                 {Ads::Complete, true, true}};
    for (const auto& [script, accepted, earned] : cases) {
        answers.clear();
        Use<ServiceScript>().ads = script;
        EXPECT_EQ(AskForReward(), accepted);
        // Even a refusal is not answered within the call itself, so a caller can finish its own
        // work before the callback runs.
        EXPECT_TRUE(answers.empty());
        RunSeconds(1);
        EXPECT_THAT(answers, ElementsAre(earned)) << static_cast<int>(script);
    }
}

TEST_F(AdsTest, ARequestBeforeTheServiceIsUpOrOnAMissingNetworkAnswersFalse) {
    EXPECT_FALSE(AskForReward());
    StartServices();
    EXPECT_FALSE(AdsHelper::__ShowVideoRewardedAd(
        Owner::Forever(), "FreeGem", [this](bool earned) { answers.push_back(earned); }, AdNetwork::AdMob));
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(AdsTest, OneAdPaysOnceAndNeverAScreenThatIsGone) {
    StartServices();
    AskForReward();
    // Asked while the first ad is still open: it adds no second reward.
    AskForReward();
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(true));

    Object& screen = world.CreateObject("screen");
    AskForReward(&screen);
    // The owner goes before the ad ends, so its callback must not run, and the one answer from
    // above stays alone.
    screen.Destroy();
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, AnInterstitialTellsWhetherItWasShown) {
    StartServices();
    // Here a skipped ad counts as shown, unlike with rewards. Only a missing ad is refused at
    // once, while one that fails to show is accepted and then answered with false.
    for (const Ads script : {Ads::Complete, Ads::None, Ads::FailToShow, Ads::Skip}) {
        Use<ServiceScript>().ads = script;
        EXPECT_EQ(AdsHelper::Instance().ShowInterstitialAd(
                      {.OnDone = [this](bool shown) { answers.push_back(shown); }}),
                  script != Ads::None);
        RunSeconds(1);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
}

TEST_F(AdsTest, TheRequestAndItsRevenueAreReported) {
    StartServices();
    AskForReward();
    RunSeconds(1);
    EXPECT_THAT(
        Reported(),
        ElementsAre(
            HasSubstr("login"), HasSubstr("show_rewarded_ads_FreeGem"),
            R"({"event":"ad_impression","params":{"ad_platform":"placeholder","ad_source":"placeholder",)"
            R"("ad_unit_name":"placeholder-rewarded","ad_format":"REWARDED","value":0.0,"currency":"USD"}})"));
    // The revenue also goes to a second log, apart from the analytics events.
    EXPECT_THAT(Reported("attribution"), ElementsAre(HasSubstr("ad_revenue")));
}

}  // namespace
}  // namespace tusk
