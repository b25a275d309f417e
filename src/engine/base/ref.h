#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

/// A `Ref` without its type.
class RefBase {
public:
    constexpr RefBase() = default;
    RefBase(const Object& object) : RefBase(object.objectSlot, object.objectGeneration) {}
    RefBase(const RefBase& other) : RefBase(other.slot, other.generation) {}
    ~RefBase() { AddCount(-1); }

    RefBase& operator=(const RefBase& other) {
        other.AddCount(1);
        AddCount(-1);
        slot = other.slot;
        generation = other.generation;
        return *this;
    }

    /// The object, or null when there never was one or it has been destroyed.
    Object* Target() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }
    /// Whether it leads to `object`, which is alive; unlike comparing targets, this reads no slot.
    bool LeadsTo(const Object& object) const {
        return slot == object.objectSlot && generation == object.objectGeneration;
    }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        int references = 0;  // Keeps nothing alive; it only tells which assets are unused.
    };

    RefBase(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) { AddCount(1); }

    void AddCount(int change) const {
        if (slot != 0 && slots[slot].generation == generation) slots[slot].references += change;
    }

    static Slot noSlot;
    static Slot* slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A weak handle to an object, or to an interface that an object implements. It reads as empty once the object is
/// destroyed, and using it then throws. `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : RefBase(object ? Handle(*object) : RefBase()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : RefBase(Handle(object)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// The object or null. Never store the pointer.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            ThrowEmpty(typeid(T*));
        return *object;
    }
    T* operator->() const { return &**this; }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !Target(); }

private:
    template <class U>
    static RefBase Handle(U& object) {
        if constexpr (std::derived_from<U, Object>) {
            return static_cast<const Object&>(object);
        } else {
            return dynamic_cast<const Object&>(object);
        }
    }
};

}  // namespace engine
