#pragma once

#include <array>
#include <cstdint>

#include "engine/base/function_ref.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"

class b2World;

namespace engine {

class Collider;

/// Knows which colliders may meet and which do, and tells their listeners.
class Meetings {
public:
    Meetings();

    /// Whether their layers and the ignored pairs let them.
    bool MayMeet(const Collider& a, const Collider& b) const;
    void SetIgnored(Collider& a, Collider& b, bool ignored);
    /// Drops a dying collider's ignored pairs.
    void Forget(const Collider& collider);

    /// The collider came into the world, moved or changed shape. Only such are searched for overlaps.
    void NoteChanged(Collider& collider);
    /// The collider leaves the world under this serial: its meetings end, and nobody hears of it.
    void NoteLeaving(std::uint32_t serial);
    /// What `MayMeet` answers may have changed for pairs that are already known.
    void NoteRulesChanged() { ++rulesVersion; }
    /// A collider now tells another body's node, so what its pairs know of their listeners may be out of date.
    void NoteBodyChanged() { ++bodyChanges; }
    /// Finds what meets now that the solver has run, and sends the notices.
    void Deliver(b2World& solver);

    static bool SendOverlapEnd(Collider& receiver, Collider& other);

    /// For each layer, those that it is willing to meet.
    std::array<LayerMask, kLayerCount> meets;

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    enum class Phase { Begin, Stay, End };

    /// Two colliders that meet, met in the step before, or, for overlaps, intersect whether they may meet or not.
    struct Pair {
        /// `normal` points from `first` to `second`.
        Pair(Collider& first, Collider& second, Vec2 point = {}, Vec2 normal = {});
        /// Whether both have been in the world ever since.
        bool IsIntact() const;
        bool Meets() const { return found && allowed; }

        Key serials;  // In rising order, as are `a` and `b`.
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 point;
        Vec2 normal;
        /// The traits of the components that each side tells (see `TellListeners`), or more: most pairs are heard by
        /// nobody, and need no notice worked out.
        std::uint8_t heardByA = 0;
        std::uint8_t heardByB = 0;
        bool met = false;     // In the step before.
        bool found = true;    // In this step: intersecting, or touching.
        bool allowed = true;  // What `MayMeet` said when last asked; contacts are only made between those it lets.
    };

    using Notice = FunctionRef<void(Phase, Collider& own, Collider& other, Vec2 point, Vec2 normal)>;
    using Traits = std::array<std::uint32_t, 3>;

    void FindOverlaps();
    static bool HasMovedSinceSearch(Collider& collider);
    void SearchAround(Collider& collider);
    void NoteIntersection(Collider& a, Collider& b);
    void FindContacts(b2World& solver);
    static Pair* Find(List<Pair>& pairs, Key serials);
    bool HearingIsStale() const;
    void Listen(Pair& pair) const;
    void Announce(List<Pair>& pairs, const Traits& traits, Notice notice);
    void AnnounceToBoth(Pair& pair, Phase phase, std::uint32_t trait, Notice notice);
    template <class Listener, class Tell>
    static void TellListeners(Collider& collider, std::uint32_t trait, const Tell& tell);
    static void Settle(List<Pair>& pairs);

    List<Key> ignoredPairs;  // Sorted.
    List<Ref<Collider>> changed;
    /// Sorted. Serials whose overlaps lapse at the next search: of colliders that moved, which then find theirs anew,
    /// and of those that left the world.
    List<std::uint32_t> lapsed;
    /// Sorted by serials. A pair stays until it neither meets nor, for overlaps, intersects.
    List<Pair> overlaps;
    List<Pair> contacts;
    std::uint32_t lastNumber = 0;
    std::uint32_t rulesVersion = 0;
    std::uint32_t rulesSeen = 0;
    std::uint32_t bodyChanges = 0;
    /// What `HearingIsStale` compares with.
    unsigned componentsHeard = 0;
    std::uint32_t bodyChangesHeard = 0;
};

}  // namespace engine
