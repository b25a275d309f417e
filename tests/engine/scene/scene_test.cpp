/*
 * Checks the life of nodes and components: the order of hooks, resting, moves, versions, searches,
 * casts, events and scene loads. Most tests load a small YAML scene, act on it, and compare the
 * words left in `Tally`, which `Take` empties so that the next comparison starts afresh. The types
 * at the top vary `Probe` in order, base layout and the hooks they override. It also holds the
 * registration of `Probe` and the bodies its header only declares.
 */
#include "engine/scene/clock.h"
#include "engine/scene/probe.h"
#include "support/allocations.h"
#include "support/engine_test.h"

using namespace engine;

RUVEK_REGISTER(Probe);

// These names are what YAML, `Send`, `Schedule` and `StartRoutine` go by. Both forms of `Ring`
// share one name, so a call is matched by its argument. `onDestroy` isn't listed, and tests listen
// to it in code.
void Probe::Describe(Type<Probe>& type) {
    type.Field("notes", &Probe::notes)
        .Field("onWake", &Probe::onWake)
        .Field("onFrame", &Probe::onFrame)
        .Field("onCount", &Probe::onCount)
        .Operation("Ring", Overload<>(&Probe::Ring))
        .Operation("Ring", Overload<int>(&Probe::Ring))
        .Operation("Tick", &Probe::Tick);
}

// Notes before it waits, so starting it leaves one tick at once and another for each frame it
// lives through.
Routine Probe::Tick() {
    while (true) {
        Tally::Note("tick");
        co_await NextFrame();
    }
}

