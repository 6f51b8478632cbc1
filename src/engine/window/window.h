/// Where the game is seen and played: a resizable window, or a surface without a display for the tools
/// that take pictures. The program owns one, which may serve many worlds; the Content must outlive it.
#pragma once

#include "engine/window/renderer.h"

union SDL_Event;

namespace tusk {

class Input;
class World;

/// SIGINT and SIGTERM count as closing.
enum class WindowNotice { Minimised, Restored, Closed };

class Window {
public:
    struct Options {
        std::string title{};
        Vec2 size{1280, 720};
        bool fullscreen = false;
        bool headless = false;
        size_t keptArtBytes = Renderer::kKeptArtBytes;
    };

    /// Throws when there is no display, or no OpenGL.
    explicit Window(const Options& options);

    void SetIcon(Picture icon);

    /// Hands what the player did to the world's Input, and the window's size to its Display. Call it
    /// before the first frame too. F11 is dealt with here.
    std::vector<WindowNotice> PumpEvents(World& world);

    bool IsMinimised() const { return minimised; }

    /// Sleeps until there may be something to pump.
    void WaitForEvent() const;

    /// Draws the world and shows it. That waits for the display where the driver can, but not everywhere.
    void Show(World& world);

    /// These draw the world without showing it. A file that cannot be written throws.
    Bitmap Capture(World& world);
    void SaveShot(World& world, const std::string& pngPath);

    /// What the textures of pictures hold now.
    size_t ArtBytes() const { return renderer.ArtBytes(); }

private:
    /// SDL's video system, for as long as the window lives.
    struct Video {
        explicit Video(bool headless);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Draw(World& world);
    void HandleInput(const SDL_Event& event, Input& input);
    void ToggleFullscreen();
    Vec2 ToScreen(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    Renderer renderer;
    DrawList list;
    bool minimised = false;
};

}  // namespace tusk
