/*
 * Records what overlap and contact listeners hear while scenes are stepped, and compares the
 * records with the expected order. A pair that starts to touch sends a begin in that step, a stay
 * in each later step, and an end when it parts, so n steps in touch give one begin and n - 1
 * stays. Witness keeps the record, and Take empties it, so a later check sees only what came
 * since. Each step lasts 0.02 seconds, which the velocities and counts rest on.
 */
#include "engine/physics/edge_collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/rect_collider.h"
#include "support/allocations.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down "+Name" for a beginning and "-Name" for an end, and counts the stays.
class Witness : public Component, public OverlapListener, public ContactListener {
public:
    static void Describe(Type<Witness>&) {}

    // Hands over the record and leaves an empty one behind. The count of stays is not reset.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void OnOverlapBegin(Collider& other) override {
        heard.push_back("+" + other.Name());
        // Runs after the name is written down, so a hook that throws still leaves the event in the
        // record.
        if (onBegin) onBegin(other);
    }
    void OnOverlapStay(Collider& other) override {
        ++stays;
        // Read during delivery, so it shows the velocity that the other body has at that moment. A
        // collider without a body leaves the last value in place.
        if (const Ref<Body> body = other.GetBody()) velocity = body->Velocity();
    }
    void OnOverlapEnd(Collider& other) override { heard.push_back("-" + other.Name()); }
    void OnContactBegin(const Contact& contact) override {
        heard.push_back("+solid " + contact.other.Name());
        normal = contact.normal;
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { heard.push_back("-solid " + contact.other.Name()); }

    std::function<void(Collider&)> onBegin;
    std::vector<std::string> heard;
    // Counts overlaps and contacts together.
    int stays = 0;
    Vec2 velocity;
    // Written when a contact begins and not updated by its stays.
    Vec2 normal;
};
RUVEK_REGISTER(Witness);

/// Hears of beginning overlaps and lasting contacts only, through private hooks.
class PrivateEar : public Component, public OverlapListener, public ContactListener {
public:
    static void Describe(Type<PrivateEar>&) {}

    std::vector<std::string> heard;

private:
    void OnOverlapBegin(Collider& other) override { heard.push_back("+" + other.Name()); }
    void OnContactStay(const Contact& contact) override { heard.push_back("=solid " + contact.other.Name()); }
};
RUVEK_REGISTER(PrivateEar);

/// Hears all that its base hears, with no hook of its own.
class Heir : public Witness {
public:
    // Naming the base lets a lookup by Witness and its inherited hooks apply to this type too.
    static void Describe(Type<Heir>& type) { type.Base<Witness>(); }
};
RUVEK_REGISTER(Heir);

class MeetingsTest : public PhysicsTest {
protected:
    /// A fixed trigger at the origin with a kinematic visitor inside.
    void LoadZone() {
        Load(R"(
- {name: Zone, components: {RectCollider: {trigger: true, size: [4, 4]}, Witness: {}}}
- {name: Visitor, components: {Body: {motion: Kinematic}, CircleCollider: {}, Witness: {}}})");
    }
    // Returns all that was heard since the last Take, not just in this one step, so a test that
    // wants a single step's events must empty the record first.
    std::vector<std::string> StepAndHear(std::string_view name) {
        Steps();
        return On<Witness>(name)->Take();
    }
};

TEST_F(MeetingsTest, TriggersMeetWhateverMovesAndNothingThatStands) {
    Load(R"(
- {name: Zone, components: {RectCollider: {trigger: true, size: [40, 4]}, Witness: {enabled: false}}}
- {name: Kinematic, position: [2, 0], components: {Body: {motion: Kinematic}, RectCollider: {}}}
- {name: Dynamic, position: [4, 0], components: {Body: {gravityScale: 0}, EdgeCollider: {}}}
- {name: Trigger, position: [6, 0], components: {Body: {motion: Kinematic}, CircleCollider: {trigger: true}}}
- {name: Static, position: [8, 0], components: {Body: {motion: Static}, RectCollider: {}}}
- {name: Fixed, position: [10, 0], components: {RectCollider: {}}})");
    // The listener is disabled and hears all the same. The static body and the collider without a
    // body are left out, because neither moves and the zone does not either. The events of one
    // step are compared without regard to order.
    EXPECT_THAT(StepAndHear("Zone"), testing::UnorderedElementsAre("+Kinematic", "+Dynamic", "+Trigger"));
    // Writing its node counts as moving, so a collider without a body meets the trigger from then
    // on.
    NodeNamed("Fixed").SetPosition(Vec2(11, 0));
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Fixed"));
    BodyOf("Static").SetKinematic(true);
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Static"));
}

