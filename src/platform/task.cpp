/*
 * Provides the two Workers. One has its own thread, which takes jobs in order from a queue guarded
 * by a mutex; the other hands each job to a tween delay.
 */
#include "platform/task.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/tween/tween.h"

namespace tusk {
namespace {

class ThreadWorker final : public Worker {
public:
    void Post(std::function<void()> job) override {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        posted.notify_one();
    }

private:
    /// Empty once it has been told to stop and nothing is left.
    std::function<void()> NextJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait returns whether a job is queued, even after a stop request, so the queue is
        // emptied before the thread ends.
        if (!posted.wait(lock, stop, [this] { return !jobs.empty(); })) return {};
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    // Declared last, so the thread starts once the queue exists and is joined before the queue is
    // destroyed.
    std::jthread thread{[this](const std::stop_token& stop) {
        while (const std::function<void()> job = NextJob(stop)) Guarded(nullptr, job);
    }};
};

class SimulatedWorker final : public Worker {
public:
    void Post(std::function<void()> job) override {
        tween::Delay(Owner::Forever(), kLatency, std::move(job));
    }

private:
    // Two frames at 60 a second, about 0.033 seconds.
    static constexpr float kLatency = 2 / 60.f;
};

}  // namespace

std::shared_ptr<Worker> Worker::OnThread() {
    return std::make_shared<ThreadWorker>();
}

std::shared_ptr<Worker> Worker::Simulated() {
    return std::make_shared<SimulatedWorker>();
}

}  // namespace tusk
