/// Timers for code that is not a component. Whoever needs one owns it, and destroying it stops it. Every
/// callback is optional.
#pragma once

#include "foundation/wait_util.h"

namespace tusk::framework {

using VoidDelegate = std::function<void()>;
using BoolDelegate = std::function<void(bool)>;
using IntDelegate = std::function<void(int)>;
using FloatDelegate = std::function<void(float)>;

/// A timer that runs by itself, on game time, whatever becomes of the screen.
class TimedSequence {
public:
    TimedSequence() = default;
    TimedSequence(const TimedSequence&) = delete;
    TimedSequence& operator=(const TimedSequence&) = delete;
    virtual ~TimedSequence() { Kill(); }

    void Kill() { CoroutineUtil::StopCoroutine(std::exchange(mCoroutine, nullptr)); }
    void Dispose() { Kill(); }

    ConditionalDelegate breakCondition;  ///< When it comes true, `onBreak` is called and the timer stops.
    VoidDelegate onBreak;

protected:
    /// Calls Advance from the next frame on, in place of any earlier run.
    void Begin();
    bool HasBegun() const { return mCoroutine && mCoroutine->IsRunning(); }

    /// False if the callback stopped, restarted or destroyed the timer, which must then be left alone.
    bool Notify(VoidDelegate callback);
    void BreakIfAsked();

private:
    virtual void Advance(float seconds) = 0;
    Routine EveryFrame();

    Ref<RunningRoutine> mCoroutine;
};

/// Waits once.
class CustomWait final : public TimedSequence {
public:
    void Run();

    bool IsRunning() const { return HasBegun(); }
    float RemainTime() const { return remainTime; }
    float GetProgress() const { return waitTime > 0 ? 1 - remainTime / waitTime : 1; }

    VoidDelegate onStart, onComplete;
    float waitTime = 0;
    float offsetTime = 0;  ///< How much of the wait counts as over when it starts.

private:
    void Advance(float seconds) override;

    float remainTime = 0;
};

/// Repeats until it is stopped.
class CustomUpdate final : public TimedSequence {
public:
    void Run();

    bool IsWorking() const { return HasBegun(); }
    float Progress() const { return progress; }

    VoidDelegate onFirstUpdate, onLateUpdate;  ///< At the start and at the end of each cycle.
    float interval = 0;    ///< At 0 or less a cycle lasts one frame, and the break condition is not asked.
    float timeOffset = 0;  ///< How much of each cycle counts as over when it starts.

private:
    void BeginCycle();
    void Advance(float seconds) override;

    float clock = 0;
    float progress = 0;
};

/// A countdown that its owner steps.
class MiscTimer : public IUpdate {
public:
    /// With no time to count it is finished at once, without `onFinished`.
    void Start(float targetTime);
    void Update(float elapsedTime) override;
    void UpdateWithTimeScale(float elapsedTime) { Update(elapsedTime * Time().scale); }
    void Finish();
    void Stop();

    bool IsRunning() const { return mActive; }
    bool IsFinished() const { return mFinished; }
    float GetElapsedTime() const { return mElapsedTime; }
    float RemainTime() const { return timeTarget - mElapsedTime; }

    VoidDelegate onFinished;
    float timeTarget = 0;

private:
    bool mActive = false;
    bool mFinished = true;
    float mElapsedTime = 0;
};

/// The same countdown, stepped by the frame's game time whatever it is told. It counts only between Init
/// and Destroy.
class MiscTimerJob final : public MiscTimer {
public:
    void Init() { ready = true; }
    void Destroy() { ready = false; }
    void Update(float deltaTime) override;

private:
    bool ready = false;
};

}  // namespace tusk::framework