TEST_F(MeetingsTest, BothSidesHearOfBeginningEveryStayAndEnd) {
    LoadZone();
    Steps(100);
    BodyOf("Visitor").MoveTo({0, -1});
    Steps();
    // One unit down in 0.02 seconds is a velocity of -50, which is visible only while the stay is
    // delivered.
    EXPECT_THAT(On<Witness>("Zone")->velocity, IsNear(Vec2(0, -50))) << "a move is reported while it is delivered";
    // The first of the 101 steps sent the begin, and the other 100 each sent a stay.
    EXPECT_EQ(On<Witness>("Zone")->stays, 100);
    BodyOf("Visitor").MoveTo({9, 0});
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Visitor", "-Visitor"));
    EXPECT_THAT(StepAndHear("Visitor"), ElementsAre("+Zone", "-Zone"));
}

TEST_F(MeetingsTest, ABodysNodeHearsForItsChildCollidersWhichDoNotMeetEachOther) {
    Load(R"(
- name: Cloud
  components: {Body: {motion: Kinematic}, RectCollider: {size: [0.1, 0.1]}, Witness: {}}
  children: [{name: Feeler, components: {CircleCollider: {trigger: true, radius: 3}}}]
- name: Ring
  components:
    PolygonCollider: {paths: [[[-2, -2], [2, -2], [2, 2], [-2, 2]], [[-1, -1], [1, -1], [1, 1], [-1, 1]]]})");
    // The cloud's own collider lies in the ring's hole and touches nothing, so this comes from the
    // child's. The feeler also covers the cloud's collider, but both belong to one body and do not
    // meet. The ring touches it all around and is still heard of once.
    EXPECT_THAT(StepAndHear("Cloud"), ElementsAre("+Ring"));
}

TEST_F(MeetingsTest, ACollidersGoingSendsNoEndAndItsReturnBeginsAnew) {
    LoadZone();
    StepAndHear("Zone");
    NodeNamed("Visitor").SetActive(false);
    NodeNamed("Visitor").SetActive(true);
    // The record was emptied before, so a missing "-Visitor" shows that switching off sent no end,
    // while the return still counts as a new beginning.
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Visitor"));
    ColliderOf("Visitor").SetEnabled(false);
    EXPECT_THAT(StepAndHear("Zone"), IsEmpty());
    ColliderOf("Visitor").SetEnabled(true);
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Visitor"));
    DestroyNow(NodeNamed("Visitor"));
    EXPECT_THAT(StepAndHear("Zone"), IsEmpty());
}

TEST_F(MeetingsTest, WhatComesBackInPlaceMeetsAsBeforeAndWhatChangesShapeInPlaceMeetsAnew) {
    LoadZone();
    Load("{name: Resting, position: [5, 0], components: {Body: {gravityScale: 0}, CircleCollider: {}}}");
    StepAndHear("Zone");
    for (int i = 0; i < 3; ++i) {
        // Meetings are judged when a step runs, so leaving and returning between two steps goes
        // unnoticed. Three rounds give three stays and no begin or end.
        NodeNamed("Zone").SetPosition(Vec2(9, 9));
        NodeNamed("Zone").SetPosition(Vec2(0, 0));
        BodyOf("Visitor").SetPosition({0, 0});
        Steps();
    }
    EXPECT_THAT(On<Witness>("Zone")->Take(), IsEmpty());
    EXPECT_EQ(On<Witness>("Zone")->stays, 3);
    // The resting circle spans 4.5 to 5.5. A zone 12 wide reaches 6 and takes it in, and one 4
    // wide reaches 2 and lets it go. The visitor stays inside both sizes, so nothing is heard of
    // it.
    On<RectCollider>("Zone")->SetSize({12, 4});
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Resting"));
    On<RectCollider>("Zone")->SetSize({4, 4});
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("-Resting"));
}

TEST_F(MeetingsTest, LayersAndIgnoredPairsApplyToTriggersAtOnce) {
    LoadZone();
    NodeNamed("Zone").SetLayer(FindLayer("Overlay"));
    StepAndHear("Zone");
    NodeNamed("Visitor").SetLayer(FindLayer("Capture"));
    // Unlike a collider that is switched off, one that may no longer meet the other does send an
    // end, though nothing has moved.
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("-Visitor"));
    NodeNamed("Visitor").SetLayer(0);
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("+Visitor"));
    Physics::SetIgnored(ColliderOf("Zone"), ColliderOf("Visitor"), true);
    EXPECT_THAT(StepAndHear("Zone"), ElementsAre("-Visitor"));
}

