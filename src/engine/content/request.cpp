/*
 * Runs loads in two halves, an optional preparation on its own thread and a finish called from the
 * frame loop. Make puts a shared State at the back of one queue, and FinishDue completes requests
 * strictly from its front, so a slow one holds back those behind it. Handles and awaiting routines
 * see the outcome through that same State.
 */
#include "engine/content/request.h"

#include <malloc.h>

#include <chrono>
#include <deque>
#include <future>

#include "engine/base/static.h"
#include "engine/platform/cores.h"

namespace engine {

struct Request::State {
    std::future<void> preparation;
    std::function<RefBase()> finish;
    RefBase result;
    float seconds = 0;
    bool done = false;
};

namespace {

Static<std::deque<std::shared_ptr<Request::State>>> waiting;
Static<float> finishedSeconds;

using Watch = std::chrono::steady_clock;

float SecondsSince(Watch::time_point start) {
    return std::chrono::duration<float>(Watch::now() - start).count();
}

Routine Await(Request request) {
    while (!request.IsDone()) co_await NextFrame();
}

/// A load mostly replaces what an earlier one built. What that freed lies scattered through the heap, which the
/// allocator shrinks only from its top, so the process would keep every high mark of its loads.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool IsPrepared(const Request::State& request) {
    // A request without preparation has no valid future and is ready at once. The zero wait only
    // polls.
    return !request.preparation.valid() ||
           request.preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Request Request::Make(std::function<void()> prepare, std::function<RefBase()> finish) {
    Request request;
    request.state = waiting->emplace_back(std::make_shared<State>());
    if (prepare) {
        // The async policy matters: a deferred task would never report ready to IsPrepared.
        request.state->preparation =
            std::async(std::launch::async, [prepare = std::move(prepare), &seconds = request.state->seconds] {
                Cores::LeaveGameCore();
                const Watch::time_point start = Watch::now();
                prepare();
                seconds = SecondsSince(start);
            });
    }
    request.state->finish = std::move(finish);
    return request;
}

void Request::FinishDue(bool fixedClock) {
    // Requests made in here wait for the next frame.
    bool trimmed = false;
    for (std::size_t count = waiting->size(); count > 0 && (fixedClock || IsPrepared(*waiting->front())); --count) {
        const std::shared_ptr<State> request = std::move(waiting->front());
        waiting->pop_front();
        Guarded(nullptr, [&] {
            // Waits if need be, as with a fixed clock, and rethrows what `prepare` threw. In that
            // case `finish` is skipped and the result stays empty, yet the request still counts as
            // done below.
            if (request->preparation.valid()) request->preparation.get();
            const Watch::time_point start = Watch::now();
            if (!std::exchange(trimmed, true)) GiveBackFreedMemory();
            // Emptying `finish` first frees what it captured as soon as the call is over.
            request->result = std::exchange(request->finish, {})();
            request->seconds += SecondsSince(start);
        });
        *finishedSeconds += request->seconds;
        request->done = true;
    }
}

float Request::TakeFinishedSeconds() {
    return std::exchange(*finishedSeconds, 0.f);
}

void Request::DropAll() {
    // Letting go of a future from std::async blocks until its thread has ended.
    for (const auto& request : std::exchange(*waiting, {})) request->preparation = {};
}

bool Request::IsDone() const {
    return !state || state->done;
}

Object* Request::ResultObject() const {
    return state ? state->result.Target() : nullptr;
}

Routine Request::operator co_await() const {
    return Await(*this);
}

}  // namespace engine
