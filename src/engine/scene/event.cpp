/*
 * Stores and calls what an event is wired to: bindings set by content and listeners added by code.
 * Each list sits behind a shared pointer to a const vector, and a change builds a new vector and
 * swaps the pointer, so Raise can walk its own copies while callbacks alter or destroy the event.
 * A listener whose owner has gone is passed over from then on, but it stays in the list until Add
 * next rebuilds it from the living ones.
 */
#include "engine/scene/event.h"

#include <algorithm>

#include "engine/content/type_info.h"

namespace engine {

struct EventBase::Listener {
    // `owned` is stored apart because an empty `owner` alone could mean either that there was no
    // owner or that it has gone.
    bool IsAlive() const { return !owned || owner; }
    bool BelongsTo(const Object* object) const { return IsAlive() && owner.Target() == object; }

    RefBase owner;
    bool owned;
    Key key;
    Callback callback;
};

void Binding::Call(std::span<const Value> eventArguments) const {
    Object* object = target.Target();
    if (!object && !operation->isStatic) return;
    // Constants replace the event's arguments as a whole; the two are not mixed.
    const std::span<const Value> arguments = constants.empty() ? eventArguments : constants;
    // Loading tells overloads apart by the kinds of their parameters only; an object's class shows here.
    const OperationInfo* overload = object && !operation->Accepts(arguments)
                                        ? operation->owner->FindOperation(operation->name, arguments)
                                        : nullptr;
    // If the search finds no better overload, the stored operation is called although it did not
    // accept these arguments.
    Guarded(object, [&] { (overload ? overload : operation)->Call(object, arguments); });
}

// Does not look for duplicates: the same owner and key added twice are called twice, and one
// Remove takes out both.
void EventBase::Add(const Object* owner, Key key, Callback callback) {
    std::vector<Listener> changed;
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(changed), &Listener::IsAlive);
    changed.push_back({owner ? RefBase(*owner) : RefBase(), owner != nullptr, key, std::move(callback)});
    listeners = std::make_shared<const std::vector<Listener>>(std::move(changed));
}

void EventBase::Forget(const Object* owner) {
    RemoveIf([&](const Listener& listener) { return listener.BelongsTo(owner); });
}

void EventBase::Remove(const Object* owner, Key key) {
    RemoveIf([&](const Listener& listener) { return listener.BelongsTo(owner) && listener.key == key; });
}

void EventBase::RemoveIf(FunctionRef<bool(const Listener&)> unwanted) {
    if (!listeners || std::ranges::none_of(*listeners, unwanted)) return;
    std::vector<Listener> changed = *listeners;
    std::erase_if(changed, unwanted);
    listeners = std::make_shared<const std::vector<Listener>>(std::move(changed));
}

bool EventBase::IsListening(const Object* owner) const {
    return listeners && std::ranges::any_of(*listeners, [&](const Listener& each) { return each.BelongsTo(owner); });
}

bool EventBase::Has(const Object* owner, Key key) const {
    return listeners && std::ranges::any_of(
                            *listeners, [&](const Listener& each) { return each.BelongsTo(owner) && each.key == key; });
}

bool EventBase::IsEmpty() const {
    // A binding counts even when its target has gone, whereas a listener without its owner does
    // not.
    return Bindings().empty() && !(listeners && std::ranges::any_of(*listeners, &Listener::IsAlive));
}

std::span<const Binding> EventBase::Bindings() const {
    return bindings ? std::span<const Binding>(*bindings) : std::span<const Binding>();
}

void EventBase::SetBindings(std::vector<Binding> newBindings) {
    bindings = newBindings.empty() ? nullptr : std::make_shared<const std::vector<Binding>>(std::move(newBindings));
}

void EventBase::Raise(std::span<const Value> values, void* arguments) const {
    // The first call may already destroy this event.
    const auto heldBindings = bindings;
    // From here on only these copies and the parameters are used, no member.
    const auto heldListeners = listeners;
    if (heldBindings) {
        for (const Binding& binding : *heldBindings) binding.Call(values);
    }
    if (!heldListeners) return;
    for (const Listener& listener : *heldListeners) {
        // Checked just before the call, as an earlier callback may have destroyed the owner. A
        // listener removed during the raise is still called if its owner lives.
        if (listener.IsAlive()) Guarded(listener.owner.Target(), [&] { listener.callback(arguments); });
    }
}

}  // namespace engine
