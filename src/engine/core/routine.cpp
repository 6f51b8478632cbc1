/*
 * Runs each started routine as a stack of coroutine frames. Awaiting a Wait puts the routine to
 * sleep, awaiting another Routine pushes that on top, and Resume drives the top frame until
 * something sleeps or the stack is empty. The runner wakes what is due at each phase, and ended
 * routines stay in its list until Sweep.
 */
#include "engine/core/routine.h"

#include "engine/core/component.h"

namespace tusk {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->Sleep(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    running->Call(std::move(inner));
    return {};
}

RunningRoutine::RunningRoutine(Component& host, Routine routine) : host(host), epoch(host.routineEpoch) {
    Call(std::move(routine));
}

bool RunningRoutine::IsRunning() const {
    const Component* component = host.Get();
    return !stopped && component && component->routineEpoch == epoch;
}

void RunningRoutine::Call(Routine routine) {
    routine.frame.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::Sleep(Wait reason) {
    const Clock& time = Time();
    asleep = true;
    waitsFor = reason.kind;
    sleptInFrame = time.frame;
    wakeTime = (reason.kind == Wait::Kind::GameTime ? time.now : time.realNow) + reason.seconds;
}

bool RunningRoutine::IsDue(Wait::Kind phase) const {
    if (!asleep) return false;
    if (waitsFor == Wait::Kind::PhysicsStep || waitsFor == Wait::Kind::EndOfFrame) return waitsFor == phase;
    const Clock& time = Time();
    // NextFrame asks for zero seconds, so its wake time has already come; this check is what holds
    // it back until a later frame.
    if (phase != Wait::Kind::GameTime || time.frame == sleptInFrame) return false;
    return (waitsFor == Wait::Kind::GameTime ? time.now : time.realNow) >= wakeTime - Clock::kTolerance;
}

void RunningRoutine::Resume() {
    asleep = false;
    while (!asleep && !stack.empty()) {
        // A copy, since the resumed frame may push another and so move the stack's storage.
        const auto frame = stack.back().frame;
        frame.resume();
        if (!frame.done()) continue;
        // An error ends the whole stack: routines waiting on the failed one are not resumed and
        // cannot catch it.
        if (const std::exception_ptr error = frame.promise().error) {
            Guarded(host.Get(), [&] { std::rethrow_exception(error); });
            break;
        }
        stack.pop_back();
    }
    if (!asleep) Stop();
}

Ref<RunningRoutine> RoutineRunner::Start(Component& host, Routine routine) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    // Runs up to the first wait at once, before the caller has its Ref.
    running.Resume();
    return running;
}

void RoutineRunner::Wake(Wait::Kind phase) {
    // By index, since a routine may start others.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsDue(phase) && routine.IsRunning()) routine.Resume();
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace tusk
