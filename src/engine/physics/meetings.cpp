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

constexpr std::uint32_t kListenerTraits = OverlapListener::kTraits[0] | OverlapListener::kTraits[1] |
                                          OverlapListener::kTraits[2] | ContactListener::kTraits[0] |
                                          ContactListener::kTraits[1] | ContactListener::kTraits[2];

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

void InsertSorted(List<std::uint32_t>& list, std::uint32_t value) {
    const auto place = std::ranges::lower_bound(list, value);
    if (place == list.end() || *place != value) list.insert(place, value);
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

Meetings::Meetings() {
    meets.fill(LayerMask::All());
    ignoredPairs.reserve(kUsualPairs);
    lapsed.reserve(kUsualPairs);
    overlaps.reserve(kUsualPairs);
    contacts.reserve(kUsualPairs);
}

bool Meetings::MayMeet(const Collider& a, const Collider& b) const {
    const int layerA = a.layer;
    const int layerB = b.layer;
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
    NoteRulesChanged();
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

void Meetings::NoteLeaving(std::uint32_t serial) {
    InsertSorted(lapsed, serial);
}

void Meetings::Deliver(b2World& solver) {
    FindOverlaps();
    FindContacts(solver);
    if (HearingIsStale()) {
        for (List<Pair>* pairs : {&overlaps, &contacts})
            std::ranges::for_each(*pairs, [&](Pair& pair) { Listen(pair); });
        componentsHeard = Node::ComponentsAdded();
        bodyChangesHeard = bodyChanges;
    }

    Announce(overlaps, OverlapListener::kTraits, [](Phase phase, Collider& own, Collider& other, Vec2, Vec2) {
        constexpr std::array kHooks{&OverlapListener::OnOverlapBegin, &OverlapListener::OnOverlapStay,
                                    &OverlapListener::OnOverlapEnd};
        TellListeners<OverlapListener>(own, OverlapListener::kTraits[int(phase)],
                                       [&](auto& listener) { (listener.*kHooks[int(phase)])(other); });
    });
    Announce(contacts, ContactListener::kTraits,
             [](Phase phase, Collider& own, Collider& other, Vec2 point, Vec2 normal) {
                 constexpr std::array kHooks{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                                             &ContactListener::OnContactEnd};
                 const Contact contact{own, other, point, normal};
                 TellListeners<ContactListener>(own, ContactListener::kTraits[int(phase)],
                                                [&](auto& listener) { (listener.*kHooks[int(phase)])(contact); });
             });
    Settle(overlaps);
    Settle(contacts);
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

// Box2D's sensors do not see static and kinematic bodies from each other, so triggers are our own business. Only the
// pairs of those that moved are looked at again; the others go on as they were.
void Meetings::FindOverlaps() {
    // One that is back where its last search saw it keeps its pairs, and those that moved find it in their own turn.
    for (const Ref<Collider>& collider : changed) {
        if (!collider) continue;
        if (HasMovedSinceSearch(*collider)) {
            InsertSorted(lapsed, collider->serial);
        } else {
            collider->overlapsAreStale = false;
        }
    }
    if (!lapsed.empty()) {
        for (Pair& pair : overlaps) {
            const auto lapses = [&](std::uint32_t serial) { return std::ranges::binary_search(lapsed, serial); };
            if (lapses(pair.serials.first) || lapses(pair.serials.second)) pair.found = false;
        }
        lapsed.clear();
    }
    for (const Ref<Collider>& collider : changed) {
        if (collider) SearchAround(*collider);
    }
    changed.clear();

    if (rulesSeen == rulesVersion) return;
    rulesSeen = rulesVersion;
    for (Pair& pair : overlaps) pair.allowed = pair.IsIntact() && MayMeet(*pair.a, *pair.b);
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
            if (Intersect(*own, fixture)) NoteIntersection(collider, other);
        });
    }
}

/// Colliders made of several fixtures are found more than once.
void Meetings::NoteIntersection(Collider& a, Collider& b) {
    const Key serials = std::minmax(a.serial, b.serial);
    if (Pair* known = Find(overlaps, serials)) {
        known->found = true;
        return;
    }
    const auto place = std::ranges::upper_bound(overlaps, serials, {}, &Pair::serials);
    Pair& pair = *overlaps.emplace(place, a, b);
    pair.allowed = MayMeet(a, b);
    Listen(pair);
}

