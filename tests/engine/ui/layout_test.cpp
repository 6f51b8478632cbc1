/*
 * Builds rows, columns and grids with the fit option and compares the resulting sizes and places
 * with sums worked out by hand. Later steps change a child or a width and run a frame, after which
 * the layout must have caught up.
 */
#include "engine/ui/layout.h"

#include "ui_test.h"

namespace tusk {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowPlacesWhatIsVisibleWhateverItsAnchors) {
    Object& row = Add(R"({size: [0, 100], Row: {spacing: 10, padding: [5, 0, 15, 0], fit: true}, children: [
        {name: backdrop, anchor: stretch}, {name: a, size: [100, 40], anchor: top-left},
        {name: b, size: 50}, {size: 64, Icon: }, {name: c, size: 20, anchor: bottom}]})");
    // The stretched backdrop and the empty icon take no room: 5 + 100 + 10 + 50 + 10 + 20 + 15 =
    // 210. The row is centred, so it starts at -105 and a, after the left padding of 5, at -100.
    EXPECT_EQ(row.Size(), Vec2(210, 100));
    EXPECT_EQ(Named("a").WorldRect(), (Rect{{-100, -20}, {0, 20}}));
    EXPECT_EQ(Named("c").WorldRect(), (Rect{{70, -10}, {90, 10}}));

    Named("b").SetActive(false);
    Named("a").Destroy();
    RunFrames(1);
    // Only c is left to count, so the row shrinks to 5 + 20 + 15 = 40 and the backdrop stretches
    // to just that.
    EXPECT_EQ(Named("backdrop").WorldRect(), (Rect{{-20, -50}, {20, 50}}));

    // While nothing changes it leaves its children alone, so they can be animated.
    Named("c").position.y = 77;
    RunFrames(1);
    EXPECT_EQ(Named("c").position.y, 77);
}

TEST_F(LayoutTest, AnInnerChangeReachesTheOuterLayoutInTheSameFrame) {
    Object& column = Add(R"({pivot: [0.5, 1], Column: {fit: true}, children: [
        {name: tip, use: ui/tooltip, label: Short}, {name: below, size: 100}]})");
    RunFrames(2);
    const float before = Named("tip").Size().y;
    Named("label").Get<Text>()->text = "A text that is a good deal too long for one line of a tooltip";
    // One frame has to carry the change from the text to the tooltip and on to the column.
    RunFrames(1);
    EXPECT_GT(Named("tip").Size().y, before);
    EXPECT_FLOAT_EQ(column.Size().y, Named("tip").Size().y + 100);
    EXPECT_NEAR(Named("below").WorldRect().max.y, -Named("tip").Size().y, 0.01f);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndAlignsAShortRow) {
    Object& grid = Add(R"({size: [320, 0], pivot: [0, 1], Grid: {spacing: 10, fit: true},
        children: [{size: [100, 50], each: [{}, {}, {name: third}, {name: fourth}]}]})");
    // Three cells and two gaps fill 320 exactly, and two lines make 50 + 10 + 50 = 110. The lone
    // fourth cell is centred at 160.
    EXPECT_EQ(grid.Size(), Vec2(320, 110));
    EXPECT_EQ(Named("third").WorldPosition(), Vec2(270, -25));
    EXPECT_EQ(Named("fourth").WorldPosition(), Vec2(160, -85));

    // One unit too narrow for three cells, so the third moves down to the second line.
    grid.size.x = 319;
    RunFrames(1);
    EXPECT_EQ(Named("third").WorldPosition().y, -85);
}

}  // namespace
}  // namespace tusk
