/// Frames a second, counted over windows of one second of game time.
#pragma once

#include "foundation/wait_util.h"

namespace tusk::framework {

/// Its owner steps it once a frame.
class FPSCounter final : public IUpdate {
public:
    void Update(float deltaTime) override;

    int fps = 0;
    bool updated = false;  ///< The last step ended a window.
    int id = 0;            ///< For its owner to use.

private:
    float mTimeEslap = 0;
    int mCountFrame = 0;
};

/// Watches the frame rate for a while. A screen has one, which is made on demand.
class Benchmark final : public Component {
public:
    using Callback = std::function<void(int fps, int minFps, int maxFps)>;

    static Benchmark& Instance();

    /// The window that is open, and the delay that has been waited, carry over from an earlier run.
    void StartBenchmark(float duration, Callback onFinishedBenchmark, float delayStart = 0);

    int fps = 0, minFps = 0, maxFps = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    FPSCounter counter;
    Callback mOnFinishedBenchmark;
    float mDelayStart = 0;
    float mDelayWait = 0;
    float mBenchmarkDuration = 0;
};

}  // namespace tusk::framework
