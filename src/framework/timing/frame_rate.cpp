/*
 * Counts frames over windows of about a second and, for a benchmark, keeps the lowest and highest
 * rate. StartBenchmark enables the component, OnFrame waits out the delay and feeds the counter,
 * and the end of the run disables it and reports.
 */
#include "framework/timing/frame_rate.h"

#include "engine/content/registry.h"
#include "framework/common/scene_instance.h"

namespace tusk::framework {
namespace {

/// Above any rate that a window will measure.
constexpr int kUnreachedFps = 1000;

}  // namespace

void FPSCounter::Update(float deltaTime) {
    mTimeEslap += deltaTime;
    ++mCountFrame;
    updated = mTimeEslap >= 1 - Clock::kTolerance;
    if (!updated) return;
    // Dividing by the time that really passed keeps a long window honest: 60 frames in 1.2 seconds
    // give 50.
    fps = RoundToInt(static_cast<float>(mCountFrame) / mTimeEslap);
    mTimeEslap = 0;
    mCountFrame = 0;
}

TUSK_COMPONENT(Benchmark);

Benchmark& Benchmark::Instance() {
    const Ref<Benchmark>& instance = Use<SceneInstance<Benchmark>>().stored;
    // `instance` is a reference, so it can show what OnCreate claims for the new component.
    if (!instance) World::Current().CreateObject("Benchmark").Add<Benchmark>().SetEnabled(false);
    return *instance;
}

void Benchmark::StartBenchmark(float duration, Callback onFinishedBenchmark, float delayStart) {
    mDelayStart = delayStart;
    mBenchmarkDuration = duration;
    minFps = kUnreachedFps;
    maxFps = 0;
    mOnFinishedBenchmark = std::move(onFinishedBenchmark);
    SetEnabled(true);
}

void Benchmark::OnCreate() {
    Use<SceneInstance<Benchmark>>().Claim(*this);
}

void Benchmark::OnFrame() {
    if (mDelayStart > 0) {
        mDelayWait += Time().delta;
        if (mDelayWait < mDelayStart) return;
    }
    counter.Update(Time().delta);
    if (counter.updated) {
        fps = counter.fps;
        minFps = std::min(minFps, fps);
        maxFps = std::max(maxFps, fps);
    }
    mBenchmarkDuration -= Time().delta;
    if (mBenchmarkDuration > 0) return;

    // Before the call, which may start the next run.
    SetEnabled(false);
    // The callback is copied because a StartBenchmark inside it replaces the member while it is
    // still running.
    if (const Callback finished = mOnFinishedBenchmark) finished(fps, minFps, maxFps);
}

}  // namespace tusk::framework
