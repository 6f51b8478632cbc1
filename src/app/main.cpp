/// The game in a window.
#include <malloc.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "app/frame_report.h"
#include "engine/audio/openal_output.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "engine/core/log.h"
#include "engine/window/window.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

/// Keeps the fixed frames in step with the clock on the wall, whatever the display does.
class Pacer {
public:
    /// Sleeps until a frame is due, and says how many are. A slow machine catches up a little, and
    /// lets the rest go.
    int WaitForFrames() {
        // A frame that is nearly due counts, or the beat of a 60 Hz display would alternate 0 and 2.
        std::this_thread::sleep_until(nextFrame - kSlack);
        const auto now = WallClock::now();
        const auto due = 1 + (now + kSlack - nextFrame) / kFrame;
        nextFrame = due > kMostFrames ? now + kFrame : nextFrame + due * kFrame;
        return static_cast<int>(std::min<std::int64_t>(due, kMostFrames));
    }

private:
    using WallClock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
    static constexpr std::chrono::milliseconds kSlack{2};
    static constexpr int kMostFrames = 4;

    WallClock::time_point nextFrame = WallClock::now();
};

/// Passes on what happened to the window. False once it has been closed.
bool HearWindow(Window& window, World& world) {
    for (const WindowNotice notice : window.PumpEvents(world)) {
        if (notice == WindowNotice::Closed) return false;
        world.NotifyPause(notice == WindowNotice::Minimised);
    }
    return true;
}

int Play(AppSettings settings, bool fullscreen, FrameReport& report) {
    // A texture, a page being unpacked or a decoded tune goes back to the system as soon as it is freed.
    // Left to itself, the C library would keep such blocks in its heap once one had been freed.
    constexpr int kBlocksOfTheirOwn = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kBlocksOfTheirOwn);
    if (settings.saveFolder.empty()) settings.saveFolder = DefaultSaveFolder();
    if (settings.dev) SetLogLevel(LogLevel::Info);
    const std::unique_ptr<Content> content = OpenShippedContent();
    // A screen that is missing is better found now than as a black window later.
    for (const std::string& screen : content->GetProject().screens) content->Document(ScenePath(screen));
    const auto save = std::make_shared<Preferences>(settings.saveFolder);
    Window window({.title = "Tusk & Tower", .size = settings.size, .fullscreen = fullscreen});
    App app(*content, save, settings);
    window.SetIcon(Read<Picture>(content->Document("project")["icon"]));
    if (auto speakers = OpenAlOutput::Open()) app.world.Provide<AudioOutput>(std::move(speakers));

    for (Pacer pacer; HearWindow(window, app.world);) {
        if (window.IsMinimised()) {
            window.WaitForEvent();
            report.Resume();
            continue;
        }
        const int frames = pacer.WaitForFrames();
        report.Begin();
        for (int frame = 0; frame < frames; ++frame) app.world.Step();
        window.Show(app.world);
        report.Shown(app.world.ScreenName());
    }
    app.Quit();
    return save->IsSaved() ? 0 : 1;
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    using namespace tusk;
    FrameReport report(FrameReport::Clock::now());
    AppSettings settings{.saveFolder = "", .size = {1280, 720}, .seed = std::random_device()()};
    bool fullscreen = false;
    return CommandLine("Tusk & Tower: train an army, mine crystals and bring down the enemy's tower.")
        .Option("--save-dir", settings.saveFolder,
                "Where progress is kept; without it, the user's data folder")
        .ScreenSize(settings.size)
        .Flag("--fullscreen", fullscreen, "Fill the screen; F11 switches")
        .Flag("--dev", settings.dev, "Turn on the development keys, the level field and the full log")
        .Run(argc, argv, [&] { return Play(settings, fullscreen, report); });
}
