/*
 * Times frames with a steady clock. Begin precedes a frame's work and Shown follows it; Shown adds
 * up the gaps and logs them once a period is full.
 */
#include "app/frame_report.h"

#include "engine/core/log.h"

namespace tusk {
namespace {

long long Milliseconds(FrameReport::Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace

void FrameReport::Shown(std::string_view screen) {
    const Clock::time_point now = Clock::now();
    // The first frame only opens the period, so what is counted afterwards is gaps: 300 in 5
    // seconds give 60.0 a second.
    if (screenShown.empty()) {
        LogInfo("frames: the first was shown {} ms after launch", Milliseconds(now - launched));
        periodStart = now;
    } else {
        // The tap that asked for a new screen may have waited up to one frame before this one began.
        if (screen != screenShown)
            LogInfo("frames: {} was shown in {} ms", screen, Milliseconds(now - begun));
        longestGap = std::max(longestGap, now - lastShown);
        ++framesInPeriod;
    }
    screenShown = screen;
    lastShown = now;
    if (now - periodStart < kPeriod) return;
    const double seconds = std::chrono::duration<double>(now - periodStart).count();
    LogInfo("frames: {:.1f} a second, the longest gap {} ms", framesInPeriod / seconds,
            Milliseconds(longestGap));
    Resume();
}

void FrameReport::Resume() {
    // Moving lastShown as well keeps the time away out of the next gap.
    periodStart = lastShown = Clock::now();
    longestGap = {};
    framesInPeriod = 0;
}

}  // namespace tusk
