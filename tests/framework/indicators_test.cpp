/*
 * Puts a wolf at known places before a camera and checks which mark its indicator shows, where the
 * mark stands and how it is turned. A test moves the object, lets time run so that the viewer and
 * its transitions can settle, then reads the pin and the arrow from the target's panel. Tracking
 * is steered by static calls, so these act on the viewer that the fixture has built.
 */
#include "engine/draw/texture_camera.h"
#include "framework/indicators/indicator_extras.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

using Transitions = IndicatorViewer::Transitions;

class IndicatorsTest : public GameTest {
protected:
    // Members are set up in the order of their declaration, and before this body runs, so both the
    // viewer and the wolf exist when tracking begins.
    IndicatorsTest() {
        IndicatorViewer::TrackTarget(object);
        RunSeconds(0.5f);
    }

    IndicatorTarget& Target() const { return *object.Get<IndicatorTarget>(); }
    IndicatorPanel& Panel() const { return *Ref(Target().IndicatorPanel()); }

    void MoveTo(Vec2 position, float seconds = 0.5f) {
        object.position = position;
        RunSeconds(seconds);
    }

    std::string Marks() const {
        return std::string(Panel().onScreen->IsActive() ? "pin" : "") +
               (Panel().offScreen->IsActive() ? "arrow" : "");
    }

    IndicatorViewer& viewer =
        *Build("{ Camera: , IndicatorViewer: framework/indicator }").Get<IndicatorViewer>();
    Object& object = Build("name: wolf");
};

TEST_F(IndicatorsTest, APinFollowsOnScreenAndAnArrowPointsFromTheEdge) {
    EXPECT_EQ(Panel().GetObject().scale, Vec2(viewer.maxScaleSize));
    // The points follow from 27 pixels to a unit and a centre at (960, 540): x = 10 gives 960 +
    // 270 = 1230. An arrow stops 5% short of the edge, at 1920 - 96 = 1824. The diagonal case
    // keeps its direction, going 486 pixels both ways to (474, 1026).
    const std::tuple<Vec2, std::string, Vec2, float> cases[] = {
        {{10, 0}, "pin", {1230, 540}, 0},      {{0, 50}, "arrow", {960, 1026}, 0},
        {{0, -50}, "arrow", {960, 54}, -180},  {{50, 0}, "arrow", {1824, 540}, -90},
        {{-40, 40}, "arrow", {474, 1026}, 45},
    };
    for (const auto& [position, marks, onScreen, degrees] : cases) {
        MoveTo(position);
        EXPECT_EQ(Marks(), marks);
        EXPECT_THAT(ScreenCentre(Panel().GetObject()), IsAbout(onScreen.x, onScreen.y));
        EXPECT_NEAR(Panel().offScreen->rotation, degrees, 0.01f);
    }
    // A negative z puts the target behind the camera, which mirrors the side: a point off to the
    // right sends the arrow to the left edge.
    Target().UpdateOffScreen({2000, 540, -1});
    EXPECT_THAT(ScreenCentre(Panel().GetObject()), IsAbout(96, 540));
    Target().UpdateScale(1000);
    EXPECT_EQ(Panel().GetObject().scale, Vec2(0.2f));
    Target().UpdateScale(0);
    EXPECT_EQ(Panel().GetObject().scale, Vec2(viewer.maxScaleSize));
    MoveTo({101, 0});
    EXPECT_EQ(Marks(), "");
}

TEST_F(IndicatorsTest, AnyTransitionShowsWhatAnyOtherHidEvenHalfWay) {
    for (int show = 0; show < 6; ++show) {
        for (int hide = 0; hide < 6; ++hide) {
            viewer.onScreenEnableTransition = viewer.offScreenEnableTransition = Transitions(show);
            viewer.onScreenDisableTransition = viewer.offScreenDisableTransition = Transitions(hide);
            // Equal kinds switch with no duration. For the others an odd sum allows only 0.1 of
            // the 0.25 seconds, so the show must start from a half-finished hide and still end at
            // exact values.
            viewer.oransitionDuration = show == hide ? 0 : 0.25f;
            MoveTo({50, 0}, (show + hide) % 2 == 0 ? 0.5f : 0.1f);
            MoveTo({5, 0});
            const Object& pin = *Panel().onScreen;
            ASSERT_EQ(std::tuple(Marks(), pin.scale.x, pin.opacity, pin.rotation), std::tuple("pin", 1, 1, 0))
                << show << " after " << hide;
        }
    }
}

TEST_F(IndicatorsTest, TrackingCanBeNarrowedStoppedAndEnded) {
    IndicatorViewer::SetTracking(false, true);
    MoveTo({5, 0});
    EXPECT_EQ(Marks(), "");
    Target().forceOnScreen = true;
    MoveTo({5, 0});
    EXPECT_EQ(Marks(), "pin");
    IndicatorViewer::StopTracking();
    RunFrames(1);
    EXPECT_EQ(Marks(), "");

    const LogCapture log;
    IndicatorViewer::UntrackTarget(object);
    EXPECT_FALSE(IndicatorViewer::GetIndicatorTarget(object));
    IndicatorViewer::TrackTarget(object);
    IndicatorViewer::TrackTarget(object);
    EXPECT_THAT(log.infos, testing::ElementsAre("Target is already being tracked."));

    object.Destroy();
    RunFrames(3);
    EXPECT_EQ(viewer.IndicatorCanvas().ChildCount(), 0U);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(IndicatorsTest, TheExtrasLabelFilmAndTintTheMark) {
    object.Add<IndicatorDistanceTracker>().decimalPoint = IndicatorDistanceTracker::Decial::Tenths;
    object.Add<IndicatorTargetCamera>();
    object.Add<IndicatorColor>();
    MoveTo({12.345f, 0});
    const Text& label = *Ref(Panel().onScreen->GetInChildren<Text>());
    EXPECT_EQ(label.text, "12.3m");
    EXPECT_EQ(label.color, kRed);
    EXPECT_TRUE(TextureCamera::Running().empty());

    // Off the screen the label moves over to the arrow, yet it stays level although the arrow is
    // turned by -90 degrees.
    MoveTo({60, 0});
    EXPECT_TRUE(label.GetObject().IsWithin(*Panel().offScreen));
    EXPECT_NEAR(AngleOf(label.GetObject().WorldTransform().x), 0, 0.01f);
    EXPECT_EQ(TextureCamera::Running().size(), 1U);

    Target().DestroyIndicator();
    RunFrames(3);
    EXPECT_EQ(object.ChildCount(), 0U);
}

}  // namespace
}  // namespace tusk::framework
