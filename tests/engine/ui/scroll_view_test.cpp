/*
 * Drags, flings and wheels through lists and rows of buttons, and reads where the content came to
 * rest. Content starts at 0 and moves up in a list, or to the left in a row, as one scrolls on, so
 * a row's positions are negative. With items as large as the view, the furthest position is 400
 * for each item after the first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "ui_test.h"

namespace tusk {
namespace {

constexpr Vec2 kViewMiddle{960, 540};

class ScrollViewTest : public UiTest {
protected:
    /// A view 400 square, with this many buttons of the same size in it.
    ScrollView& AddView(const std::string& use, int items) {
        // The text of use goes in last, so a caller can append more fields to it, as the paging
        // test does.
        Object& view = Add("{size: 400, spacing: 0, padding: 0, use: " + use + "}");
        for (int i = 0; i < items; ++i) Build("{size: 400, Button: }", view.Find("content"));
        RunFrames(1);
        return *view.Get<ScrollView>();
    }

    // Leaves the pointer down, so the caller decides whether to let go at speed or to wait first.
    static void Pull(Vec2 offset, int frames) {
        PressAt(kViewMiddle);
        for (int i = 0; i < frames; ++i) MovePointerBy(offset / static_cast<float>(frames));
    }

    /// Comes to a stop before letting go.
    void Drag(Vec2 offset) {
        Pull(offset, 4);
        // Holding still lets the speed die away, so the release is no fling. The second after it
        // is for springing back or turning a page.
        RunSeconds(0.5f);
        ReleasePointer();
        RunSeconds(1);
    }
};

TEST_F(ScrollViewTest, ContentFollowsADragAndCoastsAfterAFlingUntilItIsCaught) {
    ScrollView& view = AddView("ui/scroll-list", 20);
    Drag({30, 100});
    // The sideways 30 is ignored by a list.
    EXPECT_EQ(view.content->position, Vec2(0, 100));

    Pull({0, 100}, 4);
    ReleasePointer();
    RunFrames(10);
    PressAt(kViewMiddle);
    const float caughtAt = view.content->position.y;
    // The hand brought it to 200, so the rest is coasting.
    EXPECT_GT(caughtAt, 300);
    RunFrames(10);
    EXPECT_EQ(view.content->position.y, caughtAt);
}

TEST_F(ScrollViewTest, EdgesGiveAndSpringBack) {
    ScrollView& view = AddView("ui/scroll-list", 2);
    Pull({0, -200}, 4);
    // The pull of 200 past the start moves the content, but by clearly less than 200.
    EXPECT_LT(view.content->position.y, -20);
    EXPECT_GT(view.content->position.y, -150);
    ReleasePointer();
    RunSeconds(1);
    EXPECT_EQ(view.content->position.y, 0);

    view.edges = ScrollEdges::Clamped;
    Pull({0, 500}, 4);
    // Two items of 400 in a view of 400 leave 400 to scroll, and clamped edges give nothing
    // beyond.
    EXPECT_EQ(view.content->position.y, 400);
    ReleasePointer();

    // What is left fits the view, so the content has to return to the start by itself.
    view.content->Child(1).Destroy();
    RunFrames(2);
    EXPECT_EQ(view.content->position.y, 0);
}

TEST_F(ScrollViewTest, TheWheelAlsoDrivesASidewaysViewAndStopsAtItsEnd) {
    ScrollView& view = AddView("ui/scroll-row", 2);
    TurnWheel(kViewMiddle, {0, -1});
    TurnWheel(kViewMiddle, {0, -1});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view.content->position.x, -2 * view.wheelStep);
    TurnWheel(kViewMiddle, {0, -9});
    RunSeconds(1);
    EXPECT_EQ(view.Progress().x, 1);
}

TEST_F(ScrollViewTest, PagesTurnOnASwipeAndNeverPastTheEnds) {
    ScrollView& view = AddView("ui/scroll-row, ScrollView: {paging: true}", 3);
    std::vector<int> turns;
    view.onPageChanged.Connect(&view, [&](int page) { turns.push_back(page); });

    // A drag of 50 falls back, while 150 turns the page though it is less than half of one. The
    // last goes from -800 to -100, nearest to page 0, and so skips page 1.
    const std::pair<float, int> dragsAndPages[] = {{300, 0},  {-50, 0},  {-150, 1},
                                                   {-300, 2}, {-300, 2}, {700, 0}};
    for (const auto& [distance, page] : dragsAndPages) {
        Drag({distance, 0});
        EXPECT_FLOAT_EQ(view.content->position.x, -400.f * page) << distance;
    }
    view.GoToPage(9, false);
    // Drags that end on the page they began on report nothing, and page 9 is brought down to the
    // last, 2.
    EXPECT_EQ(turns, (std::vector{1, 2, 0, 2}));
}

TEST_F(ScrollViewTest, ARowThatWasJustAddedCanBeBroughtIntoViewAndHit) {
    ScrollView& view = AddView("ui/scroll-list", 5);
    Object& last = Build("{size: 100, Button: }", view.content.Get());
    // No frame has run since the row was added, so its place must be worked out here and not at
    // the next layout.
    view.ScrollTo(last);
    EXPECT_EQ(view.Progress().y, 1);

    Object& second = view.content->Child(1);
    EXPECT_EQ(HitAt(ScreenCentre(second)), nullptr);
    ScrollIntoView(second);
    EXPECT_EQ(HitAt(ScreenCentre(second)), &second);
}

}  // namespace
}  // namespace tusk
