#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

/// A load or unload that finishes at the start of a later frame. A routine may `co_await` it.
class Request {
public:
    /// Queues a request. `prepare` (optional) runs on another thread and must touch no object; `finish` runs on the
    /// main thread once all earlier requests have finished, and returns the result.
    static Request Make(std::function<void()> prepare, std::function<RefBase()> finish);
    /// For the frame loop. With `fixedClock` it waits for the other thread, so every request takes exactly one frame.
    static void FinishDue(bool fixedClock);
    /// The seconds of work, on either thread, of the requests that finished since the last call.
    static float TakeFinishedSeconds();
    /// Forgets the waiting requests, once their threads have ended.
    static void DropAll();

    /// False for the empty request that stands for "nothing was started".
    explicit operator bool() const { return state != nullptr; }
    /// The empty request counts as done.
    bool IsDone() const;

    /// What was loaded; empty until done, and when it failed.
    template <class T>
    Ref<T> Result() const {
        return dynamic_cast<T*>(ResultObject());
    }

    Routine operator co_await() const;

    struct State;

private:
    Object* ResultObject() const;

    std::shared_ptr<State> state;
};

}  // namespace engine
