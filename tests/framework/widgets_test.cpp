/*
 * Exercises widgets much as a player would: the tests add objects from text, tap or press them,
 * run frames where a layout needs them, and compare positions, sizes, colours or pictures. Add
 * hands back the new object or its component, while Named finds others by name, so the names in
 * the text and in the code must agree. The expected sizes follow by arithmetic from the numbers in
 * the text.
 */
#include "engine/core/input.h"
#include "framework/screen_test.h"
#include "framework/widgets/buttons.h"
#include "framework/widgets/flexible_grid_layout.h"
#include "framework/widgets/images.h"
#include "framework/widgets/sizers.h"
#include "framework/widgets/toggles.h"

namespace tusk::framework {
namespace {

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, AButtonShrinksAboutItsPivotAndClicksWithItsSound) {
    auto& button = Add<JustButton>(R"({ size: [200, 100], Image: , PlaySoundOnClick: sfx/reward,
                                        JustButton: { mPivotForFX: BotLeft, mRelatedObjects: [related] },
                                        children: [{ name: related, size: 40 }] })");
    const Object& related = Named("related");
    RunFrames(1);
    EXPECT_THAT(button.GetObject().WorldRect().max, IsAbout(100, 50));

    PressAt(ScreenCentre(button.GetObject()));
    // The pivot is the bottom left corner, so that corner stays put while the rest shrinks: -100 +
    // 200 * 0.95 = 90 and -50 + 100 * 0.95 = 45.
    EXPECT_THAT(button.GetObject().WorldRect().min, IsAbout(-100, -50));
    EXPECT_THAT(button.GetObject().WorldRect().max, IsAbout(90, 45));
    EXPECT_EQ(related.scale, Vec2(0.95f));
    ReleasePointer();
    EXPECT_EQ(related.scale, Vec2(1));
    EXPECT_EQ(Use<Mixer>().TimesPlayed("sfx/reward"), 1);
}

TEST_F(WidgetsTest, AnInactiveButtonIsGreyAndOnlyExplainsItself) {
    // Lies under the second button and is larger, so a tap that the upper one let through would be
    // heard as "behind".
    auto& behind = Add<Button>("{ size: 400, Button: }");
    auto& button = Add<SimpleTMPButton>(R"({ size: 200, Image: , children: [{ Text: Buy }],
                                    SimpleTMPButton: { mFontColorSwap: true, mFontColorInactive: "#ff0000" } })");
    std::string heard;
    behind.onClick.Connect(&behind, [&] { heard += "behind "; });
    button.onClick.Connect(&button, [&] { heard += "click "; });
    button.SetUpEvent(&button, [&] { heard += "replaced "; });
    // A second SetUpEvent takes the place of the first, while the handler joined by Connect stays.
    button.SetUpEvent(&button, [&] { heard += "event "; });
    const auto tap = [&] {
        Tap(button.GetObject());
        return std::exchange(heard, {});
    };

    button.SetEnable(false);
    EXPECT_EQ(button.imgMaterial(), JustButton::GetGreyMat());
    EXPECT_EQ(button.labelTMP()->color, kRed);
    // The disabled button swallows the tap: neither its own handlers nor the button behind it hear
    // anything.
    EXPECT_EQ(tap(), "");
    button.SetInactiveStateAction([&] { heard += "locked "; });
    // Once an inactive action is set, it runs first and the SetUpEvent handler follows. The
    // connected click handler still stays silent.
    EXPECT_EQ(tap(), "locked event ");
    button.SetEnable(true);
    EXPECT_EQ(tap(), "click event ");
    EXPECT_FALSE(button.img().grey);
}

TEST_F(WidgetsTest, AButtonWithTwoPicturesSwapsThemInsteadOfGreying) {
    auto& button =
        Add<PriceTMPButton>(R"({ size: 200, Image: , children: [{ Text: Buy }, { name: cost, Text: "5" }],
        PriceTMPButton: { mLabelTMPCost: cost, mImgSwapEnabled: true, mImgActive: kit/control/track-on,
                          mImgInactive: icons/ui/coin } })");
    button.SetEnable(false);
    EXPECT_EQ(button.img().picture, Picture::Find("icons/ui/coin"));
    EXPECT_FALSE(button.img().grey);
    button.SetEnable(true);
    EXPECT_EQ(button.img().picture, Picture::Find("kit/control/track-on"));
    // The label is found without being named in the text, and it must not be the cost, which is
    // named.
    EXPECT_EQ(button.labelTMP()->text + button.labelTMPCost()->text, "Buy5");
}

