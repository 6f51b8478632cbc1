/*
 * Drives the scroll views and list loaders with a simulated pointer, frame by frame, and checks
 * which entries are shown and where they lie. Each fixture builds its view from YAML on the screen
 * of ScreenTest. The recycling and paging tests check that a few objects stand in for a long list,
 * and the snapping tests follow the content until it rests on an item. A drag keeps holding until
 * ReleasePointer, so tests can look at a view both in mid-drag and after letting go.
 */
#include <fmt/core.h>

#include <numeric>

#include "framework/screen_test.h"
#include "framework/scrolling/optimized_scroll_view.h"
#include "framework/scrolling/paged_loader.h"
#include "framework/scrolling/snap_scroll_view.h"

namespace tusk::framework {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;

class RecyclingTest : public ScreenTest {
protected:
    /// Items of 100 in a window of 500, which is also the length of the bar.
    template <class T>
    T& List(const std::string& component, bool vertical) {
        // Doubled braces come out as single ones in the YAML. The component text goes in as an
        // argument, so its own braces stay single, and a line break in it can add further fields
        // to the view. The bar is 20 thick and centred at 240, which puts its outer edge on the
        // window's edge at 250.
        auto& view = Add<T>(fmt::format(R"(
size: 500
Mask:
ScrollView: {{ content: container, vertical: {0}, horizontal: {1} }}
{2}
children:
  - {{ name: container }}
  - {{ name: prefab, size: 100, OptimizedScrollItem: }}
  - {{ name: scrollbar, size: {3}, at: {4}, Scrollbar: {{ vertical: {0} }} }})",
                                        vertical, !vertical, component, vertical ? "[20, 500]" : "[500, 20]",
                                        vertical ? "[240, 0]" : "[0, 240]"));
        RunFrames(1);
        return view;
    }

    /// The lowest and highest entry of the items that are on, or that are in the window.
    static std::pair<int, int> Entries(const RecyclingScrollView& view, bool inWindow = false) {
        std::set<int> entries;
        for (const Ref<OptimizedScrollItem>& item : view.GetListItem()) {
            // An item that merely touches the window's edge has an empty intersection and does not
            // count as seen.
            const Rect seen = item->GetObject().WorldRect().Intersection(view.GetObject().WorldRect());
            if (item->IsRunning() && (!inWindow || !seen.IsEmpty())) entries.insert(item->Index());
        }
        // The set is sorted, so its ends are the lowest and highest entry. With no items the
        // answer is -1 for both, which also fits the count - 1 expected of an empty list.
        return entries.empty() ? std::pair(-1, -1) : std::pair(*entries.begin(), *entries.rbegin());
    }
};

TEST_F(RecyclingTest, AHandfulOfItemsFollowsDragsAndTheBarOnEitherAxis) {
    for (const auto& [component, vertical] :
         {std::pair("OptimizedHorizontalScrollView: { total: 100 }", false),
          {"OptimizedScrollView: { total: 100, Direction: Vertical }", true}}) {
        SCOPED_TRACE(component);
        auto& view = List<OptimizedScrollView>(component, vertical);
        const Vec2 onwards = vertical ? Vec2{0, -1} : Vec2{1, 0};
        EXPECT_EQ(Entries(view), std::pair(0, 6));

        // The content moves on by 1050, so the window covers 1050 to 1550: entry 10, from 1000 to
        // 1100, is still partly in view, and so is entry 15, from 1500 to 1600.
        DragFrom(view.GetObject(), onwards * -1050.f);
        EXPECT_EQ(Entries(view, true), std::pair(10, 15));
        ReleasePointer();
        // A drag of 600 exceeds the bar's length of 500 and so reaches the end of the list.
        DragFrom(view.scrollbar->GetObject(), onwards * 600.f);
        ReleasePointer();
        EXPECT_EQ(Entries(view), std::pair(93, 99));
        EXPECT_EQ(Entries(view, true), std::pair(95, 99));

        // The end of the list is 0 on the vertical bar and 1 on the horizontal one. Both values
        // lie past it and must leave the view at the end.
        view.ScrollBarChanged(vertical ? -3 : 4);
        EXPECT_EQ(Entries(view), std::pair(93, 99));
        view.scrollbar->SetValue(vertical ? 1 : 0);
        EXPECT_EQ(Entries(view, true), std::pair(0, 4));

        // Three items are shorter than the window and none leave nothing to scroll, yet a bar
        // value must still be accepted.
        for (const int count : {3, 0}) {
            view.Initialize(count);
            view.ScrollBarChanged(0.5f);
            EXPECT_EQ(Entries(view).second, count - 1);
        }
        view.GetObject().Destroy();
    }
}

