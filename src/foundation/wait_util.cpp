/*
 * Runs countdowns, conditions, updaters and queued actions from one component that lives across
 * screens. The WaitUtil functions build an event if needed and register it with the mediator,
 * which switches itself on for it. Each late frame the mediator goes through countdowns,
 * conditions and updaters, then runs at most one queued action, and switches itself off once
 * nothing waits. Callbacks may add or remove entries during the pass, so it walks copies of the
 * lists and checks that an entry is still registered before running it.
 */
#include "foundation/wait_util.h"

#include <ranges>

namespace tusk {
namespace {

struct MediatorSlot {
    Ref<CoroutineMediator> instance;
};

template <class List>
bool Contains(const List& list, const typename List::value_type& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void CountdownEvent::Set(const CountdownEvent& other) {
    // The assignment below copies every setting, so this event's own choice is put aside and
    // restored after it.
    const bool restarts = autoRestart;
    *this = other;
    autoRestart = restarts;
}

void CountdownEvent::Run() {
    Restart();
    WaitUtil::Start(shared_from_this());
}

void ConditionEvent::Start() {
    WaitUtil::Start(shared_from_this());
}

template <class Event>
void EventsManager<Event>::Register(std::shared_ptr<Event> event) {
    // An id of 0 means no identity, so such events match only themselves. Registering id 7 while
    // another 7 waits replaces that one in its place, and registering the same event twice leaves
    // one entry.
    const auto place = std::ranges::find_if(events, [&](const auto& other) {
        return other == event || (event->id != 0 && other->id == event->id);
    });
    if (place == events.end()) {
        events.push_back(std::move(event));
    } else {
        *place = std::move(event);
    }
}

template <class Event>
void EventsManager<Event>::UnRegister(int id) {
    if (const auto found = std::ranges::find(events, id, &Event::id); found != events.end())
        events.erase(found);
}

template <class Event>
void EventsManager<Event>::UnRegister(const Event& event) {
    // Matched by address, not by id. The list may hold the last reference, so a caller that goes
    // on using the event needs one of its own, as Poll has through `due`.
    std::erase_if(events, [&event](const auto& other) { return other.get() == &event; });
}

template <class Event>
void EventsManager<Event>::Poll(const Events& due) {
    // Walks `due` and not `events`, since a call may change the latter. The newest goes first.
    for (const auto& event : std::views::reverse(due)) {
        if (!event->owner.IsAlive()) UnRegister(*event);
        // An event that an earlier call in this pass removed or replaced is no longer listed, and
        // is skipped. So is one whose owner has just been found dead.
        if (Contains(events, event)) Guarded(event->owner.GetEntity(), [&] { Advance(*event); });
    }
}

// A finished event leaves the list before its call, so that the call may start it again.

template <>
void CountdownEventsManager::Advance(CountdownEvent& event) {
    event.AddElapsedTime(event.unscaledTime ? Clock::kStep : Time().delta);
    const bool broken = event.breakCondition && event.breakCondition();
    if (!broken && !event.IsTimeOut()) return;
    // Taken before Restart, so that it measures the round that has just ended. A wait of 1 with
    // 1.02 elapsed passes on 0.02.
    const float overshoot = std::max(event.Elapsed() - event.waitTime, 0.f);
    // A broken countdown comes through here too: it restarts or leaves the list like one that ran
    // out, but makes no call.
    if (event.autoRestart) {
        event.Restart();
    } else {
        UnRegister(event);
    }
    if (!broken) event.doSomething(overshoot);
}

template <>
void ConditionEventsManager::Advance(ConditionEvent& event) {
    // In the pass where the condition holds, only onTrigger is called. The optional onUpdate is
    // for the passes before that.
    if (event.triggerCondition()) {
        UnRegister(event);
        event.onTrigger();
    } else if (event.onUpdate) {
        event.onUpdate();
    }
}

// The member templates are defined in this source file, so other files can link to them only
// through these instantiations.
template class EventsManager<CountdownEvent>;
template class EventsManager<ConditionEvent>;

CoroutineMediator& CoroutineMediator::Instance() {
    Ref<CoroutineMediator>& instance = Use<MediatorSlot>().instance;
    // Made on first use, and again if the earlier one has been destroyed.
    if (!instance) {
        Object& host = World::Current().CreateObject("CoroutineMedator");
        host.KeepAcrossScreens();
        instance = host.Add<CoroutineMediator>();
    }
    return *instance;
}

void CoroutineMediator::WaitForSecond(std::shared_ptr<CountdownEvent> event) {
    countdowns.Register(std::move(event));
    // The late frame switches the mediator off when it is idle, so each way of adding work has to
    // switch it on again.
    SetEnabled(true);
}

void CoroutineMediator::WaitForCondition(std::shared_ptr<ConditionEvent> event) {
    conditions.Register(std::move(event));
    SetEnabled(true);
}

void CoroutineMediator::AddUpdate(std::shared_ptr<IUpdate> updater) {
    // An updater added twice still runs once a frame.
    if (!Contains(updaters, updater)) updaters.push_back(std::move(updater));
    SetEnabled(true);
}

void CoroutineMediator::Enqueue(std::function<void()> action) {
    queuedActions.push_back(std::move(action));
    SetEnabled(true);
}

void CoroutineMediator::RemoveUpdate(const IUpdate& updater) {
    std::erase_if(updaters, [&updater](const auto& other) { return other.get() == &updater; });
}

void CoroutineMediator::Clear() {
    countdowns = {};
    conditions = {};
    updaters.clear();
    queuedActions.clear();
    SetEnabled(false);
}

void CoroutineMediator::OnLateFrame() {
    // Whatever a callback registers during this pass waits for the next.
    const auto dueConditions = conditions.Waiting();
    const auto dueUpdaters = updaters;
    // Noted before the callbacks run, so an action that one of them puts in an empty queue waits
    // for the next frame.
    const bool actionDue = !queuedActions.empty();

    countdowns.LateUpdate();
    conditions.Poll(dueConditions);
    for (const auto& updater : std::views::reverse(dueUpdaters)) {
        if (Contains(updaters, updater)) Guarded(this, [&] { updater->Update(Clock::kStep); });
    }
    // Checked again because a callback may have called Clear in the meantime.
    if (actionDue && !queuedActions.empty()) {
        // Moved out and popped before it runs, so that the action may itself enqueue or clear. One
        // runs per frame: three queued together take three frames.
        const std::function<void()> action = std::move(queuedActions.front());
        queuedActions.pop_front();
        if (action) Guarded(this, action);
    }
    // Worked out afresh from all four lists, which also covers what the callbacks added or cleared
    // during the pass.
    SetEnabled(!countdowns.Waiting().empty() || !conditions.Waiting().empty() || !updaters.empty() ||
               !queuedActions.empty());
}

namespace WaitUtil {

std::shared_ptr<ConditionEvent> Start(std::shared_ptr<ConditionEvent> event) {
    // Passed as a copy, because the caller gets the same event back as its handle.
    CoroutineMediator::Instance().WaitForCondition(event);
    return event;
}

std::shared_ptr<ConditionEvent> Start(Owner owner, ConditionalDelegate triggerCondition,
                                      std::function<void()> doSomething) {
    auto event = std::make_shared<ConditionEvent>();
    event->owner = owner;
    event->triggerCondition = std::move(triggerCondition);
    event->onTrigger = std::move(doSomething);
    return Start(std::move(event));
}

std::shared_ptr<CountdownEvent> Start(std::shared_ptr<CountdownEvent> event) {
    CoroutineMediator::Instance().WaitForSecond(event);
    return event;
}

std::shared_ptr<CountdownEvent> Start(Owner owner, float time, std::function<void(float)> doSomething) {
    // Without a choice of clock, the countdown follows game time.
    return Start(owner, time, false, std::move(doSomething));
}

std::shared_ptr<CountdownEvent> Start(Owner owner, float time, bool unscaledTime,
                                      std::function<void(float)> doSomething) {
    auto event = std::make_shared<CountdownEvent>();
    event->owner = owner;
    event->waitTime = time;
    event->unscaledTime = unscaledTime;
    event->doSomething = std::move(doSomething);
    return Start(std::move(event));
}

std::shared_ptr<IUpdate> AddUpdate(std::shared_ptr<IUpdate> updater) {
    CoroutineMediator::Instance().AddUpdate(updater);
    return updater;
}

void RemoveUpdate(const IUpdate& updater) {
    CoroutineMediator::Instance().RemoveUpdate(updater);
}

void Enqueue(std::function<void()> action) {
    CoroutineMediator::Instance().Enqueue(std::move(action));
}

}  // namespace WaitUtil

namespace CoroutineUtil {

Ref<RunningRoutine> StartCoroutine(Routine routine) {
    // The mediator starts the routine, not the caller, so a caller that may need to end it early
    // keeps the result for StopCoroutine.
    return CoroutineMediator::Instance().StartRoutine(std::move(routine));
}

void StopCoroutine(Ref<RunningRoutine> routine) {
    if (routine) routine->Stop();
}

Routine WaitForRealSeconds(float time) {
    // Wraps the wait in a routine, which is the form that StartCoroutine takes.
    co_await WaitRealSeconds(time);
}

}  // namespace CoroutineUtil
}  // namespace tusk
