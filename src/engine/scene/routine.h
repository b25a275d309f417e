#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// A function that can wait. It does nothing until a component starts it or another routine awaits it:
///
///     co_await engine::Seconds(2);    co_await engine::NextFrame();    co_await OtherRoutine();
///
/// A routine takes values or `Ref`s, never references, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : body(std::exchange(other.body, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(body, other.body);
        return *this;
    }
    ~Routine() {
        if (body) body.destroy();
    }

    bool await_ready() const { return !body; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        body.promise().caller = caller;
        return body;
    }
    void await_resume() const {
        if (body && body.promise().failure) std::rethrow_exception(body.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> body) : body(body) {}

    std::coroutine_handle<promise_type> body;
};

/// Names a started routine. A stale or empty handle is harmless.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Whether the handle was ever given a routine, running or not; `handle = {}` clears it.
    bool IsSet() const { return serial != 0; }

private:
    friend class Scheduler;
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

/// What a routine awaits.
struct [[nodiscard]] Wait {
    enum class Until { Frame, GameTime, RealTime, PhysicsStep, FrameEnd };

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    Until until;
    float seconds = 0;
};

/// Resumes in the next frame, after its `OnFrame` hooks.
inline Wait NextFrame() {
    return {Wait::Until::Frame};
}
/// Resumes after that much game time, and never in this frame.
inline Wait Seconds(float seconds) {
    return {Wait::Until::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Until::RealTime, seconds};
}
/// Resumes after the next physics step's contacts.
inline Wait NextPhysicsStep() {
    return {Wait::Until::PhysicsStep};
}
/// Resumes once the frame is drawn. Begun at that point, it lasts to the end of the next frame.
inline Wait EndOfFrame() {
    return {Wait::Until::FrameEnd};
}

}  // namespace engine