TEST_F(RecyclingTest, ALongGridHasNoHolesWhereverItIsScrolled) {
    auto& grid =
        List<OptimizedVerticalScrollView>("OptimizedVerticalScrollView: { totalCellOnRow: 3 }", true);
    grid.Init(1);
    EXPECT_EQ(Entries(grid), std::pair(0, 0));
    grid.Init(1000);
    // With three cells to a row, entry 4 is the middle one of the second row: x is 0, and y is 250
    // - 100 - 50 = 100.
    EXPECT_THAT(grid.GetListItem()[4]->GetObject().WorldPosition(), IsAbout(0, 100));

    // The target's row becomes the top one of five: 500 is in row 166, which starts at 498. Entry
    // 999 is alone in row 333, where the list ends, so the view stops with row 329 on top, which
    // starts at 987.
    for (const auto& [target, first, last] : {std::tuple(30, 30, 44), {500, 498, 512}, {999, 987, 999}}) {
        grid.MoveToTargetIndex(target);
        RunFrames(1);
        EXPECT_EQ(Entries(grid, true), std::pair(first, last));
    }
    grid.MoveToTop();
    EXPECT_EQ(Entries(grid, true), std::pair(0, 14));
}

TEST_F(RecyclingTest, TheSpareLinesAreAuthoredAndTheWindowStaysFull) {
    auto& grid = List<OptimizedVerticalScrollView>(
        "OptimizedVerticalScrollView: { totalCellOnRow: 3, mTotalBuffer: 1 }", true);
    grid.Init(1000);
    // Five rows fill the window and the one spare row makes six, which is 18 entries.
    EXPECT_EQ(Entries(grid), std::pair(0, 17));
    for (const auto& [target, first, last] : {std::tuple(30, 30, 44), {500, 498, 512}, {999, 987, 999}}) {
        grid.MoveToTargetIndex(target);
        RunFrames(1);
        EXPECT_EQ(Entries(grid, true), std::pair(first, last));
    }
}

TEST_F(RecyclingTest, ARebuiltGridCanGoStraightBackToWhereItWas) {
    auto& grid = List<OptimizedVerticalScrollView>("OptimizedVerticalScrollView:", true);
    for (int round = 0; round < 2; ++round) {
        // The second round rebuilds a grid that already stands at 40, so a move to the same target
        // must still be carried out.
        grid.Init(100, true);
        grid.MoveToTargetIndex(40);
        RunFrames(1);
        EXPECT_EQ(Entries(grid, true), std::pair(40, 44));
    }
}

TEST_F(RecyclingTest, AGridCanBeBuiltAndScrolledBeforeItIsFirstShown) {
    // The line break makes active a field of the view itself, beside the component.
    auto& grid = List<OptimizedVerticalScrollView>("OptimizedVerticalScrollView:\nactive: false", true);
    grid.Init(100);
    grid.MoveToTargetIndex(40);
    grid.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Entries(grid, true), std::pair(40, 44));
}

TEST_F(RecyclingTest, AGridsViewMatchesItsContentWithinLimits) {
    auto& grid = List<OptimizedVerticalScrollView>(
        "OptimizedVerticalScrollView: { totalCellOnRow: 0, spacing: 10, autoMatchHeight: true }", true);
    // A limit of 0 means no limit: the natural height of 350 stays, is cut to 250, or is raised to
    // 400.
    for (const auto& [least, most, height] : {std::tuple(0, 0, 350), {0, 250, 250}, {400, 0, 400}}) {
        grid.minViewHeight = least;
        grid.maxViewHeight = most;
        grid.Init(3, true);
        EXPECT_EQ(grid.scrollHeight(), height);
    }
}

class PagedLoaderTest : public ScreenTest {
protected:
    PagedLoaderTest() {
        loader.Init(list, *Build("{ active: false, OptimizedScrollItem: }").Get<OptimizedScrollItem>());
        loader.InitAction(
            [this](int page) { asked.push_back(page); },
            [this](OptimizedScrollItem&, int row, std::vector<int> items) { rows[row] = items; },
            [this] { ++waits; });
    }

    // The 2 is the last page, after which no more are asked for, and the 400 is the total of
    // entries, which sets the number of rows before their items arrive.
    void Answer(int page, int first, int count) {
        std::vector<int> items(count);
        std::iota(items.begin(), items.end(), first);
        loader.OnLoadDone(page, 2, 400, items);
    }

