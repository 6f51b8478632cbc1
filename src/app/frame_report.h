/// What the window's frames cost, for tuning the game on a slow machine. With --dev the log tells how
/// long the first frame took from launch, how long each change of screen held up the picture, and
/// every few seconds how many frames were shown and the longest gap between two of them.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tusk {

class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameReport(Clock::time_point launched) : launched(launched) {}

    /// As a frame's work begins, after any wait for it.
    void Begin() { begun = Clock::now(); }

    /// Once the frame is on the screen, with the name of the screen that it showed.
    void Shown(std::string_view screen);

    /// After a time away, such as a minimised window, which is no gap between frames.
    void Resume();

private:
    static constexpr std::chrono::seconds kPeriod{5};

    Clock::time_point launched, begun{}, lastShown{}, periodStart{};
    Clock::duration longestGap{};
    int framesInPeriod = 0;
    std::string screenShown;
};

}  // namespace tusk