// Of the contacts between the same two colliders, the first that Box2D lists speaks for them.
void Meetings::FindContacts(b2World& solver) {
    for (Pair& pair : contacts) pair.found = false;
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider& first = Solver::OwnerOf(*contact->GetFixtureA());
        Collider& second = Solver::OwnerOf(*contact->GetFixtureB());
        Pair* known = Find(contacts, std::minmax(first.serial, second.serial));
        if (known && known->found) continue;
        b2WorldManifold touch;
        contact->GetWorldManifold(&touch);
        const Vec2 point = Solver::FromSolver(touch.points[0]);
        const Vec2 normal = Solver::FromSolver(touch.normal);
        if (!known) {
            const Pair pair(first, second, point, normal);
            known = &*contacts.insert(std::ranges::upper_bound(contacts, pair.serials, {}, &Pair::serials), pair);
            Listen(*known);
        }
        known->point = point;
        known->normal = first.serial < second.serial ? normal : -normal;
        known->found = true;
    }
}

Meetings::Pair* Meetings::Find(List<Pair>& pairs, Key serials) {
    const auto place = std::ranges::lower_bound(pairs, serials, {}, &Pair::serials);
    return place != pairs.end() && place->serials == serials ? &*place : nullptr;
}

/// Whether a component may have come to a node since the pairs were last told who listens on either side.
bool Meetings::HearingIsStale() const {
    return componentsHeard != Node::ComponentsAdded() || bodyChangesHeard != bodyChanges;
}

void Meetings::Listen(Pair& pair) const {
    const auto heardBy = [](const Ref<Collider>& side) -> std::uint8_t {
        if (!side) return 0;
        std::uint32_t traits = 0;
        const auto add = [&](const Node& node) {
            for (const Ref<Component>& component : node.Components()) {
                if (component) traits |= component->GetType().Traits();
            }
        };
        add(side->GetNode());
        if (const Body* body = side->body.Get(); body && &body->GetNode() != &side->GetNode()) add(body->GetNode());
        return static_cast<std::uint8_t>(traits & kListenerTraits);
    };
    pair.heardByA = heardBy(pair.a);
    pair.heardByB = heardBy(pair.b);
}

// In the order of the pairs: first the ends, then the beginnings and stays.
void Meetings::Announce(List<Pair>& pairs, const Traits& traits, Notice notice) {
    for (Pair& pair : pairs) {
        if (pair.met && !pair.Meets()) AnnounceToBoth(pair, Phase::End, traits[int(Phase::End)], notice);
    }
    for (Pair& pair : pairs) {
        if (!pair.Meets()) continue;
        const Phase phase = pair.met ? Phase::Stay : Phase::Begin;
        AnnounceToBoth(pair, phase, traits[int(phase)], notice);
    }
}

void Meetings::AnnounceToBoth(Pair& pair, Phase phase, std::uint32_t trait, Notice notice) {
    // A listener may have added one.
    if (HearingIsStale()) Listen(pair);
    if (!((pair.heardByA | pair.heardByB) & trait) || !pair.IsIntact()) return;
    if (pair.heardByA & trait) notice(phase, *pair.a, *pair.b, pair.point, pair.normal);
    if (HearingIsStale()) Listen(pair);
    // The first side's answer may have taken the second out of the world.
    if ((pair.heardByB & trait) && pair.a && pair.b && pair.b->serial == pair.serials.second)
        notice(phase, *pair.b, *pair.a, pair.point, -pair.normal);
}

template <class Listener, class Tell>
void Meetings::TellListeners(Collider& collider, std::uint32_t trait, const Tell& tell) {
    const Ref<Body> body = collider.body;
    TellNode<Listener>(collider.GetNode(), trait, tell);
    if (body && &body->GetNode() != &collider.GetNode()) TellNode<Listener>(body->GetNode(), trait, tell);
}

/// Drops what has ended, and remembers what meets for the next step.
void Meetings::Settle(List<Pair>& pairs) {
    std::erase_if(pairs, [](const Pair& pair) { return !pair.found; });
    for (Pair& pair : pairs) pair.met = pair.Meets();
}

}  // namespace engine
