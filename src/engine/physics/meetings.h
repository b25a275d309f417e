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
    /// Finds what meets now that the solver has run, and sends the notices.
    void Deliver(b2World& solver);

    static bool SendOverlapEnd(Collider& receiver, Collider& other);

    /// For each layer, those that it is willing to meet.
    std::array<LayerMask, kLayerCount> meets;

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    enum class Phase { Begin, Stay, End };

    struct Pair {
        /// `normal` points from `first` to `second`.
        Pair(Collider& first, Collider& second, Vec2 point = {}, Vec2 normal = {});
        /// Whether both have been in the world ever since.
        bool IsIntact() const;

        Key serials;  // In rising order, as are `a` and `b`.
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 point;
        Vec2 normal;
    };

    /// The pairs of this step and of the one before, each sorted.
    struct Roll {
        void BeginStep();

        List<Pair> now;
        List<Pair> before;
    };

    using Notice = FunctionRef<void(Phase, Collider& own, Collider& other, Vec2 point, Vec2 normal)>;

    static void SortAndThin(List<Pair>& pairs);
    void FindOverlaps();
    static bool HasMovedSinceSearch(Collider& collider);
    void SearchAround(Collider& collider);
    void FindContacts(b2World& solver);
    static void Announce(const Roll& roll, Notice notice);
    static void AnnounceToBoth(const Pair& pair, Phase phase, Notice notice);
    template <class Listener, class Tell>
    static void TellListeners(Collider& collider, std::uint32_t trait, const Tell& tell);

    List<Key> ignoredPairs;  // Sorted.
    List<Ref<Collider>> changed;
    List<Pair> intersections;  // The overlaps before `MayMeet` has its say.
    Roll overlaps;
    Roll contacts;
    std::uint32_t lastNumber = 0;
};

}  // namespace engine