TEST_F(MeetingsTest, AListenerMayDestroyBothSidesOrThrow) {
    LoadZone();
    int merges = 0;
    for (const auto name : {"Zone", "Visitor"}) {
        // Both sides get the same hook, and whichever is called first destroys both nodes. The
        // second must then not be called, so the count stays at 1. The throw comes after the
        // destruction and must end up as a reported error without stopping the steps.
        On<Witness>(name)->onBegin = [&](Collider&) {
            ++merges;
            DestroyNow(NodeNamed("Zone"));
            DestroyNow(NodeNamed("Visitor"));
            throw std::runtime_error("clumsy");
        };
    }
    Steps(2);
    EXPECT_EQ(merges, 1);
    ExpectError("clumsy");
}

TEST_F(MeetingsTest, AnEndCanBeSentByHand) {
    LoadZone();
    Load("{name: Deaf, components: {RectCollider: {}}}");
    // No step has run, so no overlap ever began, and the end is sent regardless. Only the first
    // collider's listeners hear it, and the result tells whether there was one.
    EXPECT_TRUE(Physics::SendOverlapEnd(ColliderOf("Zone"), ColliderOf("Visitor")));
    EXPECT_THAT(On<Witness>("Zone")->Take(), ElementsAre("-Visitor"));
    EXPECT_THAT(On<Witness>("Visitor")->Take(), IsEmpty());
    EXPECT_FALSE(Physics::SendOverlapEnd(ColliderOf("Deaf"), ColliderOf("Visitor")));
}

TEST_F(MeetingsTest, ListenersHearTheHooksTheyOverrideHoweverTheyDoIt) {
    Load(R"(
- {name: Zone, components: {RectCollider: {trigger: true, size: [4, 4]}, PrivateEar: {}}}
- {name: Visitor, components: {Body: {motion: Kinematic}, CircleCollider: {}, Heir: {}}}
- {name: Ball, position: [20, 0.5], components: {Body: {}, CircleCollider: {radius: 0.5}, PrivateEar: {}}}
- {name: Floor, position: [20, 0], components: {EdgeCollider: {}}})");
    Steps(3);
    EXPECT_THAT(On<PrivateEar>("Zone")->heard, ElementsAre("+Visitor"));
    EXPECT_THAT(On<Heir>("Visitor")->Take(), ElementsAre("+Zone"));
    EXPECT_EQ(On<Heir>("Visitor")->stays, 2);
    // The ball starts in touch with the floor, so the first of three steps is the begin, which
    // this listener does not override, and the other two are stays.
    EXPECT_THAT(On<PrivateEar>("Ball")->heard, ElementsAre("=solid Floor", "=solid Floor"));

    BodyOf("Visitor").MoveTo({9, 0});
    Steps();
    EXPECT_THAT(On<Heir>("Visitor")->Take(), ElementsAre("-Zone"));
    // The record is not emptied here, so the same single entry shows that the end left no trace.
    EXPECT_THAT(On<PrivateEar>("Zone")->heard, ElementsAre("+Visitor"));
    EXPECT_TRUE(Physics::SendOverlapEnd(ColliderOf("Zone"), ColliderOf("Visitor"))) << "a listener that ignores ends";
}