TEST_F(WidgetsTest, TabsRestyleThemselvesMoveTheHighlightAndCanBeLocked) {
    Add(R"(
name: tabs
CustomToggleGroup: { dynamicBackground: highlight }
children:
  - { name: highlight }
  - { name: page }
  - { name: one, size: 100, CustomToggleTab: { group: tabs, isOn: true, contentsInActive: [page] } }
  - name: two
    at: [200, 0]
    Text: Two
    CustomToggleTab: { group: tabs, isLocked: true, txtLabel: ., enableFontSizeSwitch: true, fontSizeActive: 50,
                       enableSizeSwitch: true, sizeActive: 150, sizeDeactive: 100 })");
    auto& two = Named<CustomToggleTab>("two");
    int refusals = 0;
    two.OnClickOnLock.Connect(&two, [&] { ++refusals; });
    Tap(two.GetObject());
    EXPECT_FALSE(two.IsOn());

    two.isLocked = false;
    Tap(two.GetObject());
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Named("page").IsActive());
    EXPECT_EQ(two.txtLabel->size, 50);
    // The highlight takes the place of the tab and its active size of 150, not the 100 it has when
    // off.
    EXPECT_EQ(Named("highlight").WorldRect(), Rect::Around({200, 0}, {150, 150}));
}

TEST_F(WidgetsTest, ASwitchMovesAndColoursItsKnob) {
    const Object& toggle = Add(R"({ size: 200, children: [{ name: dot, Image: }], CustomToggleSlider: {
        toggleTransform: dot, onPosition: [40, 0], offPosition: [-40, 0], enableOnOffColor: true, onColor: "#00ff00" } })");
    EXPECT_EQ(Named("dot").position.x, -40);
    Tap(toggle);
    EXPECT_EQ(Named("dot").position.x, 40);
    EXPECT_EQ(Named<Image>("dot").color, kGreen);
}

TEST_F(WidgetsTest, APictureKeepsItsFirstWidthAndABarClamps) {
    auto& picture =
        Add<ImageWithText>(R"({ name: back, size: 100, Image: , children: [{ name: fill, Image: }],
                                            ImageWithText: { mAutoReize: true, mAutoReizeType: FixedWith } })");
    picture.SetSprite(Picture::Find("kit/control/track-on"));
    // FixedWith keeps the width at 100 and lets the height follow the picture: 50 for one twice as
    // wide as high, 100 for a square one.
    EXPECT_THAT(Named("back").size, IsAbout(100, 50));
    picture.ChangeSprite(Picture::Find("icons/ui/coin"));
    EXPECT_THAT(Named("back").size, IsAbout(100, 100));

    CustomProgressBar bar;
    bar.sprProgressBar = picture.image();
    bar.SetFillAmount(1.7f);
    EXPECT_EQ(bar.fillAmount(), 1);
    bar.SetFillAmount(-0.2f);
    EXPECT_EQ(Named("fill").scale, Vec2(0, 1));
}

TEST_F(WidgetsTest, AContainerFitsAndCentresItsChildren) {
    auto& filter = Add<ContentRectSizeFilter>(
        R"({ name: box, ContentRectSizeFilter: { m_Content: ., m_ContentSizeBonus: 20 },
        children: [{ name: near, size: 100 }, { at: [300, 100], size: 100 }] })");
    filter.RepositionChildren();
    // The children span -50 to 350 by -50 to 150, which is 400 by 200, and the bonus adds 20 to
    // each side length. Their middle, (150, 50), moves to the origin, which takes "near" to (-150,
    // -50).
    EXPECT_THAT(Named("box").size, IsAbout(420, 220));
    EXPECT_THAT(Named("near").position, IsAbout(-150, -50));
    filter.MoveContentToChild(0);
    EXPECT_THAT(Named("near").WorldPosition(), IsAbout(0, 0));

    const LogCapture log;
    // Valid indices are 0 and 1, so these are the nearest wrong ones on either side.
    for (const int index : {-1, 2}) filter.MoveContentToChild(index);
    EXPECT_THAT(log.errors, testing::ElementsAre("Index is invalid", "Index is invalid"));
}

