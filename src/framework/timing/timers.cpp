/*
 * Moves timers on by each frame's game time, through a coroutine that calls Advance. A callback
 * may stop, restart or destroy its timer, so the answer from Notify decides whether the timer's
 * fields are touched again. MiscTimer has no coroutine and moves only when its Update is called.
 */
#include "framework/timing/timers.h"

namespace tusk::framework {

void TimedSequence::Begin() {
    Kill();
    mCoroutine = CoroutineUtil::StartCoroutine(EveryFrame());
}

Routine TimedSequence::EveryFrame() {
    for (;;) {
        co_await NextFrame();
        Advance(Time().delta);
    }
}

bool TimedSequence::Notify(VoidDelegate callback) {
    // This reference and the callback, taken by value, outlive the timer, so no member is read
    // after the call. A restart stops this run, which also gives false.
    const Ref<RunningRoutine> run = mCoroutine;
    if (callback) callback();
    return run && run->IsRunning();
}

void TimedSequence::BreakIfAsked() {
    if (breakCondition && breakCondition() && Notify(onBreak)) Kill();
}

void CustomWait::Run() {
    Begin();
    if (Notify(onStart)) remainTime = waitTime - offsetTime;
}

void CustomWait::Advance(float seconds) {
    remainTime -= seconds;
    if (remainTime > Clock::kTolerance) return BreakIfAsked();
    remainTime = 0;
    // Stopped first, so that onComplete can call Run without the new wait being killed.
    Kill();
    Notify(onComplete);
}

void CustomUpdate::Run() {
    Begin();
    BeginCycle();
}

void CustomUpdate::BeginCycle() {
    if (!Notify(onFirstUpdate)) return;
    progress = 0;
    clock = timeOffset;
    if (interval > 0) BreakIfAsked();
}

void CustomUpdate::Advance(float seconds) {
    clock += seconds;
    if (interval > 0 && clock <= interval) {
        progress = clock / interval;
        return BreakIfAsked();
    }
    progress = 1;
    if (Notify(onLateUpdate)) BeginCycle();
}

void MiscTimer::Start(float targetTime) {
    mActive = targetTime > 0;
    mFinished = !mActive;
    if (!mActive) return;
    mElapsedTime = 0;
    timeTarget = targetTime;
}

void MiscTimer::Update(float elapsedTime) {
    if (!mActive) return;
    mElapsedTime += elapsedTime;
    // Reaching the target exactly does not finish it: with a target of 1 and steps of 0.5, the
    // third step does.
    if (!(mElapsedTime <= timeTarget)) Finish();
}

void MiscTimer::Finish() {
    mActive = false;
    mFinished = true;
    mElapsedTime = timeTarget;
    if (onFinished) onFinished();
}

void MiscTimer::Stop() {
    mActive = mFinished = false;
    mElapsedTime = 0;
}

void MiscTimerJob::Update(float /*deltaTime*/) {
    if (IsRunning() && !ready) throw std::logic_error("a MiscTimerJob is updated before its Init");
    MiscTimer::Update(Time().delta);
}

}  // namespace tusk::framework