namespace {

struct EarlyProbe : Probe {
    // An order below the default puts its hooks ahead of a plain probe's, even when its node lies
    // deeper in the tree.
    static void Describe(Type<EarlyProbe>& type) { type.Base<Probe>().Order(-1); }
};
RUVEK_REGISTER(EarlyProbe);

/// An interface that its implementers keep after their `Component` part, away from the object's start.
struct Chime {
    virtual ~Chime() = default;
    virtual int Pitch() const = 0;
};

struct Bell : Probe, Chime {
    static void Describe(Type<Bell>& type) { type.Base<Probe>(); }
    int Pitch() const override { return pitch; }
    int pitch = 0;
};
RUVEK_REGISTER(Bell);

/// Final, with its `Component` part behind another base, so that the object and its component part lie apart.
struct Gong final : Chime, Probe {
    static void Describe(Type<Gong>& type) { type.Base<Probe>(); }
    int Pitch() const override { return 1; }
};
RUVEK_REGISTER(Gong);

/// Hears moves, unlike the probe it is built on.
struct MoveEar : Probe {
    static void Describe(Type<MoveEar>& type) { type.Base<Probe>(); }
    void OnMoved() override { Tally::Note(GetType().Name() + " heard " + Name()); }
};
RUVEK_REGISTER(MoveEar);

// Inherits `OnMoved` and differs only in the type name it notes, which shows that a hook
// overridden in a base class is found as well.
struct OtherMoveEar : MoveEar {
    static void Describe(Type<OtherMoveEar>& type) { type.Base<MoveEar>(); }
};
RUVEK_REGISTER(OtherMoveEar);

using SceneGraph = EngineTest;

TEST_F(SceneGraph, HooksComeInTheFramesOrderAndByDeclaredOrder) {
    const auto root = Load(R"(
name: a
components: {Probe: {notes: wake enable start step frame late disable destroy}}
children:
  - {name: early, components: {EarlyProbe: {notes: wake frame}}}
  - {name: off, components: {Probe: {enabled: false, notes: wake enable frame destroy}}}
  - {name: asleep, active: false, components: {Probe: {notes: wake destroy}}}
)");
    // `early` wakes before its parent because of its order. `off` is disabled, so it wakes without
    // being enabled, and `asleep` doesn't wake at all while its node is inactive.
    EXPECT_EQ(Tally::Take(), "early.wake a.wake a.enable off.wake");
    RunFrames(1, Clock::kPhysicsStep);
    EXPECT_EQ(Tally::Take(), "a.start a.step early.frame a.frame a.late");
    Clock::SetScale(0);
    // `Destroy` waits for the frame to finish, so the frame and late hooks still run. Scale 0
    // leaves out the physics step. `off` was not enabled and so isn't disabled, and `asleep`,
    // which didn't wake, isn't told of its destruction.
    Destroy(root);
    RunFrames(1, Clock::kPhysicsStep);
    EXPECT_EQ(Tally::Take(), "early.frame a.frame a.late a.disable a.destroy off.destroy");
    EXPECT_FALSE(root);
}

TEST_F(SceneGraph, ANodeThatSwitchesItselfOffWhileWakingKeepsItsSubtreeAsleep) {
    const auto root = Load(R"(
name: root
components: {Probe: {notes: wake enable, onWake: {call: Node.SetActive, with: false}}}
children: [{name: child, components: {Probe: {notes: wake}}}]
)");
    // The node goes inactive inside its own wake, so neither its enable nor the child's wake may
    // follow.
    EXPECT_EQ(Tally::Take(), "root.wake");
    root->SetActive(true);
    // Waking happens once, so the root is only enabled this time, while the child wakes now.
    EXPECT_EQ(Tally::Take(), "root.enable child.wake");
}

TEST_F(SceneGraph, OneEnabledDuringAPassJoinsTheNextPassAfterItsStart) {
    Load(R"(
- {name: a, components: {Probe: {onFrame: {target: $b, call: Probe.enabled, with: true}}}}
- {name: b, components: {Probe: {enabled: false, notes: start frame late}}}
)");
    RunFrames();
    // `a` enables `b` during the frame pass. `b` gets no frame hook from the pass under way, but
    // it is started before the late pass and takes part in that.
    EXPECT_EQ(Tally::Take(), "b.start b.late");
}

TEST_F(SceneGraph, ARestingComponentIsPassedByUntilWokenAndKeepsItsPlace) {
    Load(R"(
- {name: a, components: {Probe: {notes: frame}}}
- {name: b, components: {Probe: {notes: frame late}}}
- {name: c, components: {Probe: {notes: frame}}}
)");
    RunFrames();
    // Drops the notes of the first frame, so that what follows shows resting only.
    Tally::Take();
    const auto a = On<Probe>("a"), b = On<Probe>("b"), c = On<Probe>("c");
    // Rest holds for one hook: the late hook goes on.
    b->Rest(Hook::Frame);
    RunFrames();
    EXPECT_EQ(Tally::Take(), "a.frame c.frame b.late");
    EXPECT_TRUE(b->IsResting(Hook::Frame));
    EXPECT_FALSE(b->IsResting(Hook::LateFrame));

    // Leaving the pass wakes it, and it comes back in its old place.
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_FALSE(b->IsResting(Hook::Frame));
    RunFrames();
    EXPECT_EQ(Tally::Take(), "a.frame b.frame c.frame b.late");

    // Woken after its turn, it is called from the next pass; woken before its turn, in the same one.
    b->Rest(Hook::Frame);
    // `c` comes after `b`, so in the first frame `b` has already been passed over and is called
    // only in the second.
    c->onFrame.Listen(c.Get(), [b] { b->Wake(Hook::Frame); });
    RunFrames(2);
    EXPECT_EQ(Tally::Take(), "a.frame c.frame b.late a.frame b.frame c.frame b.late");
    b->Rest(Hook::Frame);
    // `a` comes before `b`, so the wake takes effect in the same frame. The listener on `c` is
    // still there and wakes one that is already awake, which changes nothing.
    a->onFrame.Listen(a.Get(), [b] { b->Wake(Hook::Frame); });
    RunFrames();
    EXPECT_EQ(Tally::Take(), "a.frame b.frame c.frame b.late");
}

TEST_F(SceneGraph, OneThatWasNeverLiveNeitherRestsNorWakesAnother) {
    Load("[{name: a, components: {Probe: {notes: frame}}}, {name: off, components: {Probe: {enabled: false}}}]");
    const auto a = On<Probe>("a"), off = On<Probe>("off");
    a->Rest(Hook::Frame);
    // `off` was not enabled and holds no place in a pass. Its calls must change nothing, above all
    // not the rest of `a`, whose frame note stays out.
    off->Wake(Hook::Frame);
    off->Rest(Hook::LateFrame);
    RunFrames();
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_FALSE(off->IsResting(Hook::LateFrame));
}

// Waking is no repeating hook: it has no pass, and so no place to rest from.
TEST_F(SceneGraph, RestingFromAHookWithoutAPassChangesNothing) {
    Load("[{name: a, components: {Probe: {notes: frame}}}]");
    const auto a = On<Probe>("a");
    a->Rest(Hook::Wake);
    EXPECT_FALSE(a->IsResting(Hook::Wake));
    a->Wake(Hook::Wake);
    RunFrames();
    EXPECT_EQ(Tally::Take(), "a.frame");
}

TEST_F(SceneGraph, AFailingCallbackIsLoggedOnceAndTheFrameGoesOn) {
    Load("[{name: a, components: {Probe: }}, {name: b, components: {Probe: {notes: frame}}}]");
    const auto probe = On<Probe>("a");
    // The listener goes through an empty reference. The error is logged under the component's
    // name, and `b`, which comes later in the same pass, still gets its frame.
    probe->onFrame.Listen(probe.Get(), [] { Ref<Node>()->SetActive(true); });
    probe->onFrame.Listen(probe.Get(), [] { List<int>()[0] = 1; });
    RunFrames();
    EXPECT_EQ(ExpectError("a (Probe): used an empty reference to a Node"), 1);
    EXPECT_EQ(ExpectError("a (Probe)"), 1);
    EXPECT_EQ(Tally::Take(), "b.frame");
}

// A new node may take the place of a destroyed one. The old reference must stay empty and differ
// from the new one instead of leading to it.
TEST_F(SceneGraph, AReferenceStaysEmptyWhenItsSlotIsUsedAgain) {
    const Ref<Node> old = Node::Create("old");
    DestroyNow(old);
    const Ref<Node> fresh = Node::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_NE(old, fresh);
}

TEST_F(SceneGraph, DestructionCallbacksMayRescueChildrenAndDestroyAncestors) {
    const auto root = Load("{name: root, children: [{name: a, components: {Probe: }, children: [{name: saved}]}]}");
    const Ref<Node> saved = NodeNamed("saved");
    On<Probe>("a")->onDestroy.Listen(nullptr, [&] {
        // Taken out of the tree first, `saved` is no longer below `root` and outlives it. The next
        // line then destroys an ancestor of the node whose destruction is still under way.
        saved->SetParent({});
        DestroyNow(root);
    });
    DestroyNow(NodeNamed("a"));
    RunFrames();
    EXPECT_FALSE(root);
    EXPECT_TRUE(saved->IsActive());
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldPlacementAndChangesScene) {
    // Turns by right angles keep the axes aligned, so the uneven, mirrored scale can be undone
    // exactly in the child's local values.
    const auto parent = Load("{position: [5, 1], rotation: 90, scale: [2, -4]}");
    const auto node = Load("{position: [1, 2, 3], rotation: 180}");
    node->SetParent(parent);
    EXPECT_LT(Distance(node->Position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_NEAR(node->Angle(), 180, 1e-3f);
    EXPECT_LT(Distance(node->WorldScale(), Vec3(1)), 1e-4f);
    EXPECT_EQ(node->SceneName(), parent->SceneName());
    // A node can't go below its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(node), std::invalid_argument);

    // A scale of zero can't be inverted: no local position reaches (9, 9), and the child falls on
    // its parent's place at (5, 1).
    parent->SetLocalScale(Vec3(0));
    node->SetPosition(Vec2(9, 9));
    EXPECT_EQ(node->Position2D(), Vec2(5, 1));
}

TEST_F(SceneGraph, EveryLiveComponentThatHearsMovesHearsEachFirstMove) {
    const auto root = Load(R"(
name: parent
components: {Probe: , MoveEar: , Bell: , OtherMoveEar: }
children: [{name: child, components: {Bell: , OtherMoveEar: }}]
)");
    // The second change finds the placements already stale and tells nobody. The two reads at the
    // end make them fresh again, so the next call is heard anew.
    const auto move = [&](float x) {
        root->SetLocalPosition(Vec2(x, 0));
        root->SetLocalPosition(Vec2(x, 1));
        NodeNamed("child").Position();
        root->Position();
        return Tally::Take();
    };
    move(0);  // Placements not yet read were never told of.
    // `Probe` and `Bell` don't override `OnMoved` and so leave no note.
    EXPECT_EQ(move(1), "MoveEar heard parent OtherMoveEar heard parent OtherMoveEar heard child");

    DestroyNow(root->Get<MoveEar>());
    root->Get<OtherMoveEar>()->SetEnabled(false);
    root->Add<MoveEar>();
    // The destroyed and the disabled hearer stay silent, and the one just added is told at once.
    EXPECT_EQ(move(2), "MoveEar heard parent OtherMoveEar heard child");
    root->Get<OtherMoveEar>()->SetEnabled(true);
    // Enabled again, it is told in its place among the components, ahead of the `MoveEar` added
    // later.
    EXPECT_EQ(move(3), "OtherMoveEar heard parent MoveEar heard parent OtherMoveEar heard child");
}

// A hearer hears of its node's first move after a read, and only then, however deep below the move it lies.
TEST_F(SceneGraph, AHearerDeepBelowAMoveIsToldOnceUntilItsNodeIsRead) {
    const auto root = Load(R"(
name: root
children:
  - name: arm
    children:
      - {name: hand, children: [{name: finger, components: {MoveEar: }}]}
      - {name: sleeve, children: [{name: cuff}]}
)");
    Node& finger = NodeNamed("finger");
    Node& cuff = NodeNamed("cuff");
    // The reads make both branches fresh, which is what lets the first move be heard.
    finger.Position();
    cuff.Position();
    const auto nudge = [&](float x) {
        root->SetLocalPosition(Vec2(x, 0));
        return Tally::Take();
    };
    EXPECT_EQ(nudge(1), "MoveEar heard finger");
    EXPECT_EQ(nudge(2), "");
    NodeNamed("arm").Position();  // The hand between them is still stale.
    EXPECT_EQ(nudge(3), "");
    // A move further down changes nothing for a finger that is stale already.
    NodeNamed("hand").SetLocalPosition(Vec2(0, 1));
    EXPECT_EQ(nudge(4), "");
    // Composed from the root's x of 4 and the hand's y of 1. The read also freshens the nodes
    // above, so the next move is heard.
    EXPECT_EQ(finger.Position2D(), Vec2(4, 1));
    EXPECT_EQ(nudge(5), "MoveEar heard finger");
    // This branch has no hearer, but it must go stale all the same: the last read gave x = 0, and
    // the root has moved to 5 since.
    EXPECT_EQ(cuff.Position2D(), Vec2(5, 0));
}

// A hearer that comes to a stale node hears nothing until its node has been read, also where only the parent was
// read since the move.
TEST_F(SceneGraph, AHearerAddedToAStaleNodeWaitsForARead) {
    const auto root = Load(R"(
name: root
children: [{name: mid, children: [{name: leaf}]}]
)");
    Node& mid = NodeNamed("mid");
    Node& leaf = NodeNamed("leaf");
    // Composing the leaf needs its parent, so both are fresh before the root moves.
    leaf.Position();
    root->SetLocalPosition(Vec2(1, 0));
    mid.Add<MoveEar>();
    // `mid` was stale when its hearer came, and nobody has read it since, so this move is not news
    // to it.
    root->SetLocalPosition(Vec2(2, 0));
    EXPECT_EQ(Tally::Take(), "");
    mid.Position();

    leaf.Position();
    root->SetLocalPosition(Vec2(3, 0));
    // Drops the note `mid` made of the move to 3, which came after a read.
    Tally::Take();
    mid.Position();  // The leaf is stale now only because its parent changed since it was composed.
    leaf.Add<OtherMoveEar>();
    root->SetLocalPosition(Vec2(4, 0));
    // `mid` was read after the last move and the leaf was not, so only the first is told.
    EXPECT_EQ(Tally::Take(), "MoveEar heard mid");
    EXPECT_EQ(leaf.Position2D(), Vec2(4, 0));
    mid.Position();
    root->SetLocalPosition(Vec2(5, 0));
    EXPECT_EQ(Tally::Take(), "MoveEar heard mid OtherMoveEar heard leaf");
}

TEST_F(SceneGraph, AReparentedSubtreeTakesItsHearersAlong) {
    const auto left = Load("{name: left, position: [10, 0]}");
    const auto right = Load("{name: right, position: [20, 0]}");
    const auto load = Load(R"(
name: load
children: [{name: ear, position: [0, 1], components: {MoveEar: }}]
)");
    Node& ear = NodeNamed("ear");
    // `Keep::Local` leaves the local position as it is, so the subtree shifts with its new parent:
    // the ear lands at 10 + 0 and 1.
    load->SetParent(left, Keep::Local);
    EXPECT_EQ(ear.Position2D(), Vec2(10, 1));
    Tally::Take();

    load->SetParent(right, Keep::Local);
    // Changing the parent counts as a move for the ear below, which was fresh.
    EXPECT_EQ(Tally::Take(), "MoveEar heard ear");
    left->SetLocalPosition(Vec2(0, 0));
    // The earlier parent moved in between, and that must not show in the result.
    EXPECT_EQ(ear.Position2D(), Vec2(20, 1));
    right->SetLocalPosition(Vec2(30, 0));
    EXPECT_EQ(Tally::Take(), "MoveEar heard ear");
    left->SetLocalPosition(Vec2(1, 0));
    EXPECT_EQ(Tally::Take(), "");

    // Moved below a stale parent, it is stale and told.
    EXPECT_EQ(ear.Position2D(), Vec2(30, 1));
    // Makes `left` stale before the subtree arrives; the ear itself was read just above and is
    // fresh.
    left->SetLocalPosition(Vec2(2, 0));
    load->SetParent(left, Keep::Local);
    EXPECT_EQ(Tally::Take(), "MoveEar heard ear");
    left->SetLocalPosition(Vec2(3, 0));
    // The ear is stale since it was moved over, so another move of its new parent tells it
    // nothing.
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_EQ(ear.Position2D(), Vec2(3, 1));
}

// Users compare versions to skip work, so one changes exactly once for each read after a move above it.
TEST_F(SceneGraph, APlacementVersionChangesOnceForEachMoveSinceTheLastRead) {
    const auto root = Load("{name: root, children: [{name: mid, children: [{name: leaf}]}]}");
    Node& mid = NodeNamed("mid");
    Node& leaf = NodeNamed("leaf");
    const unsigned first = leaf.PlacementVersion();
    EXPECT_EQ(leaf.PlacementVersion(), first);
    root->SetLocalPosition(Vec2(1, 0));
    // Two moves without a read between them count as one change.
    root->SetLocalPosition(Vec2(2, 0));
    // Reading the parent first must not hide the change from the leaf, whose own version still has
    // to go up.
    const unsigned midFirst = mid.PlacementVersion();
    EXPECT_EQ(leaf.PlacementVersion(), first + 1);
    EXPECT_EQ(leaf.PlacementVersion(), first + 1);
    mid.SetLocalScale(Vec3(2));
    EXPECT_EQ(mid.PlacementVersion(), midFirst + 1);
    EXPECT_EQ(leaf.PlacementVersion(), first + 2);
    // A move of the leaf concerns only what is at or below it, so the version of `mid` stays.
    leaf.SetLocalPosition(Vec2(0, 1));
    EXPECT_EQ(mid.PlacementVersion(), midFirst + 1);
    // The leaf's local (0, 1) is doubled by the scale of `mid` to (0, 2), and the root adds 2 to
    // x.
    EXPECT_EQ(leaf.Position2D(), Vec2(2, 2));
    EXPECT_EQ(leaf.PlacementVersion(), first + 3);
}

TEST_F(SceneGraph, ARotationGivenAsSuchReportsItsAnglesWhenAsked) {
    const Ref<Node> node = Node::Create("turned");
    const Quat tilted = FromEuler({30, 40, 50});
    node->SetLocalRotation(tilted);
    // The angles are worked out from the normalized rotation, so the comparison has to normalize
    // too.
    EXPECT_EQ(node->LocalAngles(), ToEuler(glm::normalize(tilted)));
    node->SetLocalRotation(AboutZ(-90));
    // A turn of -90 degrees is reported as 270.
    EXPECT_NEAR(node->LocalAngle(), 270, 1e-3f);

    // Turning about z keeps the other two angles of a rotation that came as a quaternion.
    node->SetLocalRotation(tilted);
    const Vec3 angles = node->LocalAngles();
    // Puts another rotation in between, so that angles remembered from the read above can't pass
    // for the current ones when only z is set.
    node->SetLocalRotation(AboutZ(10));
    node->SetLocalRotation(tilted);
    node->SetLocalAngle(20);
    EXPECT_EQ(node->LocalAngles(), Vec3(angles.x, angles.y, 20));

    // The same angles again are no move.
    const unsigned version = node->PlacementVersion();
    // Users of the version would redo their work for nothing if setting equal angles counted as a
    // change.
    node->SetLocalAngles(node->LocalAngles());
    EXPECT_EQ(node->PlacementVersion(), version);
}

TEST_F(SceneGraph, SearchesSeeBaseClassesOnActiveNodesDepthFirst) {
    const auto root = Load(R"(
children:
  - {name: hidden, active: false, components: {Probe: }}
  - {children: [{name: deep, components: {EarlyProbe: }}]}
  - {name: shallow, components: {Probe: }}
)");
    // The inactive node is skipped, and the branch holding `deep` is searched to its end before
    // `shallow`. The `EarlyProbe` there counts as a `Probe`.
    EXPECT_EQ(Scenes::Find<Probe>()->Name(), "deep");
    EXPECT_EQ(root->FindAllBelow<Probe>().Count(), 2);
    // `Search::All` takes in inactive nodes too, and `hidden` comes first among the children.
    EXPECT_EQ(root->FindBelow<Probe>(Search::All)->Name(), "hidden");
}

// A type learns once where its objects keep what a cast asks for; the answer must hold for every object of it.
TEST_F(SceneGraph, CastsFindAnInterfaceInEachObjectOfAType) {
    const auto root = Load(R"(
children:
  - {name: low, components: {Probe: , Bell: }}
  - {name: high, components: {Bell: }}
  - {name: mute, components: {Probe: }}
)");
    // The two bells are different objects of one type, and the first is asked again after the
    // second. An answer that kept an address instead of an offset would lead to the wrong bell.
    for (const auto& [name, pitch] : {std::pair("low", 3), std::pair("high", 9), std::pair("low", 3)}) {
        Bell& bell = *root->Find(name)->Get<Bell>();
        bell.pitch = pitch;
        Chime* chime = CastTo<Chime>(&bell);
        ASSERT_EQ(chime, static_cast<Chime*>(&bell)) << name;
        EXPECT_EQ(chime->Pitch(), pitch);
        // Casting back from the `Object` base has to arrive at the start of the same bell.
        EXPECT_EQ(CastTo<Bell>(static_cast<Object*>(&bell)), &bell);
    }
    EXPECT_EQ(CastTo<Chime>(root->Find("mute")->Get<Probe>().Get()), nullptr);
    EXPECT_EQ(CastTo<Chime>(nullptr), nullptr);
    EXPECT_EQ(root->Find("high")->Get<Chime>().Get(), static_cast<Chime*>(root->Find("high")->Get<Bell>().Get()));
}

// A final class is found by its objects' own type, not by a cast.
TEST_F(SceneGraph, AFinalClassIsFoundOnlyInItsOwnObjects) {
    const auto root = Load(R"(
children:
  - {name: both, components: {Bell: , Gong: , Probe: }}
  - {name: none, components: {Bell: , Probe: }}
)");
    const Ref<Node> both = root->Find("both");
    const Ref<Gong> gong = both->Get<Gong>();
    ASSERT_TRUE(gong);
    // `Gong` is the second component listed on this node, after `Bell`.
    EXPECT_EQ(gong.Get(), both->Components()[1].Get());
    EXPECT_EQ(gong->Pitch(), 1);
    EXPECT_EQ(both->GetAll<Gong>().Count(), 1);
    // `Bell` and `Gong` both build on `Probe`, so a search for the base class finds them along
    // with the plain one.
    EXPECT_EQ(both->GetAll<Probe>().Count(), 3);
    EXPECT_FALSE(root->Find("none")->Get<Gong>());
    // `Get` looks at the node itself, and the root has no components; `FindBelow` is what goes
    // down to the children.
    EXPECT_FALSE(root->Get<Gong>());
    EXPECT_EQ(root->FindBelow<Gong>(), gong);
}

TEST_F(SceneGraph, MessagesPickTheOverloadThatFits) {
    const auto node = Load("{name: a, components: {Probe: {enabled: false}}}");
    // The probe is disabled and still takes messages. The result tells whether a fitting operation
    // was found.
    EXPECT_TRUE(node->Send("Ring", 2));
    EXPECT_TRUE(node->Send("Ring"));
    EXPECT_FALSE(node->Send("Knock"));
    EXPECT_EQ(Tally::Take(), "a.ring2 a.ring");
}

TEST_F(SceneGraph, EventsMayBeChangedAndRaisedAgainWhileBeingRaised) {
    const auto probe =
        Load("{name: a, components: {Probe: {onCount: [{call: Probe.Ring}, {call: Probe.Ring, with: 9}]}}}")
            ->Get<Probe>();
    const auto owner = Node::Create("owner");
    probe->onCount.Listen(owner.Get(), [&](int count) {
        // The listener forgets itself while it runs and then uses its captures again, so the event
        // has to keep the function alive until it returns.
        probe->onCount.Forget(owner.Get());
        probe->onCount.Listen(owner.Get(), [](int) { Tally::Note("second"); });
        probe->onCount(count + 1);
    });
    probe->onCount(1);
    // The inner raise with 2 reaches the new listener, but the outer one with 1 doesn't go on to
    // it, so "second" is noted once. The call set to 9 ignores the event's own number.
    EXPECT_EQ(Tally::Take(), "a.ring1 a.ring9 a.ring2 a.ring9 second");
    // The listener ends with its owner; the calls set in YAML stay.
    DestroyNow(owner);
    probe->onCount(3);
    EXPECT_EQ(Tally::Take(), "a.ring3 a.ring9");
}

TEST_F(SceneGraph, LoadsAndUnloadsApplyInOrderInALaterFrame) {
    WriteFile("scenes/one.yaml", "[{name: one, components: {Probe: {notes: wake destroy}}}, {name: kept}]");
    WriteFile("scenes/two.yaml", "[{name: two, components: {Probe: {notes: wake destroy}}}]");
    Scenes::Load("one");
    NodeNamed("kept").KeepAcrossScenes();
    Scenes::UnloadAsync("one");
    const Request load = Scenes::LoadAsync("two");
    // The unload and the load are only queued here, and nothing changes until a frame runs.
    EXPECT_TRUE(Scenes::IsLoading("two") && !load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    // The unload was asked for first, so `one` is gone before `two` wakes. `kept` was taken out of
    // the scene's life and remains.
    EXPECT_EQ(Tally::Take(), "one.wake one.destroy two.wake");
    EXPECT_TRUE(Scenes::FindByName("kept"));

    Scenes::Load("one", LoadMode::Replace);
    EXPECT_EQ(Tally::Take(), "two.destroy one.wake");
    // An unknown scene gives an empty request and a logged error.
    EXPECT_FALSE(Scenes::LoadAsync("three"));
    ExpectError("there is no scene 'three'");
}

TEST_F(SceneGraph, ASteadyFrameAllocatesNothing) {
    Load("{components: {Probe: {onFrame: {call: Node.rotation, with: 5}}}}")
        ->Get<Probe>()
        ->StartRoutine([]() -> Routine {
            while (true) co_await NextFrame();
        }());
    // The first frames may allocate while buffers grow; the count starts after them.
    RunFrames(5);
    const std::size_t before = AllocationCount();
    RunFrames(20);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
