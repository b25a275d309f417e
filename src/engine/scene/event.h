#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/value.h"

namespace engine {

struct OperationInfo;

/// A call that content wired to an event.
struct Binding {
    void Call(std::span<const Value> eventArguments) const;

    const OperationInfo* operation = nullptr;
    RefBase target;                ///< Unused by a static operation.
    std::vector<Value> constants;  ///< When empty, the event's own arguments are passed on.
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes all of `owner`'s listeners.
    void Forget(const Object* owner);
    /// Removes the listeners that call this method of `owner`.
    template <class Owner, class Method>
    void Forget(const Owner* owner, Method method) {
        Remove(owner, KeyOf(method));
    }
    /// Removes every listener that code added. Bindings stay.
    void ForgetAll() { listeners.reset(); }

    bool IsListening(const Object* owner) const;
    template <class Owner, class Method>
    bool IsListening(const Owner* owner, Method method) const {
        return Has(owner, KeyOf(method));
    }
    /// Whether raising it would call nothing.
    bool IsEmpty() const;

    std::span<const Binding> Bindings() const;
    void SetBindings(std::vector<Binding> newBindings);

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;
    using Callback = std::function<void(void* arguments)>;

    template <class Method>
    static Key KeyOf(Method method) {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Object* owner, Key key, Callback callback);
    void Raise(std::span<const Value> values, void* arguments) const;

private:
    struct Listener;

    void Remove(const Object* owner, Key key);
    void RemoveIf(FunctionRef<bool(const Listener&)> unwanted);
    bool Has(const Object* owner, Key key) const;

    // Replaced, never changed, so that a raise keeps walking the lists it began with.
    std::shared_ptr<const std::vector<Binding>> bindings;
    std::shared_ptr<const std::vector<Listener>> listeners;
};

/// Calls its scene bindings, then its code listeners, each in order. It may be changed, raised again or destroyed
/// while being raised. A listener ends with its owner. `Args` are values, `Ref`s or references.
template <class... Args>
class Event : public EventBase {
public:
    /// `owner` may be null for a listener that lasts as long as the event.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void Listen(const Object* owner, Function function) {
        Add(owner, {}, [function](void* arguments) { std::apply(function, *static_cast<Arguments*>(arguments)); });
    }

    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Listen(Owner* owner, Method method) {
        Add(owner, KeyOf(method), [owner, method]([[maybe_unused]] void* arguments) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                (owner->*method)();
            } else {
                std::apply([&](auto&... args) { (owner->*method)(args...); }, *static_cast<Arguments*>(arguments));
            }
        });
    }

    void operator()(Args... args) const {
        Arguments arguments{args...};
        if (Bindings().empty()) return Raise({}, &arguments);
        const std::array<Value, sizeof...(Args)> values{Value::From(args)...};
        Raise(values, &arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;
};

}  // namespace engine
