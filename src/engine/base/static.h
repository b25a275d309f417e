#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class StaticBase {
public:
    /// Ends every `Static` that was used, the last one made first.
    static void ResetAll();

protected:
    void Enlist();
    virtual void Reset() = 0;
    ~StaticBase() = default;

private:
    StaticBase* older = nullptr;
};

/// Class-wide state. It is made on first use and starts afresh with each application, so tests run in any order.
///
///     inline static engine::Static<bool> canPause{true};    canPause = false;    if (*canPause) ...
template <class T>
class Static final : StaticBase {
public:
    constexpr Static() = default;
    constexpr explicit Static(T initial) : initial(initial) {
        static_assert(std::is_trivially_copyable_v<T>, "wrap it in a struct with a default member value");
    }
    Static(const Static&) = delete;

    T& operator*() {
        if (!value) [[unlikely]]
            Make();
        return *value;
    }
    T* operator->() { return &**this; }

    Static& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    void Make() {
        value.emplace();
        if constexpr (std::is_trivially_copyable_v<T> && std::is_copy_assignable_v<T>) {
            if (initial) *value = *initial;
        }
        Enlist();
    }
    void Reset() override { value.reset(); }

    std::optional<T> value;
    std::optional<T> initial;
};

}  // namespace engine
