/// Work that finishes later, perhaps on another thread. The main thread never waits for it: it polls,
/// through WaitUtil::WaitTask.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace tusk {

/// Copies share one outcome. Whoever does the work ends it once, from any thread; the result and the
/// error may be read as soon as it has completed.
template <class T = std::monostate>
class Task {
public:
    static Task Finished(T result = {}) {
        Task task;
        task.Succeed(std::move(result));
        return task;
    }

    /// Whatever the outcome.
    bool IsCompleted() const { return state->status != Status::Running; }
    bool HasSucceeded() const { return state->status == Status::Succeeded; }
    bool IsFaulted() const { return state->status == Status::Faulted; }
    bool IsCanceled() const { return state->status == Status::Canceled; }

    const T& Result() const { return state->result; }
    const std::string& Error() const { return state->error; }

    void Succeed(T result = {}) const {
        state->result = std::move(result);
        state->status = Status::Succeeded;
    }
    void Fail(std::string error) const {
        state->error = std::move(error);
        state->status = Status::Faulted;
    }
    void Cancel() const { state->status = Status::Canceled; }

private:
    enum class Status { Running, Succeeded, Faulted, Canceled };

    struct State {
        T result{};
        std::string error;
        std::atomic<Status> status = Status::Running;  ///< Written last, which publishes the rest.
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Where the outside services do their work, one job after another: `Use<Worker>()`. A job must keep
/// alive whatever it uses, and leave the world alone.
class Worker {
public:
    /// A thread of its own, which finishes its jobs before it goes.
    static std::shared_ptr<Worker> OnThread();

    /// The main thread, a moment later on the world's clock, so that a simulated run repeats.
    static std::shared_ptr<Worker> Simulated();

    virtual ~Worker() = default;
    virtual void Post(std::function<void()> job) = 0;

    /// The task gets what the job returns, or is faulted by what it throws.
    template <class Job>
    auto Run(Job job) {
        Task<decltype(job())> task;
        Post([task, job = std::move(job)] {
            try {
                task.Succeed(job());
            } catch (const std::exception& error) {
                task.Fail(error.what());
            }
        });
        return task;
    }
};

}  // namespace tusk