TEST_F(MeetingsTest, ListenersThatComeLaterHearAtOnceAndSoDoesANewBody) {
    Load(R"(
- {name: Zone, components: {RectCollider: {trigger: true, size: [4, 4]}}}
- {name: Visitor, components: {Body: {motion: Kinematic}}, children: [{name: Feeler, components: {CircleCollider: {}}}]}
- {name: Carrier, position: [1, 0], components: {Body: {motion: Kinematic}, Witness: {}}}
- {name: Ball, position: [20, 0.5], components: {Body: {}, CircleCollider: {radius: 0.5}}}
- {name: Floor, position: [20, 0], components: {EdgeCollider: {}}})");
    Steps(3);
    NodeNamed("Zone").Add<Witness>();
    NodeNamed("Floor").Add<Witness>();
    Steps();
    // The pairs met before these listeners existed, so they get no begin for them, but the next
    // step brings a stay.
    EXPECT_EQ(On<Witness>("Zone")->stays, 1);
    EXPECT_EQ(On<Witness>("Floor")->stays, 1);

    NodeNamed("Feeler").SetParent(NodeNamed("Carrier"));
    Steps();
    EXPECT_EQ(On<Witness>("Carrier")->stays, 1) << "the collider's new body hears its overlap go on";
    EXPECT_THAT(On<Witness>("Carrier")->Take(), IsEmpty());

    // One that a listener adds hears the rest of the same step.
    On<Witness>("Zone")->onBegin = [&](Collider&) { NodeNamed("Ball").Add<Witness>(); };
    // Lifts the ball off the floor and into the zone's corner, so one step holds both the
    // beginning of an overlap and the end of a contact. The speed is cleared so that the ball
    // stays near the place given.
    BodyOf("Ball").SetPosition({1.5f, 1.5f});
    BodyOf("Ball").SetVelocity({});
    Steps();
    EXPECT_THAT(On<Witness>("Zone")->Take(), ElementsAre("+Ball"));
    // The zone's listener adds this one while it hears of the ball, in time for the ball's own
    // side of that overlap. The contact's end is delivered after the overlap's beginning, so it is
    // heard too.
    EXPECT_THAT(On<Witness>("Ball")->Take(), ElementsAre("+Zone", "-solid Floor"));
    EXPECT_THAT(On<Witness>("Floor")->Take(), ElementsAre("-solid Ball"));
}

TEST_F(MeetingsTest, AContactsNormalPointsAtTheOther) {
    Load(R"(
- {name: Ball, position: [0, 2], components: {Body: {}, CircleCollider: {}, Witness: {}}}
- {name: Floor, components: {RectCollider: {}, Witness: {}}})");
    Steps(50);
    // The ball lies above the floor, so its normal points down to the floor, and the floor's
    // points up to the ball.
    EXPECT_THAT(On<Witness>("Ball")->normal, IsNear(Vec2(0, -1)));
    EXPECT_THAT(On<Witness>("Floor")->normal, IsNear(Vec2(0, 1)));
    BodyOf("Ball").SetPosition({5, 5});
    // The begin is left from the landing, as the record was not emptied. A body placed elsewhere
    // sends an end, which a collider that is switched off does not.
    EXPECT_THAT(StepAndHear("Floor"), ElementsAre("+solid Ball", "-solid Ball"));
}

TEST_F(MeetingsTest, ShapesRewrittenInEveryStepFakeNothingAndNothingIsAllocated) {
    Load(R"(
- {name: Water, components: {RectCollider: {trigger: true, size: [4, 4]}, Witness: {}}}
- {name: Rope, components: {EdgeCollider: {}, Witness: {}}}
- {name: Ball, position: [0, 0.5], components: {Body: {}, CircleCollider: {}}})");
    const auto water = On<RectCollider>("Water");
    const auto rope = On<EdgeCollider>("Rope");
    // Changes the trigger, the edge and the ignored pair before each step and runs the queries as
    // well. The hits go into a fixed array, so the queries need no storage of their own for
    // results.
    const auto play = [&] {
        std::array<Hit, 4> hits;
        for (int i = 0; i < 50; ++i) {
            const float reach = 2 + 0.1f * static_cast<float>(i);
            water->SetSize({reach, 4});
            rope->SetPoints(std::array{Vec2(-reach, 0), Vec2(reach, 0)});
            Physics::SetIgnored(*water, *rope, i % 2 == 0);
            Physics::CastRay({0, 9}, {0, -1}, 20, {}, hits);
            Physics::FindInCircle({}, 3, {}, hits);
            Physics::FindInRect({-1, -1, 2, 2}, {}, hits);
            Steps();
        }
    };
    // The first run lets buffers grow to the size they need, so that the second can be held to no
    // allocation at all.
    play();
    const std::size_t before = AllocationCount();
    play();
    // Compared before the records are taken, since building the expected lists may allocate.
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_THAT(On<Witness>("Water")->Take(), ElementsAre("+Ball"));
    EXPECT_THAT(On<Witness>("Rope")->Take(), ElementsAre("+solid Ball"));
    // Two runs of 50 steps are one begin and 99 stays. An end and a new begin caused by rewriting
    // the shape would lower the count.
    EXPECT_EQ(On<Witness>("Rope")->stays, 99);
}

}  // namespace
}  // namespace engine
