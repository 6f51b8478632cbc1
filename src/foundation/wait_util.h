/// "After so long, do this" and "when this comes true, do that", polled on the main thread late in
/// each frame. It is how the results of other threads reach the game.
#pragma once

#include <deque>

#include "engine/core/component.h"
#include "platform/task.h"

namespace tusk {

using ConditionalDelegate = std::function<bool()>;

/// What wants a call every frame, with the frame's real time.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;
};

/// Made with std::make_shared, and shared between whoever started it and the list that polls it.
class CountdownEvent : public std::enable_shared_from_this<CountdownEvent> {
public:
    explicit CountdownEvent(int id = 0) : id(id) {}

    float Elapsed() const { return elapsed; }
    float ElapsedOffset() const { return elapsedOffset; }
    bool IsTimeOut() const { return elapsed >= waitTime - Clock::kTolerance; }
    float Remain() const { return std::max(waitTime - elapsed, 0.f); }

    /// Copies everything but `autoRestart`.
    void Set(const CountdownEvent& other);
    void SetId(int newId) { id = newId; }
    void SetElapsedOffset(float offset) { elapsedOffset = offset; }
    void AddElapsedTime(float seconds) { elapsed += seconds; }
    void Restart() { elapsed = elapsedOffset = 0; }

    /// Restarts it and registers it with WaitUtil.
    void Run();

    int id;  ///< Unless it is 0, this event replaces a waiting one of the same id.
    Owner owner = Owner::Forever();
    std::function<void(float overshoot)> doSomething;
    ConditionalDelegate breakCondition;  ///< Optional: when true, it ends without its call.
    float waitTime = 0;
    bool unscaledTime = false;
    bool autoRestart = false;

private:
    float elapsed = 0;
    float elapsedOffset = 0;
};

/// Made and shared like a CountdownEvent.
class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
public:
    explicit ConditionEvent(int id = 0) : id(id) {}

    void Set(const ConditionEvent& other) { *this = other; }
    void Start();

    int id;
    Owner owner = Owner::Forever();
    ConditionalDelegate triggerCondition;
    std::function<void()> onTrigger;
    std::function<void()> onUpdate;  ///< Optional: called on each frame that the condition is false.
};

/// Waiting events of one kind, in the order they were registered.
template <class Event>
class EventsManager {
public:
    using Events = std::vector<std::shared_ptr<Event>>;

    void Register(std::shared_ptr<Event> event);
    void UnRegister(int id);
    void UnRegister(const Event& event);
    const Events& Waiting() const { return events; }

    /// Polls every event once, the newest first.
    void LateUpdate() { Poll(Events(events)); }

    /// The same for a copy of Waiting() that was taken earlier, skipping those removed since.
    void Poll(const Events& due);

private:
    void Advance(Event& event);

    Events events;
};

using CountdownEventsManager = EventsManager<CountdownEvent>;
using ConditionEventsManager = EventsManager<ConditionEvent>;

/// The hidden runner behind WaitUtil, made on first use and kept across screens. It is disabled
/// whenever it has nothing to poll.
class CoroutineMediator final : public Component {
public:
    static CoroutineMediator& Instance();

    void WaitForSecond(std::shared_ptr<CountdownEvent> event);
    void WaitForCondition(std::shared_ptr<ConditionEvent> event);
    void AddUpdate(std::shared_ptr<IUpdate> updater);
    void Enqueue(std::function<void()> action);

    /// By id or by the event itself.
    void RemoveTimeAction(const auto& which) { countdowns.UnRegister(which); }
    void RemoveTriggerAction(const auto& which) { conditions.UnRegister(which); }
    void RemoveUpdate(const IUpdate& updater);
    void Clear();

private:
    void OnLateFrame() override;

    CountdownEventsManager countdowns;
    ConditionEventsManager conditions;
    std::vector<std::shared_ptr<IUpdate>> updaters;
    std::deque<std::function<void()>> queuedActions;
};

namespace WaitUtil {

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> event);
std::shared_ptr<ConditionEvent> Start(Owner owner, ConditionalDelegate triggerCondition,
                                      std::function<void()> doSomething);

/// On game time unless `unscaledTime`. The callback is told by how much the time was overshot.
std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> event);
std::shared_ptr<CountdownEvent> Start(Owner owner, float time, std::function<void(float)> doSomething);
std::shared_ptr<CountdownEvent> Start(Owner owner, float time, bool unscaledTime,
                                      std::function<void(float)> doSomething);

/// By id or by the event itself.
void RemoveCountdownEvent(const auto& which) {
    CoroutineMediator::Instance().RemoveTimeAction(which);
}
void RemoveConditionEvent(const auto& which) {
    CoroutineMediator::Instance().RemoveTriggerAction(which);
}

std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> updater);
void RemoveUpdate(const IUpdate& updater);

/// Queued actions run one a frame, the oldest first.
void Enqueue(std::function<void()> action);

/// Calls back on the main thread once the task has completed, whatever its outcome.
template <class T>
Task<T> WaitTask(Owner owner, Task<T> task, std::function<void()> onTaskFinished) {
    Start(
        owner, [task] { return task.IsCompleted(); }, std::move(onTaskFinished));
    return task;
}

}  // namespace WaitUtil

/// Routines that go on whatever becomes of the object or screen that started them.
namespace CoroutineUtil {

Ref<RunningRoutine> StartCoroutine(Routine routine);
void StopCoroutine(Ref<RunningRoutine> routine);
Routine WaitForRealSeconds(float time);

}  // namespace CoroutineUtil
}  // namespace tusk
