#include "engine/physics/meetings.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"

namespace engine {
namespace {

/// Room for a busy level from the start, so that no step has to allocate.
constexpr int kUsualPairs = 256;

/// Tells the components whose class overrides the hook that `trait` stands for; the others' hook would do nothing.
template <class Listener, class Tell>
void TellNode(const Node& node, std::uint32_t trait, const Tell& tell) {
    // By index, since a listener may add components.
    for (int i = 0; i < node.Components().Count(); ++i) {
        Component* component = node.Components()[i].Get();
        if (!component || !(component->GetType().Traits() & trait)) continue;
        if (auto* listener = CastTo<Listener>(component)) Guarded(component, [&] { tell(*listener); });
    }
}

bool Intersect(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

}  // namespace

Meetings::Pair::Pair(Collider& first, Collider& second, Vec2 point, Vec2 normal)
    : serials(std::minmax(first.serial, second.serial)), a(first), b(second), point(point), normal(normal) {
    if (first.serial < second.serial) return;
    std::swap(a, b);
    this->normal = -normal;
}

bool Meetings::Pair::IsIntact() const {
    return a && b && Key(a->serial, b->serial) == serials;
}

void Meetings::Roll::BeginStep() {
    std::swap(now, before);
    now.clear();
}

Meetings::Meetings() {
    meets.fill(LayerMask::All());
    ignoredPairs.reserve(kUsualPairs);
    for (List<Pair>* pairs : {&intersections, &overlaps.now, &overlaps.before, &contacts.now, &contacts.before}) {
        pairs->reserve(kUsualPairs);
    }
}

bool Meetings::MayMeet(const Collider& a, const Collider& b) const {
    const int layerA = a.GetNode().Layer();
    const int layerB = b.GetNode().Layer();
    return meets[layerA].Contains(layerB) && meets[layerB].Contains(layerA) &&
           !std::ranges::binary_search(ignoredPairs, Key(std::minmax(a.identity, b.identity)));
}

void Meetings::SetIgnored(Collider& a, Collider& b, bool ignored) {
    for (Collider* collider : {&a, &b}) {
        if (collider->identity == 0) collider->identity = ++lastNumber;
    }
    const Key key = std::minmax(a.identity, b.identity);
    const auto place = std::ranges::lower_bound(ignoredPairs, key);
    const bool listed = place != ignoredPairs.end() && *place == key;
    if (ignored == listed) return;
    if (ignored) {
        ignoredPairs.insert(place, key);
    } else {
        ignoredPairs.erase(place);
    }
    a.WakeNeighbours();
    b.WakeNeighbours();
}

void Meetings::Forget(const Collider& collider) {
    std::erase_if(ignoredPairs,
                  [&](Key key) { return key.first == collider.identity || key.second == collider.identity; });
}

void Meetings::NoteChanged(Collider& collider) {
    if (collider.serial == 0) collider.serial = ++lastNumber;
    if (!std::exchange(collider.overlapsAreStale, true)) changed.push_back(collider);
}

void Meetings::Deliver(b2World& solver) {
    FindOverlaps();
    FindContacts(solver);

    Announce(overlaps, [](Phase phase, Collider& own, Collider& other, Vec2, Vec2) {
        constexpr std::array kHooks{&OverlapListener::OnOverlapBegin, &OverlapListener::OnOverlapStay,
                                    &OverlapListener::OnOverlapEnd};
        TellListeners<OverlapListener>(own, OverlapListener::kTraits[int(phase)],
                                       [&](auto& listener) { (listener.*kHooks[int(phase)])(other); });
    });
    Announce(contacts, [](Phase phase, Collider& own, Collider& other, Vec2 point, Vec2 normal) {
        constexpr std::array kHooks{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                                    &ContactListener::OnContactEnd};
        const Contact contact{own, other, point, normal};
        TellListeners<ContactListener>(own, ContactListener::kTraits[int(phase)],
                                       [&](auto& listener) { (listener.*kHooks[int(phase)])(contact); });
    });
}

// The answer counts listeners that ignore ends too, as it always has.
bool Meetings::SendOverlapEnd(Collider& receiver, Collider& other) {
    const Node& node = receiver.GetNode();
    const bool listens = std::ranges::any_of(
        node.Components(), [](const Ref<Component>& component) { return CastTo<OverlapListener>(component.Get()); });
    TellNode<OverlapListener>(node, OverlapListener::kTraits[int(Phase::End)],
                              [&](auto& listener) { listener.OnOverlapEnd(other); });
    return listens;
}

/// Colliders made of several fixtures are found more than once.
void Meetings::SortAndThin(List<Pair>& pairs) {
    std::ranges::sort(pairs, {}, &Pair::serials);
    pairs.erase(std::ranges::unique(pairs, {}, &Pair::serials).begin(), pairs.end());
}

// Box2D's sensors do not see static and kinematic bodies from each other, so triggers are our own business.
void Meetings::FindOverlaps() {
    // One that is back where its last search saw it keeps its pairs, and those that moved find it in their own turn.
    for (const Ref<Collider>& collider : changed) {
        if (collider && !HasMovedSinceSearch(*collider)) collider->overlapsAreStale = false;
    }
    std::erase_if(intersections, [](const Pair& pair) {
        return !pair.IsIntact() || pair.a->overlapsAreStale || pair.b->overlapsAreStale;
    });
    for (const Ref<Collider>& collider : changed) {
        if (collider) SearchAround(*collider);
    }
    changed.clear();
    SortAndThin(intersections);

    overlaps.BeginStep();
    for (const Pair& pair : intersections) {
        if (MayMeet(*pair.a, *pair.b)) overlaps.now.push_back(pair);
    }
}

/// Whether its shape, its place or its moving may have changed whom it meets. Notes what it sees for the next time.
bool Meetings::HasMovedSinceSearch(Collider& collider) {
    Collider::Sighting sighting{.anchor = collider.anchor};
    if (collider.anchor) {
        const b2Transform& place = collider.anchor->GetTransform();
        sighting.place = {place.p.x, place.p.y, place.q.s, place.q.c};
        sighting.moves = collider.Moves();
    }
    const bool reshaped = std::exchange(collider.reshaped, false);
    const bool moved = std::exchange(collider.sighting, sighting) != sighting;
    return moved || reshaped || !collider.anchor || !collider.sawAStep;
}

void Meetings::SearchAround(Collider& collider) {
    collider.sawAStep = collider.IsLive();
    // Box2D's sleepers must hear of this even when it came back to the same place.
    if (collider.anchor && collider.anchor->GetType() == b2_staticBody) collider.WakeNeighbours();
    if (!std::exchange(collider.overlapsAreStale, false)) return;
    for (const b2Fixture* own : collider.fixtures) {
        const b2AABB& box = own->GetAABB(0);
        const Rect area = Rect::FromCorners(Solver::FromSolver(box.lowerBound), Solver::FromSolver(box.upperBound));
        PhysicsWorld::Current().VisitFixturesNear(area, [&](b2Fixture& fixture) {
            Collider& other = Solver::OwnerOf(fixture);
            // One that is still stale finds this pair in its own turn.
            if (other.anchor == collider.anchor || other.overlapsAreStale) return;
            if (!(collider.trigger || other.trigger) || !(collider.Moves() || other.Moves())) return;
            if (Intersect(*own, fixture)) intersections.emplace_back(collider, other);
        });
    }
}

void Meetings::FindContacts(b2World& solver) {
    contacts.BeginStep();
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2WorldManifold touch;
        contact->GetWorldManifold(&touch);
        contacts.now.emplace_back(Solver::OwnerOf(*contact->GetFixtureA()), Solver::OwnerOf(*contact->GetFixtureB()),
                                  Solver::FromSolver(touch.points[0]), Solver::FromSolver(touch.normal));
    }
    SortAndThin(contacts.now);
}

void Meetings::Announce(const Roll& roll, Notice notice) {
    const auto lists = [](const List<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };
    for (const Pair& pair : roll.before) {
        if (!lists(roll.now, pair)) AnnounceToBoth(pair, Phase::End, notice);
    }
    for (const Pair& pair : roll.now)
        AnnounceToBoth(pair, lists(roll.before, pair) ? Phase::Stay : Phase::Begin, notice);
}

void Meetings::AnnounceToBoth(const Pair& pair, Phase phase, Notice notice) {
    if (!pair.IsIntact()) return;
    notice(phase, *pair.a, *pair.b, pair.point, pair.normal);
    // The first side's answer may have taken the second out of the world.
    if (pair.a && pair.b && pair.b->serial == pair.serials.second)
        notice(phase, *pair.b, *pair.a, pair.point, -pair.normal);
}

template <class Listener, class Tell>
void Meetings::TellListeners(Collider& collider, std::uint32_t trait, const Tell& tell) {
    const Ref<Body> body = collider.body;
    TellNode<Listener>(collider.GetNode(), trait, tell);
    if (body && &body->GetNode() != &collider.GetNode()) TellNode<Listener>(body->GetNode(), trait, tell);
}

}  // namespace engine
