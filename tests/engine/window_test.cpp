/*
 * Renders small worlds in a headless window and examines the captured pixels, the bytes held in
 * textures and the events passed on. The canvas is ten times the window's size, so a place at 300
 * is found 30 pixels from the middle. The texture tests rely on the order of their captures, since
 * what is kept depends on which pages were drawn before.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/draw/painter.h"
#include "support/world_test.h"

namespace tusk {
namespace {

class Disabled final : public Component {
    void Restyle(Painter& painter) const override { painter.grey = true; }
};

class TopHalfOnly final : public Component {
    // Zero is the middle of the object, so this keeps what lies above it.
    void Restyle(Painter& painter) const override { painter.ClipTo({{-999, 0}, {999, 999}}); }
};

class WindowTest : public WorldTest {
protected:
    // The window is a member and so exists before this body runs. Taking the waiting events now
    // leaves a test with just those it pushes.
    WindowTest() { window.PumpEvents(world); }

    /// A tenth of the canvas.
    Window window{{.size = {192, 108}, .headless = true}};
};

TEST_F(WindowTest, PixelsAreBlendedAddedGreyedAndClipped) {
    Build(R"(Camera: { background: "#000080" })");
    Object& canvas = Build("Canvas:");
    Build(R"({ at: [-600, 0], size: 200, Image: { picture: kit/white, color: "#ff000080" } })", &canvas);
    Build(R"({ at: [-300, 0], size: 200, Image: { picture: kit/white, color: "#ff0000", additive: true } })",
          &canvas);
    Build("{ size: 200, Image: kit/button/green }", &canvas).Add<Disabled>();
    Build("{ at: [300, 0], size: 200, Image: {} }", &canvas).Add<TopHalfOnly>();

    const Bitmap shot = window.Capture(world);
    // Counts from the middle of the shot with y upwards, while rows are stored from the top. The
    // mask drops the byte above the colour.
    const auto at = [&shot](int x, int y) {
        return shot.pixels.at((54 - y) * shot.width + 96 + x) & 0xffffff;
    };
    // An alpha of 0x80 is about half: red 255 becomes 0x80, and the blue 0x80 behind it 0x40.
    EXPECT_EQ(at(-60, 0), 0x800040U);
    // Adding leaves the background's blue whole.
    EXPECT_EQ(at(-30, 0), 0xff0080U);
    // Grey means three equal channels, so the lowest byte repeated must give the pixel.
    EXPECT_EQ(at(0, 0), (at(0, 0) & 0xff) * 0x010101);
    EXPECT_EQ(at(30, 5), 0xffffffU);
    EXPECT_EQ(at(30, -5), 0x000080U);
    EXPECT_THROW(window.SaveShot(world, TempFolder().path + "/missing/shot.png"), std::runtime_error);
}

/// A disabled look is greyed from a texture of the picture's own part of its page, at each size that
/// the page is reduced to.
TEST_F(WindowTest, ADisabledPictureIsItsOwnPixelsGreyedAtEverySize) {
    Build(R"(Camera: { background: "#000000" })");
    Object& canvas = Build("Canvas:");
    for (const int size : {150, 400, 1000}) {
        SCOPED_TRACE(size);
        Object& button = Build("{ size: " + std::to_string(size) + ", Image: kit/button/green }", &canvas);
        const Bitmap shown = window.Capture(world);
        button.Add<Disabled>();
        const Bitmap greyed = window.Capture(world);
        // Hides this button, so that the next size is captured alone.
        button.SetActive(false);

        int coloured = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) {
            const auto channel = [](std::uint32_t pixel, int shift) {
                return static_cast<float>(pixel >> shift & 0xff);
            };
            const std::uint32_t pixel = shown.pixels[i];
            // Black outside the button greys to black, so the whole shot can be compared. The
            // tolerance of 2 allows for rounding.
            const Color expected = Greyed({channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)});
            coloured += channel(pixel, 16) != channel(pixel, 8);
            for (const int shift : {0, 8, 16})
                ASSERT_NEAR(channel(greyed.pixels[i], shift), expected.r, 2) << i;
        }
        // Guards against an empty or colourless picture, which would pass the loop trivially. At
        // 150 the button covers about 15 * 15 = 225 pixels, of which over 150 must differ in red
        // and green.
        EXPECT_GT(coloured, size);
    }
}

/// Three pictures from three pages, each drawn so small that it takes its page reduced twice (0.8, 0.9
/// and 1.3 MB), in a window that keeps 2.5 MiB of pictures: room for any two pages but not all three.
class KeptTexturesTest : public WorldTest {
protected:
    // 5 * 2^19 is 2,621,440 bytes, or 2.5 MiB.
    static constexpr size_t kBudget = size_t{5} << 19;

    KeptTexturesTest() {
        window.PumpEvents(world);
        Build(R"(Camera: { background: "#000000" })");
        Object& canvas = Build("Canvas:");
        for (const auto& [x, picture] :
             {std::pair{-600, "kit/button/green"}, {0, "icons/aura/warrior"}, {600, "home-day/cloud"}}) {
            pictures.push_back(
                &Build(fmt::format("{{ at: [{}, 0], size: 160, Image: {} }}", x, picture), &canvas));
        }
    }

    // Switches on the pictures with these indices and the others off, then draws one frame. That
    // frame also makes their pages the latest used.
    Bitmap Show(std::initializer_list<int> shown) {
        for (int i = 0; i < std::ssize(pictures); ++i)
            pictures[i]->SetActive(std::ranges::count(shown, i) > 0);
        return window.Capture(world);
    }

    Window window{{.size = {192, 108}, .headless = true, .keptArtBytes = kBudget}};
    std::vector<Object*> pictures;
};

TEST_F(KeptTexturesTest, PagesStayWithinTheBudgetAndTheOneUnusedLongestGoesFirst) {
    const Bitmap first = Show({0});
    const size_t one = window.ArtBytes();
    Show({1});
    EXPECT_GT(window.ArtBytes(), one) << "the first page is kept while there is room";
    // All three would come to about 3.0 MB, so one must go, and the first was drawn longest ago.
    Show({2});
    const size_t withThird = window.ArtBytes();
    EXPECT_LE(withThird, kBudget) << "a page made room for the third";
    // Were the second page the one freed, making it again would change the total.
    Show({1});
    EXPECT_EQ(window.ArtBytes(), withThird) << "the second page stayed, as the first was older";
    EXPECT_EQ(Show({0}).pixels, first.pixels) << "a page made again draws as it did";
    EXPECT_LE(window.ArtBytes(), kBudget);
}

TEST_F(KeptTexturesTest, NothingThatTheFrameUsesIsFreedEvenOverTheBudget) {
    std::vector<Bitmap> alone;
    for (const int picture : {0, 1, 2}) alone.push_back(Show({picture}));
    const Bitmap all = Show({0, 1, 2});
    // Each page is needed by this one frame, so the budget gives way.
    EXPECT_GT(window.ArtBytes(), kBudget);
    // The pictures lie apart on black, so each pixel of all three is that of one picture or black.
    for (size_t i = 0; i < all.pixels.size(); ++i)
        ASSERT_EQ(all.pixels[i], alone[0].pixels[i] | alone[1].pixels[i] | alone[2].pixels[i]) << i;
}

TEST_F(KeptTexturesTest, APageIsPreparedOnlyWithinTheBudget) {
    Build("PrepareArt: { pictures: [kit/button/green] }");
    // With no picture shown, any bytes could come only from the preparing.
    Show({});
    EXPECT_EQ(window.ArtBytes(), 0U) << "the kit's page is larger than the budget";
}

/// What is on the field is always drawn at full size.
TEST_F(WindowTest, APreparedPageIsMadeBeforeItIsDrawn) {
    Build(R"(Camera: { background: "#000000" })");
    // Both pictures are on one page, which must be made once and not for each name.
    Build("PrepareArt: { pictures: [kit/white, kit/button/green] }");
    window.Capture(world);
    const size_t page = window.ArtBytes();
    EXPECT_GT(page, size_t{10} << 20) << "the whole page, once";
    // Built without a canvas, so it is on the field. A texture of another size would add to the
    // bytes.
    Build("{ size: 400, Image: kit/white }");
    window.Capture(world);
    EXPECT_EQ(window.ArtBytes(), page) << "the field takes the prepared texture";
}

TEST_F(WindowTest, ClicksCountFromTheBottomLeftAndClosingIsReported) {
    SDL_Event event{};
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = 10;
    event.button.y = 8;
    SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so the same one can be reused. Its type shares its place in
    // the union with the button's.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);

    EXPECT_THAT(window.PumpEvents(world), testing::ElementsAre(WindowNotice::Closed));
    // The click reaches Input with the next frame, while closing is returned at once.
    RunFrames(1);
    EXPECT_TRUE(Use<Input>().WasPointerPressed());
    // SDL counts y from the top: 108 - 8 = 100.
    EXPECT_EQ(Use<Input>().PointerPosition(), Vec2(10, 100));
}

}  // namespace
}  // namespace tusk
