#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// The answer to a request, which may still be on its way: ask `Done()` once a frame.
/// Copies share one answer, which the service gives once, on the main thread.
template <class T = std::monostate>
class Reply {
public:
    static Reply Success(T value = {}) {
        Reply reply;
        reply.Succeed(std::move(value));
        return reply;
    }

    static Reply Failure(std::string error) {
        Reply reply;
        reply.Fail(std::move(error));
        return reply;
    }

    bool Done() const { return answer->state != State::Waiting; }
    bool Succeeded() const { return answer->state == State::Succeeded; }
    bool Faulted() const { return answer->state == State::Faulted; }
    bool Cancelled() const { return answer->state == State::Cancelled; }

    /// A default value unless it succeeded.
    const T& Value() const { return answer->value; }

    /// Empty unless it faulted.
    const std::string& Error() const { return answer->error; }

    void Succeed(T value = {}) { Settle({State::Succeeded, std::move(value)}); }
    void Fail(std::string error) { Settle({State::Faulted, {}, std::move(error)}); }
    void Cancel() { Settle({State::Cancelled}); }

private:
    enum class State { Waiting, Succeeded, Faulted, Cancelled };

    struct Answer {
        State state = State::Waiting;
        T value{};
        std::string error;
    };

    void Settle(Answer given) {
        if (!Done()) *answer = std::move(given);
    }

    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
};

}  // namespace engine