    ListView& list = Add<ListView>(
        "{ size: 250, ScrollView: , ListView: , children: [{ name: content, anchor: stretch-x }] }");
    EnhancedScrollerSmartLoaderController<OptimizedScrollItem, int> loader;
    std::vector<int> asked;
    std::map<int, std::vector<int>> rows;
    int waits = 0;
};

TEST_F(PagedLoaderTest, PagesAreAskedForOneAtATimeAsTheEndNears) {
    loader.StartLoadData();
    Answer(0, 0, 10);
    RunFrames(1);
    EXPECT_THAT(asked, ElementsAre(0));

    DragFrom(list.GetObject(), {0, 400});
    EXPECT_THAT(asked, ElementsAre(0, 1));
    EXPECT_THAT(rows[2], ElementsAre(8, 9));
    // Page 1 repeats 8 and 9 from page 0. They must not appear twice, so the third row, of four
    // places, gains only the 10.
    Answer(1, 8, 3);
    RunFrames(1);
    EXPECT_THAT(rows[2], ElementsAre(8, 9, 10));

    // The last page brings nothing. Row 21 still exists because of the total of 400, but it is
    // filled with an empty list, and no page 3 is asked for.
    Answer(2, 0, 0);
    MovePointerBy({0, 5000});
    EXPECT_THAT(asked, ElementsAre(0, 1, 2));
    EXPECT_TRUE(rows.at(21).empty());
    EXPECT_GT(waits, 0);
    EXPECT_LE(Named("content").ChildCount(), 2U);
}

TEST_F(PagedLoaderTest, TheSourceMayAnswerWhileARowIsBeingFilled) {
    loader.ItemPerLine = 0;
    // The source answers from within the request itself, so the data grows while the loader is
    // still at work on it. Page n brings the single item n.
    loader.InitAction([this](int page) { Answer(page, page, 1); }, {}, {});
    loader.StartLoadData();
    RunFrames(4);
    EXPECT_THAT(loader.Datas, ElementsAre(0, 1, 2));
}

using TeamPanelTest = ScreenTest;

TEST_F(TeamPanelTest, RowsRunSidewaysAndAreReused) {
    auto& list = Add<ListView>(R"({ size: [500, 200], ScrollView: { vertical: false, horizontal: true },
        ListView: { spacing: 30 }, children: [{ name: content, anchor: stretch-y }] })");
    EnhancedScrollerTeamPanelController<OptimizedScrollItem, int> loader;
    // Cells are reused, so an entry holds only until its cell is given another row; each is read
    // before the list scrolls on.
    std::map<int, const Object*> cells;
    loader.Init(list, *Build("{ active: false, OptimizedScrollItem: }").Get<OptimizedScrollItem>());
    loader.InitAction({}, [&](OptimizedScrollItem& cell, int row, auto) { cells[row] = &cell.GetObject(); },
                      {});
    loader.OnLoadDone(0, 0, 40, {});
    RunFrames(1);
    // Cells are 220 wide and 30 apart, so cell 1 starts at -250 + 220 + 30 = 0. At the far end,
    // cell 9 ends at the window's edge, 250.
    EXPECT_EQ(cells.at(1)->WorldRect(), (Rect{{0, -100}, {220, 100}}));

    list.scrollView->SetProgress({1, 0});
    RunFrames(1);
    EXPECT_EQ(cells.at(9)->WorldRect(), (Rect{{30, -100}, {250, 100}}));
    EXPECT_LE(Named("content").ChildCount(), 3U);
}

class SnapTest : public ScreenTest {
protected:
    /// Nine items of 200 in a window of 200, starting on the middle one.
    SnapScrollView& Pager(bool vertical, const std::string& fields = "") {
        std::string yaml = fmt::format(R"(
size: 200
ScrollView: {{ vertical: {}, horizontal: {} }}
{}SnapScrollView: {{ m_Items: content, m_PointToCheckDistanceToCenter: ., {} }}
children:
  - name: content
    {}: {{ fit: true }}
    children:)",
                                       vertical, !vertical, vertical ? "Vertical" : "Horizontal", fields,
                                       vertical ? "Column" : "Row");
        // The indentation makes each item a child of content rather than of the view.
        for (int i = 0; i < 9; ++i) yaml += "\n      - { size: 200 }";
        return Add<SnapScrollView>(yaml);
    }
};

