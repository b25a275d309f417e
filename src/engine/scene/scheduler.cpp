/*
 * Runs the coroutines and timed calls that components own. Start puts a routine in a record and
 * resumes it at once; each wait reaches Suspend, which queues a handle, and ResumeDue later
 * continues the routine when the wait is due. Records are reused, so a handle pairs the index with
 * a serial and goes stale when the record is freed. A routine stopped while it executes is only
 * marked, and Resume frees it once control returns. Timed calls sit in a list of their own and end
 * by losing their owner.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

struct Run {
    std::uint32_t serial = 0;  // 0 while the record is free.
    Routine routine;
    Ref<Component> owner;
    std::string_view name;
    std::coroutine_handle<> waiting;  // The innermost of the nested routines.
    Wait::Until until{};
    // On the real clock for RealTime, on the game clock otherwise; IsDue reads it for the two
    // timed waits only.
    float dueTime = 0;
    int waitFrame = 0;
    bool executing = false;
    bool stopped = false;
};

struct ScheduledCall {
    bool Matches(const Component& component, std::string_view name) const {
        return owner == &component && (name.empty() || operation->name == name);
    }

    Ref<Component> owner;  // Emptied when the call is over.
    const OperationInfo* operation;
    float dueTime;
    // Zero or less means that the call runs once.
    float repeatEvery;
};

struct State {
    std::deque<Run> runs;  // Records stay where they are while others are added.
    std::vector<std::uint32_t> freeRuns;
    // Raised before use, so the first serial is 1 and 0 stays free for unset handles and free
    // records.
    std::uint32_t lastSerial = 0;
    std::vector<std::uint32_t> executing;  // Routines start routines; the innermost is last.
    std::vector<RoutineHandle> inFrame, afterPhysicsStep, atFrameEnd;
    std::vector<ScheduledCall> calls;
};
Static<State> state;

std::vector<RoutineHandle>& QueueFor(Wait::Until until) {
    if (until == Wait::Until::PhysicsStep) return state->afterPhysicsStep;
    return until == Wait::Until::FrameEnd ? state->atFrameEnd : state->inFrame;
}

bool IsDue(const Run& run) {
    // Strictly later: Seconds(0) begun in frame 10 is due in frame 11 at the earliest, though its
    // time has already come.
    const bool laterFrame = Clock::Frame() > run.waitFrame;
    switch (run.until) {
        case Wait::Until::Frame: return laterFrame;
        case Wait::Until::GameTime: return laterFrame && Clock::Now() >= run.dueTime;
        case Wait::Until::RealTime: return laterFrame && Clock::RealNow() >= run.dueTime;
        // For a physics step or the frame's end, the moment at which the queue is run is the whole
        // condition.
        default: return true;
    }
}

void Release(std::uint32_t index) {
    // The routine's locals end only once the record is in order: their destructors may come back here.
    const Routine ending = std::move(state->runs[index].routine);
    // The serial drops to 0 before the index is offered again, so old handles no longer match.
    state->runs[index] = {};
    state->freeRuns.push_back(index);
}

void StopRun(std::uint32_t index) {
    state->runs[index].stopped = true;
    // A coroutine may not be destroyed while it runs. Resume sees the mark and releases it
    // afterwards.
    if (!state->runs[index].executing) Release(index);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return Scheduler::IsRunning(*this);
}
void RoutineHandle::Stop() const {
    Scheduler::Stop(*this);
}
void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Scheduler::Suspend(waiting, *this);
}

void detail::StartNamedRoutine(Component& owner, std::string_view name, Routine routine) {
    Scheduler::Start(owner, std::move(routine), name);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!routine.body) return {};
    if (!owner.GetNode().IsActive() || owner.componentDying) {
        Log::Warning("{}: a routine cannot start on an inactive node", owner.Label());
        return {};
    }
    if (state->freeRuns.empty()) {
        state->freeRuns.push_back(static_cast<std::uint32_t>(state->runs.size()));
        state->runs.emplace_back();
    }
    RoutineHandle handle;
    handle.index = state->freeRuns.back();
    handle.serial = ++state->lastSerial;
    state->freeRuns.pop_back();

    const std::coroutine_handle<> body = routine.body;
    // The body starts suspended, so it is itself the first thing to resume.
    state->runs[handle.index] = {handle.serial, std::move(routine), owner, name, body};
    owner.componentHadRoutines = true;
    Resume(handle.index);
    // The routine has already run to its first wait, or to its end, in which case this handle is
    // stale.
    return handle;
}

void Scheduler::Resume(std::uint32_t index) {
    // This reference outlives the resume below because adding to the end of a deque leaves its
    // elements in place, even if the routine starts others.
    Run& run = state->runs[index];
    const Component* owner = run.owner.Get();
    run.executing = true;
    state->executing.push_back(index);
    // Continues the innermost routine. Control comes back at the next wait or when the outermost
    // one ends, since each nested routine hands over to its caller.
    run.waiting.resume();
    state->executing.pop_back();
    run.executing = false;

    const bool done = run.routine.body.done();
    // An exception was stored in the promise when it left the body; await_resume throws it again
    // here, inside the guard.
    if (done) Guarded(owner, [&] { run.routine.await_resume(); });
    if (done || run.stopped) Release(index);
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    RoutineHandle handle;
    // The coroutine handle does not tell which record it belongs to, so the innermost executing
    // one is taken. A wait must therefore begin inside Resume.
    handle.index = state->executing.back();
    Run& run = state->runs[handle.index];
    handle.serial = run.serial;
    run.waiting = waiting;
    run.until = wait.until;
    run.dueTime = (wait.until == Wait::Until::RealTime ? Clock::RealNow() : Clock::Now()) + wait.seconds;
    run.waitFrame = Clock::Frame();
    QueueFor(wait.until).push_back(handle);
}

bool Scheduler::IsRunning(RoutineHandle handle) {
    if (!handle.IsSet() || handle.index >= state->runs.size()) return false;
    const Run& run = state->runs[handle.index];
    // A routine that was stopped but has not yet reached its next wait already counts as not
    // running.
    return run.serial == handle.serial && !run.stopped;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) StopRun(handle.index);
}

void Scheduler::StopOwnedBy(const Component& owner, std::string_view name) {
    if (!owner.componentHadRoutines) return;
    // The size is read on each turn because releasing a routine runs destructors, which may start
    // others.
    for (std::uint32_t i = 0; i < state->runs.size(); ++i) {
        const Run& run = state->runs[i];
        if (run.owner == &owner && (name.empty() || run.name == name)) StopRun(i);
    }
}

void Scheduler::ResumeDue(std::vector<RoutineHandle>& queue) {
    // Waits that begin in here are appended, and so stay for the next round.
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        // The entry is emptied before the resume because a routine keeps its serial from wait to
        // wait. If A waits again, the queue goes from [A] to [empty, A] and is cleaned to [A];
        // otherwise A would be queued twice.
        if (IsRunning(queue[i]) && IsDue(state->runs[queue[i].index])) Resume(std::exchange(queue[i], {}).index);
    }
    std::erase_if(queue, [](RoutineHandle handle) { return !IsRunning(handle); });
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeDue(state->afterPhysicsStep);
}
void Scheduler::ResumeInFrame() {
    ResumeDue(state->inFrame);
}
void Scheduler::ResumeAtFrameEnd() {
    ResumeDue(state->atFrameEnd);
}

void Scheduler::Schedule(Component& owner, const OperationInfo& operation, float seconds, float repeatEvery) {
    state->calls.push_back({owner, &operation, Clock::Now() + seconds, repeatEvery});
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) {
    return std::ranges::any_of(state->calls, [&](const ScheduledCall& call) { return call.Matches(owner, name); });
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (ScheduledCall& call : state->calls) {
        // Only emptied, not erased, since RunScheduledCalls may be stepping through the list by
        // index.
        if (call.Matches(owner, name)) call.owner = {};
    }
}

void Scheduler::RunScheduledCalls() {
    auto& calls = state->calls;
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        Component* owner = calls[i].owner.Get();
        if (!owner || Clock::Now() < calls[i].dueTime) continue;
        // Counted from the due time, not from now, to hold the rhythm: due at 5, repeated every 2
        // and run at 5.3, it is next due at 7.
        calls[i].dueTime += calls[i].repeatEvery;
        // Done before the call, so the operation finds itself no longer scheduled and may schedule
        // itself again.
        if (calls[i].repeatEvery <= 0) calls[i].owner = {};
        Guarded(owner, [&] { calls[i].operation->Call(owner, {}); });
    }
    std::erase_if(calls, [](const ScheduledCall& call) { return !call.owner; });
}

}  // namespace engine
