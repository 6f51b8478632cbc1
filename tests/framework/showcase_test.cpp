/*
 * Draws whole scenes in a headless window and judges the pixels that come out. One test compares
 * the colours at chosen points with values worked out by hand. The other drives a prepared scene
 * of widgets by pointer, saves two pictures and checks one face for grey. Both read pixels through
 * the fixture's ColorAt.
 */
#include <filesystem>

#include "engine/content/content.h"
#include "engine/draw/texture_camera.h"
#include "engine/window/window.h"
#include "framework/messages/messages_manager.h"
#include "framework/screen_test.h"
#include "framework/scrolling/optimized_scroll_view.h"
#include "framework/widgets/buttons.h"

namespace tusk::framework {
namespace {

class ShowcaseTest : public ScreenTest {
protected:
    ShowcaseTest() { window.PumpEvents(world); }

    /// The colour at a point of the canvas.
    static unsigned ColorAt(const Bitmap& shot, Vec2 point) {
        // The product counts y upwards while the rows of the bitmap run down, hence height minus
        // y. A y of 0 would name the row past the last one, and at() throws.
        const Vec2 pixel = Canvas::ToScreen() * point;
        return shot.pixels.at((shot.height - RoundToInt(pixel.y)) * shot.width + RoundToInt(pixel.x)) &
               0xffffff;
    }

    Window window{{.size = {1280, 720}, .headless = true}};
};

TEST_F(ShowcaseTest, ACutoutShowsOutsideItsMaskAndACameraImageShowsOnlyItsLayers) {
    Build(R"(Camera: { background: "#0000ff" })");
    // The mask covers -50 to 50 and its child -150 to 150, so green is due at 100 and the
    // background at 0 and 200.
    Add(R"({ size: 100, Mask: , children: [{ size: 300, CutoutMaskUI: { color: "#00ff00" } }] })");
    Build(R"({ at: [102, 2], size: 4, Image: { color: "#ff0000" } })");
    // Fills the upper left quarter of the texture camera's view, yet (450, 50) must stay blue
    // because this layer is not drawn.
    Build(R"({ at: [98, 2], size: 4, layer: Enemy, Image: })");
    Add("{ at: [500, 0], size: 200 }").Add<CameraImage>().camera =
        Build("{ at: [100, 0], TextureCamera: 8 }").Get<TextureCamera>();

    const Bitmap shot = window.Capture(world);
    const std::pair<Vec2, unsigned> expected[] = {
        {{0, 0}, 0x0000ff},    {{100, 0}, 0x00ff00},   {{0, -100}, 0x00ff00}, {{200, 0}, 0x0000ff},
        {{550, 50}, 0xff0000}, {{550, -50}, 0x0000ff}, {{450, 50}, 0x0000ff}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(ColorAt(shot, point), color) << point.x << ", " << point.y;
}

/// Leaves shots/framework-*.png in the build folder, to be looked at.
TEST_F(ShowcaseTest, EveryWidgetIsUsedAndDrawn) {
    BuildScene(world.content.Document("../tests/framework/showcase"));
    world.Roots().back()->SetParent(&screen);
    std::filesystem::create_directory("shots");
    auto& messages = Named<MessagesManager>("messages");
    Named<JustButton>("locked").SetEnable(false);
    Named<OptimizedVerticalScrollView>("grid").Init(300);
    MessagesManager::Notification hint(1);
    hint.target = Named("chest");
    hint.alignment = PointerAlignment::Right;
    hint.message = "Open me!";
    hint.size = {240, 100};
    messages.ShowNotificationBoard(hint);
    RunSeconds(0.5f);
    // The pointer stays down until after the shot, so the picture catches the drag under way.
    DragFrom(Named("gem"), {160, -320});
    window.SaveShot(world, "shots/framework-before.png");
    ReleasePointer();

    Tap(Named("switch"));
    Tap(Named("second"));
    DragFrom(Named("scrollbar/handle"), {0, -150});
    ReleasePointer();
    DragFrom(Named("joystick"), {200, 100});
    messages.ShowToastMessage("Saved", 5);
    messages.ShowWarningBubble(&Named("coins"), {"Not enough coins", {380, 110}, false, -64});
    RunSeconds(0.5f);
    window.SaveShot(world, "shots/framework-after.png");

    const unsigned lockedFace = ColorAt(window.Capture(world), {-870, 310});
    // Repeating the low byte, as in 0x80 to 0x808080, gives the same colour only when red, green
    // and blue are equal.
    EXPECT_EQ(lockedFace, (lockedFace & 0xff) * 0x010101);
}

}  // namespace
}  // namespace tusk::framework
