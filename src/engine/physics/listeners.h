#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/math/vector.h"

namespace engine {

class Collider;

// A component hears of meetings by implementing these. Notices come after each physics step, to the components on both
// colliders' nodes and on their bodies' nodes, disabled ones too: `Begin` in the first step, `Stay` in every later
// one. A collider that is disabled, deactivated or destroyed causes no `End`, and begins anew when it comes back.

/// For two colliders of which at least one is a trigger and at least one moves.
class OverlapListener {
public:
    /// The bits of a class's `TypeInfo::Traits` that say it overrides `Begin`, `Stay` and `End`.
    static constexpr std::array<std::uint32_t, 3> kTraits{1u << 0, 1u << 1, 1u << 2};

    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

protected:
    ~OverlapListener() = default;
};

struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    /// Points from `own` to `other`.
    Vec2 normal;
};

/// For two solid colliders of which at least one is on a dynamic body.
class ContactListener {
public:
    /// The bits of a class's `TypeInfo::Traits` that say it overrides `Begin`, `Stay` and `End`.
    static constexpr std::array<std::uint32_t, 3> kTraits{1u << 3, 1u << 4, 1u << 5};

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

template <class T>
concept Listening = std::is_base_of_v<OverlapListener, T> || std::is_base_of_v<ContactListener, T>;

// Most listeners want one or two of the hooks, and the notices are many: they pass by a component whose hook would
// do nothing. A hook that cannot be named from here is private, and so an override too.
#define RUVEK_HEARS(Listener, hook, trait)                                                         \
    (std::is_base_of_v<Listener, T> &&                                                             \
             !requires { requires std::is_same_v<decltype(&T::hook), decltype(&Listener::hook)>; } \
         ? (trait)                                                                                 \
         : 0u)

/// Which of the listeners' hooks the class overrides; content keeps the answer in its type.
template <Listening T>
constexpr std::uint32_t TraitsOf(const T*) {
    constexpr auto kOverlap = OverlapListener::kTraits;
    constexpr auto kContact = ContactListener::kTraits;
    return RUVEK_HEARS(OverlapListener, OnOverlapBegin, kOverlap[0]) |
           RUVEK_HEARS(OverlapListener, OnOverlapStay, kOverlap[1]) |
           RUVEK_HEARS(OverlapListener, OnOverlapEnd, kOverlap[2]) |
           RUVEK_HEARS(ContactListener, OnContactBegin, kContact[0]) |
           RUVEK_HEARS(ContactListener, OnContactStay, kContact[1]) |
           RUVEK_HEARS(ContactListener, OnContactEnd, kContact[2]);
}
#undef RUVEK_HEARS

}  // namespace engine
