/*
 * Draws small scenes into a list of quads and checks order, batches, sizes and colours there, with
 * no window or graphics card. Each test builds objects from YAML, fills the list through the
 * fixture and reads back quads or batches. Further tests measure cameras, baked pictures and text
 * layout directly. The order of quads is the order of painting, so it shows what covers what, and
 * the number of batches shows how well a crowd can be drawn together.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_world.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;

class DrawTest : public WorldTest {
protected:
    void Draw() { DrawWorld(world, list); }

    /// The tests tell quads apart by their red.
    std::vector<int> Reds() const {
        std::vector<int> reds;
        for (const Quad& quad : list.Quads()) reds.push_back(quad[0].color[0]);
        return reds;
    }

    // Corners 0 and 2 lie opposite each other, so their difference is the size of an upright quad.
    Vec2 QuadSize(size_t index) const {
        return list.Quads().at(index)[2].position - list.Quads().at(index)[0].position;
    }

    DrawList list;
};

TEST_F(DrawTest, TheFieldIsSortedByOrderThenDepthAndLiesUnderTheCanvases) {
    // The colours number the expected order. Red 3 has no sorting group, so its own height of 7
    // does not place it before red 2. Red 5 likewise stays with its group, and red 6 comes after
    // it by its order. The transparent branch and the image at 500, out of view, must add no
    // quads.
    Build(R"(
children:
  - Canvas:
    children:
      - { size: 9, Canvas: { order: 1 }, Image: { color: "#080000" } }
      - { size: 9, Image: { color: "#070000" } }
  - { Camera: {} }
  - at: [0, -3]
    size: 1
    SortingGroup:
    Image: { color: "#040000" }
    children:
      - { size: 1, SortingGroup: { order: 1 }, Image: { color: "#060000" } }
      - { at: [0, 9], size: 1, Image: { color: "#050000" } }
  - { at: [0, 2], size: 1, SortingGroup: {}, Image: { color: "#020000" } }
  - { at: [0, -9], size: 1, SortingGroup: { order: -1 }, Image: { color: "#010000" } }
  - { at: [0, 7], size: 1, Image: { color: "#030000" } }
  - { size: 1, opacity: 0, children: [{ size: 1, SortingGroup: {}, Image: {} }] }
  - { at: [500, 0], size: 1, Image: {} }
)");
    Draw();
    EXPECT_THAT(Reds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DrawTest, GlowsAndLabelsDoNotPartTheBatchOfACrowd) {
    Build("Camera:");
    for (int i = 0; i < 50; ++i) {
        Build(R"(
Image: field/fx/dot
children: [{ Image: { picture: field/fx/glow, additive: true } }, { Text: "+25" }]
)")
            .position.y = static_cast<float>(i) / 10;
    }
    Draw();
    // The 50 dots and 50 glows make up the first batch and the labels the second, although each
    // label belongs to a different object.
    ASSERT_EQ(list.Batches().size(), 2U);
    EXPECT_EQ(list.Batches()[0].quadCount, 100U);
    // The glow differs from a plain picture in its corner colours, where the alpha is 0. That lets
    // both kinds lie in one batch.
    EXPECT_EQ(list.Quads()[1][0].color, (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
}

// Drawing one card after the other would need three batches for each. Cards that do not touch can
// be drawn layer by layer: grounds, texts, then the small squares.
TEST_F(DrawTest, CardsShareBatchesUnlessTheyOverlap) {
    Object& canvas = Build("Canvas:");
    const auto addCard = [&](float x) {
        Build("{ size: 100, Image: kit/white, Text: Hi, children: [{ size: 50, Image: {} }] }", &canvas)
            .position.x = x;
        Draw();
    };
    for (const float x : {0.f, 200.f, 400.f}) addCard(x);
    ASSERT_EQ(list.Batches().size(), 3U);
    EXPECT_EQ(list.Batches()[2].firstQuad, list.Quads().size() - 3);
    EXPECT_EQ(QuadSize(list.Batches()[2].firstQuad), Vec2(50, 50));
    // At 410 the card overlaps the one at 400 and must cover it whole, so its three layers need
    // batches of their own.
    addCard(410);
    EXPECT_EQ(list.Batches().size(), 6U);
}

TEST_F(DrawTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoomForThem) {
    Object& panel = Build("{ size: [300, 100], Image: kit/white }", &Build("Canvas:"));
    Draw();
    ASSERT_EQ(list.Quads().size(), 9U);
    EXPECT_EQ(QuadSize(0), Vec2(4, 4));
    // The borders are 4 wide, which leaves 300 - 8 by 100 - 8 for the middle.
    EXPECT_EQ(QuadSize(4), Vec2(292, 92));

    panel.size.x = 4;
    Draw();
    // A width of 4 leaves 2 for each side border and none for the middle column, so two columns of
    // three remain.
    ASSERT_EQ(list.Quads().size(), 6U);
    EXPECT_EQ(QuadSize(0), Vec2(2, 4));
}

TEST_F(DrawTest, AFilledImageCoversThatPartOfItsRectangle) {
    Object& canvas = Build("Canvas:");
    for (const std::string from : {"Left", "Top", "Clockwise"}) {
        for (const float amount : {0.f, 0.125f, 0.5f, 0.875f, 1.f}) {
            Object& image =
                Build(fmt::format("{{ size: 100, Image: {{ fillFrom: {}, fillAmount: {} }} }}", from, amount),
                      &canvas);
            Draw();
            float area = 0;
            for (const Quad& quad : list.Quads()) {
                const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
                // Half the cross product of the diagonals is the area of a quad even when it is
                // slanted, as pieces of a clockwise fill may be. A fill of 0.125 should cover
                // 1250.
                area += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
            EXPECT_NEAR(area, amount * 100 * 100, 1) << from << " " << amount;
            // Switched off so that the next round measures its own image alone.
            image.SetActive(false);
        }
    }
}

TEST_F(DrawTest, TheCanvasAlwaysHoldsTheDesignSize) {
    const Object& canvas = Build("Canvas:");
    // The scale is the smaller of the two ratios to 1920 by 1080, so the design fits and the other
    // side grows. A screen of 1260 by 540 gives 0.5 and a canvas of 2520 by 1080.
    for (const auto& [screen, size] :
         {std::pair<Vec2, Vec2>{{1024, 768}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}}) {
        Use<Display>().size = screen;
        RunFrames(1);
        EXPECT_LT(Distance(canvas.Size(), size), 0.01f);
        EXPECT_LT(Distance(ToScreen(canvas) * canvas.LocalRect().max, screen), 0.01f);
    }
}

TEST_F(DrawTest, AShakeMovesOnlyThePictureAndDiesAway) {
    Camera& camera = *Build("Camera:").Get<Camera>();
    const Vec2 resting = camera.ToScreen().origin;
    camera.Shake(3, 1);
    RunFrames(2);
    EXPECT_GT(Distance(camera.ToScreen().origin, resting), 27);
    // The visible rectangle ignores the shake, so whatever relies on it does not jump with the
    // picture.
    EXPECT_EQ(camera.VisibleRect().Centre(), Vec2(0, 0));
    RunSeconds(1);
    // Compared exactly, since a shake that is over must leave no remainder.
    EXPECT_EQ(camera.ToScreen().origin, resting);
}

TEST_F(DrawTest, TheBakeKeepsFiguresVariantsAndFrames) {
    const FigureSheet* warrior = FigureSheet::Find("field/figures/warrior");
    ASSERT_TRUE(warrior);
    const auto head = std::ranges::find(warrior->limbs, "head", &FigureSheet::Limb::name);
    ASSERT_NE(head, warrior->limbs.end());
    EXPECT_EQ(head->parent, "body");
    EXPECT_GT(head->pivot.y, 50);

    const Picture body = Picture::Find("field/figures/warrior/body");
    EXPECT_NE(body.Variant("enemy").Region().Load().pixels, body.Region().Load().pixels);
    // The showcase variant lies on another page but keeps about the same size, so it can take the
    // place of the normal one.
    EXPECT_NE(body.Variant("showcase").Region().page, body.Region().page);
    EXPECT_LT(Distance(body.Variant("showcase").Size(), body.Size()), 4);
    // An unknown variant falls back to the picture itself, while an unknown picture named in
    // content is an error.
    EXPECT_EQ(body.Variant("unknown"), body);
    EXPECT_THROW(Read<Picture>(Data::Parse("kit/unknown", "test.yaml")), ContentError);
}

TEST_F(DrawTest, TextWrapsAtSpacesAndShrinksBeforeItSplitsAWord) {
    // Measured rather than written as a number, so the rooms below hold for whatever font is
    // loaded.
    const float word = LayOutText({"Tower", 40}).bounds.Size().x;
    // A room of 0 sets no limit on that side. In half the width the word shrinks from 40 to 20.
    // With a least size of 40 it cannot shrink and splits in two, and in a room of 1 each letter
    // has its own line. The empty line between two breaks counts as well.
    const struct {
        const char* text;
        Vec2 room;
        float minSize;
        int lines;
        float size;
    } cases[] = {
        {"Tower Tower", {0, 0}, 10, 1, 40},
        {"Tower", {word, 40}, 10, 1, 40},
        {"Tower  Tower\n\nTower", {word + 1, 0}, 10, 4, 40},
        {"Tower Tower", {word + 1, 66}, 10, 2, 30},
        {"Tower", {word / 2, 0}, 10, 1, 20},
        {"Tower", {word * 0.7f, 0}, 40, 2, 40},
        {"Tower", {1, 1}, 30, 5, 30},
    };
    for (const auto& [text, room, minSize, lines, size] : cases) {
        const TextLayout layout = LayOutText({text, 40, minSize, {{}, room}});
        EXPECT_EQ(layout.lineCount, lines) << text << " in " << room.x;
        EXPECT_EQ(layout.size, size) << text << " in " << room.x;
    }
}

TEST_F(DrawTest, TextIsKernedAndColouredByItsMarkup) {
    const auto width = [](const char* text) { return LayOutText({text, 40}).bounds.Size().x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);

    const TextLayout layout = LayOutText({"é<color=#ff0000>×<color=#00ff0080>c</color>d</color>e", 40});
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Glyph& glyph : layout.glyphs) colors.push_back(glyph.color);
    // Closing the inner colour goes back to the outer red, not to none. The letters outside the
    // markup have no colour of their own.
    EXPECT_THAT(colors, ElementsAre(std::nullopt, kRed, Color::FromHex(0x00ff0080), kRed, std::nullopt));
    // Markup with a malformed colour is ordinary text, and so is the closing tag that belongs to
    // it.
    EXPECT_EQ(WithoutMarkup("1 < 2 <color=#12>x</color><color=#"), "1 < 2 <color=#12>x</color><color=#");
}

TEST_F(DrawTest, GlyphsAreReusedByATweenAndSurviveAFullPage) {
    Object& label = Build("Text: ABCDEFGHIJKL", &Build("Canvas:"));
    int framesThatRendered = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        label.scale = Vec2(1 + static_cast<float>(frame) / 100);
        Draw();
        framesThatRendered += !list.glyphs.TakeChanges().coverage.empty();
    }
    // The scale grows from 1.01 to 1.6 over 60 frames, yet new glyphs may be rendered in no more
    // than three of them. The rest must reuse what is there.
    EXPECT_LE(framesThatRendered, 3);

    label.scale = {1, 1};
    // Twelve large sizes in a row ask for more glyphs than fit a page. Each drawing must still
    // give 24 quads, two for each of the 12 letters, so none is lost when room is made.
    for (int size = 200; size < 212; ++size) {
        label.Get<Text>()->size = static_cast<float>(size);
        Draw();
        EXPECT_EQ(list.Quads().size(), 24U);
    }
}

}  // namespace
}  // namespace tusk
