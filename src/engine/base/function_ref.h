/*
 * Erases a callable's type by keeping its address beside a captureless function that casts the
 * address back and makes the call.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callback parameter that is only called before the function returns. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<Callable, FunctionRef> && std::is_invocable_r_v<Result, const Callable&, Args...>)
        FunctionRef(const Callable& callable)
        : callable(std::addressof(callable)), call([](const void* erased, Args... args) -> Result {
              return (*static_cast<const Callable*>(erased))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(callable, std::forward<Args>(args)...); }

private:
    // Not owned: a temporary lambda ends with the full expression that made it, and the pointer
    // must not be used after that.
    const void* callable;
    Result (*call)(const void*, Args...);
};

}  // namespace engine
