/// Brings the ad service's callbacks, from whatever thread, to the main one.
#pragma once

#include <mutex>

#include "foundation/singleton.h"

namespace tusk {

/// Shared with the threads that post to it, so it may outlive the world; what comes then never runs.
class MainThreadQueue {
public:
    /// From any thread. An empty action throws.
    void RunOnMainThread(std::function<void()> action);

private:
    friend class RuntimeHelper;

    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

/// Runs what has been posted, in order, once a frame.
class RuntimeHelper final : public Singleton<RuntimeHelper> {
public:
    /// Main thread only. It is the only way to the queue, so nothing can post before it is drained.
    static std::shared_ptr<MainThreadQueue> Init() { return Instance().queue; }

private:
    void OnFrame() override;

    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
};

}  // namespace tusk
