/// Timed sequences, written as coroutines and started with Component::StartRoutine:
///
///     Routine Door::Open() {
///         co_await WaitSeconds(0.5f);
///         while (Swing()) co_await NextFrame();
///         co_await Creak();  // another Routine
///     }
///
/// Take parameters by value, and never make a capturing lambda a routine. g++ 12 also miscompiles a
/// temporary aggregate, an owning lambda or a `?:` inside `co_await`: name the value first.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace tusk {

class Component;
class RunningRoutine;

/// Why a routine is asleep.
struct Wait {
    enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };

    Kind kind = Kind::RealTime;
    float seconds = 0;
};

/// Waits for time always last at least until the next frame, which comes even when the game is paused.
constexpr Wait NextFrame() {
    return {};
}
constexpr Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);

        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// A routine that has been started. A Ref to it reads as none by the frame after it ends.
class RunningRoutine final : public Entity {
public:
    RunningRoutine(Component& host, Routine routine);

    /// A routine that stops itself goes on to its next wait.
    void Stop() { stopped = true; }
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    friend struct Routine::promise_type;

    void Call(Routine routine);
    void Sleep(Wait reason);
    bool IsDue(Wait::Kind phase) const;
    void Resume();

    Ref<Component> host;
    std::uint32_t epoch;
    std::vector<Routine> stack;  ///< Each waits for the one after it.
    Wait::Kind waitsFor = Wait::Kind::RealTime;
    double wakeTime = 0;
    std::int64_t sleptInFrame = 0;
    bool asleep = false;
    bool stopped = false;
};

/// Owns the world's running routines, and wakes them in the order they started.
class RoutineRunner {
public:
    Ref<RunningRoutine> Start(Component& host, Routine routine);

    /// Wakes those that wait for this moment of the frame; GameTime stands for both clocks.
    void Wake(Wait::Kind phase);

    /// Frees those that have ended.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace tusk