TEST_F(WidgetsTest, CellsAndCamerasAreSizedToTheirRoom) {
    // The width of 300 comes down to 200, which is 40 percent of the 500 there is, and the height
    // is left alone. No frame runs before the cell is read, so the scaler must have worked by the
    // time Add returns.
    EXPECT_THAT(Add<Grid>(R"({ size: 500, Grid: { cell: 300 },
        UIGridScaler: { autoScaleWidth: true, cellMinWidth: 20, cellMaxWidth: 40 } })")
                    .cell,
                IsAbout(200, 300));

    Grid& grid = Add<Grid>(R"({ size: 340, Grid: { columns: 3, spacing: 10, padding: 10 },
                                AdjustGridLayoutCellSize: { ratioMode: Fixed, cellRatio: 2 } })");
    RunFrames(1);
    // Padding on both sides and two gaps leave 300 of the 340 for three columns, so 100 each, and
    // the ratio of 2 makes the height 200. At 640 there are 600 left, hence 200 by 400.
    EXPECT_THAT(grid.cell, IsAbout(100, 200));
    grid.GetObject().size.x = 640;
    RunFrames(1);
    // There is nothing to divide the width by now, so the cell must keep its last size.
    grid.columns = 0;
    RunFrames(1);
    EXPECT_THAT(grid.cell, IsAbout(200, 400));

    // In portrait the width stays 10.8 units: 24 * 1080 / 2400 and 19.2 * 1080 / 1920. The
    // landscape screen would need a height of only 6.075 for that width, but keeps 19.2.
    for (const auto& [size, height] :
         {std::pair(Vec2{1080, 2400}, 24.f), {{1080, 1920}, 19.2f}, {{1920, 1080}, 19.2f}}) {
        Use<Display>().size = size;
        EXPECT_NEAR(Build("{ Camera: , ResolutionFixer: }").Get<Camera>()->height, height, 1e-3);
    }
}

TEST_F(WidgetsTest, AFlexibleGridCountsAndPlacesItsCells) {
    struct Case {
        std::string fields;
        int children, rows, columns;
        Vec2 lastTopLeft;  ///< Right and down from the grid's.
    };
    // Five cells in a Uniform grid make three columns and two rows of 640 by 300 in a room of 1920
    // by 600, so the last one, second in its row, is at (640, 300). A lone last item is nudged
    // over by half a cell, 50. A fixed count of 0 is taken as 1, and in a FixedBoth grid of one by
    // one the second cell lands below the first.
    const Case cases[] = {
        {"fitType: Uniform", 5, 2, 3, {640, 300}},
        {"fitType: Height", 5, 3, 2, {0, 400}},
        {"fitType: FixedColumns, columns: 3, cellSize: 100, NudgeLastItemsOver: true", 7, 3, 3, {50, 200}},
        {"fitType: FixedRows, rows: 2, cellSize: 100, spacing: 10, padding: 5", 3, 2, 2, {5, 115}},
        {"fitType: FixedBoth, cellSize: 100", 2, 1, 1, {0, 100}},
        {"fitType: FixedRows, rows: 3, cellSize: 100, alignment: Vertical", 5, 3, 2, {100, 100}},
        {"fitType: FixedColumns, columns: 3, cellSize: 100, childAlignment: MiddleCenter",
         5,
         2,
         3,
         {-50, 100}},
        {"fitType: FixedColumns, columns: 3, cellSize: 100, childAlignment: LowerRight", 5, 2, 3, {-200, 0}},
        {"fitType: Uniform, cellSize: 50, padding: [2000, 0, 0, 0]", 2, 1, 2, {2050, 0}},
        {"fitType: FixedRows, rows: 0, cellSize: 100", 3, 1, 3, {200, 0}},
        {"fitType: FixedColumns, columns: 0, cellSize: 100", 2, 2, 1, {0, 100}},
        {"fitType: Uniform", 0, 0, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        auto& grid = Add<FlexibleGridLayout>("{ anchor: stretch-x, size: [0, 600], FlexibleGridLayout: {" +
                                             each.fields + "} }");
        for (int i = 0; i < each.children; ++i) grid.GetObject().AddChild("cell").size = {1, 1};
        RunFrames(3);
        EXPECT_EQ(std::pair(grid.rows, grid.columns), std::pair(each.rows, each.columns));
        // An empty grid has no last child to measure.
        if (each.children == 0) continue;
        const Rect whole = grid.GetObject().WorldRect(),
                   last = grid.GetObject().Children().back()->WorldRect();
        // World y points up, so the distance down is taken between the upper edges.
        EXPECT_THAT(Vec2(last.min.x - whole.min.x, whole.max.y - last.max.y),
                    IsAbout(each.lastTopLeft.x, each.lastTopLeft.y));
    }
}

TEST_F(WidgetsTest, ARectangleHalfOffScreenIsBothVisibleAndNot) {
    const Camera& camera = *Build("Camera:").Get<Camera>();
    const Object& rect = Add("{ at: [960, 0], size: 100 }");
    // The rectangle spans 910 to 1010 across the right edge of the view, so its two left corners
    // are inside. Visible asks for at least one corner and not visible for at least one missing,
    // which is why both hold.
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(rect, camera), 2);
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(rect, camera) &&
                RendererExtensions::IsNotVisibleFrom(rect, camera));
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(Build("{ at: [0, 30], size: 2 }"), camera));
}

}  // namespace
}  // namespace tusk::framework
