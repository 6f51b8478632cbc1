/*
 * Opens the window and carries data between SDL and a World. Polled events are posted to the
 * world's Input, with places turned from window points into pixels counted from the bottom left,
 * while closing and minimising return to the caller as notices. Showing, capturing and saving
 * share one path, which fills the draw list from the world and hands it to the renderer. The order
 * of the members matters: SDL's video starts before the window and the renderer, and ends after
 * both.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/draw/draw_world.h"
#include "engine/window/sdl_check.h"

namespace tusk {
namespace {

constexpr int kLeastWidth = 640, kLeastHeight = 360;

SDL_Window* OpenWindow(const Window::Options& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Nothing here asks for a depth test, as batches are drawn in order. SDL reads the attribute
    // when it creates the window, so it has to be set before.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         RoundToInt(options.size.x), RoundToInt(options.size.y), flags);
    CheckSdl(window != nullptr, "open a window");
    if (!options.headless) SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    return window;
}

/// OpenGL drivers keep some memory in their globals for good. If they were unloaded with the window, a
/// leak checker would take that memory for lost.
void KeepDriversLoaded() {
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE makes it stay. This
        // therefore has to run after the renderer has brought in its driver.
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// It borrows the bitmap's pixels.
auto AsSurface(Bitmap& bitmap, Uint32 format) {
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, format),
        SDL_FreeSurface);
}

std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Without alpha there is no colour to recover, and the division would be by zero. Otherwise a
    // red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. A channel must not exceed its alpha, or
    // it would spill into the next one.
    if (alpha == 0) return 0;
    const auto channel = [=](int shift) { return (pixel >> shift & 0xff) * 255 / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Window::Video::Video(bool headless) {
    // SDL reads these hints while it starts, so they all come before SDL_InitSubSystem. With a
    // window, SDL's own handlers turn SIGINT and SIGTERM into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    // The override priority wins over a driver named in the environment; the plain hint below
    // gives way to one.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would settle for a window that nobody can see.
    if (!headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "find a display");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Options& options)
    : video(options.headless),
      window(OpenWindow(options), SDL_DestroyWindow),
      renderer(*window, !options.headless, options.keptArtBytes) {
    KeepDriversLoaded();
}

void Window::SetIcon(Picture icon) {
    if (!icon) return;
    Bitmap bitmap = icon.Region().Load();
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Unpremultiplied);
    // SDL expects colours not multiplied by alpha, hence the conversion. It copies the icon, so
    // the surface and bitmap may go afterwards.
    SDL_SetWindowIcon(window.get(), AsSurface(bitmap, SDL_PIXELFORMAT_ARGB8888).get());
}

std::vector<WindowNotice> Window::PumpEvents(World& world) {
    std::vector<WindowNotice> notices;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) notices.push_back(WindowNotice::Closed);
        HandleInput(event, world.Get<Input>());
    }
    // Compares the window's state with the last one seen, so minimising and restoring between two
    // calls gives no notice. A change goes in front of any closing.
    if (minimised != ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0)) {
        minimised = !minimised;
        notices.insert(notices.begin(), minimised ? WindowNotice::Minimised : WindowNotice::Restored);
    }
    world.Get<Display>().size = renderer.Size();
    return notices;
}

void Window::WaitForEvent() const {
    // A signal that another thread takes does not end the wait, so it cannot be endless.
    constexpr int kLongestWaitMs = 250;
    // Passing null leaves the event in the queue for PumpEvents.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void Window::Show(World& world) {
    Draw(world);
    renderer.Present();
}

Bitmap Window::Capture(World& world) {
    Draw(world);
    return renderer.ReadPixels();
}

void Window::SaveShot(World& world, const std::string& pngPath) {
    Bitmap shot = Capture(world);
    // The layout is that of the captured pixels, but the format declares no alpha, so the file is
    // written without it.
    CheckSdl(IMG_SavePNG(AsSurface(shot, SDL_PIXELFORMAT_XRGB8888).get(), pngPath.c_str()) == 0,
             "write " + pngPath);
}

void Window::Draw(World& world) {
    DrawWorld(world, list);
    renderer.Draw(list);
}

/// SDL reports the first finger on a touch screen as the left button of a mouse.
void Window::HandleInput(const SDL_Event& event, Input& input) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Post({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            input.Post({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            input.Post({Kind::Wheel,
                        ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                        {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_TEXTINPUT: input.Post({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            // Of the keys that are held down, only the one that erases is meant to repeat.
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
            // Returns without posting, so the world never sees this key. The test above drops its
            // repeats, which would flip the window back and forth while it is held.
            if (event.key.keysym.sym == SDLK_F11) return ToggleFullscreen();
            // TextField compares with these names, such as "Return", "Escape" and "Backspace".
            input.Post({.kind = Kind::Key, .text = SDL_GetKeyName(event.key.keysym.sym)});
            break;
        default: break;
    }
}

void Window::ToggleFullscreen() {
    // The flag for desktop fullscreen includes this bit, so the test finds either kind.
    const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// From the window's points, which count from its top left.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // In a window of 1280x720 points with 2560x1440 pixels, the point (100, 20) becomes (100, 700)
    // and then (200, 1400).
    return Vec2{x, height - y} * renderer.Size() / Vec2{width, height};
}

}  // namespace tusk