TEST_F(SnapTest, AShortSlowDragStepsToTheNeighbourOnEitherAxis) {
    for (const bool vertical : {false, true}) {
        SnapScrollView& view = Pager(vertical);
        const Vec2 onwards = vertical ? Vec2{0, 1} : Vec2{-1, 0};
        std::vector<int> focused;
        view.onIndexChanged.Connect(&view, [&](int index) { focused.push_back(index); });
        view.MoveToItem(2);
        // The items run from 0 to 8, so this call is ignored and 2 stays the first index reported.
        view.MoveToItem(9);
        RunFrames(3);
        for (const float way : {1.f, 1.f, -1.f}) {
            // Moving 6 a frame is too slow for a fling, and 48 is less than half an item, so the
            // nearest item would be the old one. The direction of the drag decides instead.
            DragFrom(view.GetObject(), onwards * way * 48.f, 8);
            ReleasePointer();
            RunFrames(5);
            EXPECT_THAT(view.Content().Child(view.CurrentIndex()).WorldPosition(), IsAbout(0, 0));
        }
        EXPECT_THAT(focused, ElementsAre(2, 3, 4, 3));
        view.GetObject().Destroy();
    }
}

TEST_F(SnapTest, AFlingFliesOnUntilItIsSlow) {
    SnapScrollView& view = Pager(false);
    DragFrom(view.GetObject(), {-120, 0}, 4);
    ReleasePointer();
    // How far each frame carried the content, until it came to rest.
    std::vector<float> steps;
    for (float last = view.Content().position.x; steps.size() < 120;) {
        RunFrames(1);
        const float x = view.Content().position.x;
        if (x == last) break;
        // The exchange stores the new position and hands back the previous one for the difference.
        steps.push_back(std::abs(x - std::exchange(last, x)));
    }

    // The last step is the snap, and the one before it the first that was slow enough for one.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_THAT(std::vector(steps.begin(), steps.end() - 2), Each(Gt(15)));
    EXPECT_LE(steps.end()[-2], 15);
    EXPECT_GT(view.CurrentIndex(), 5);
    EXPECT_THAT(view.Content().Child(view.CurrentIndex()).WorldPosition(), IsAbout(0, 0));
}

TEST_F(SnapTest, WithoutItemsADragNeitherSnapsNorFocuses) {
    SnapScrollView& view = Pager(false);
    view.MoveToItem(6);
    RunFrames(2);
    view.Init({});
    bool focused = false;
    view.onIndexChanged.Connect(&view, [&focused](int) { focused = true; });
    DragFrom(view.GetObject(), {40, 0}, 8);
    ReleasePointer();
    RunSeconds(1);
    EXPECT_FALSE(focused);
    EXPECT_EQ(view.CurrentIndex(), 6);
    // Item 6 is two past the middle one, which puts the content at -400, and the drag brings it to
    // -360. Anything beyond that is coasting; a snap would have pulled it back to a multiple of
    // 200.
    EXPECT_GT(view.Content().position.x, -360) << "it coasts on as it was let go";
}

TEST_F(SnapTest, ALeftSnapAlignsLeftEdgesAndHidesWhenEmpty) {
    auto& view = Add<LeftSnapScrollView>(R"({ size: [500, 200], LeftSnapScrollView: ,
        ScrollView: { vertical: false, horizontal: true },
        children: [{ name: content, anchor: left, at: [-300, 0], Row: { fit: true } }] })");
    view.Refresh();
    EXPECT_FALSE(view.IsRunning());

    for (int i = 0; i < 6; ++i) Build("{ anchor: left, size: 200 }", &view.Content());
    // Refresh hid the view while it was empty, so it is switched on again before the items are
    // laid out.
    view.SetActive(true);
    view.Refresh();
    RunFrames(3);
    EXPECT_EQ(view.Content().position.x, 0);
    DragFrom(view.GetObject(), {-64, 0}, 8);
    ReleasePointer();
    RunSeconds(1);
    EXPECT_EQ(view.Content().position.x, -200);

    // Six items of 200 in a window of 500 leave 700 to scroll. Item 5 would need 1000 and the call
    // changes nothing, while item 3 needs 600 and is reached at once, without a frame passing.
    view.MoveToItem(5);
    EXPECT_EQ(view.Content().position.x, -200);
    view.MoveToItem(3);
    EXPECT_EQ(view.Content().position.x, -600);
}

}  // namespace
}  // namespace tusk::framework
