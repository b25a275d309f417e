/*
 * Loads small scenes from text, runs fixed physics steps and compares where bodies end up with
 * results worked out by hand. Bodies, colliders and nodes are looked up by node name, and a test
 * changes them between steps. The expected numbers rest on a step of 0.02 seconds and a gravity of
 * 10 downwards, so 100 steps are 2 seconds and bring a free body to speed 20. Position, scale and
 * activity changes show in queries at once, while MoveTo and velocities take effect in the next
 * step.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

/// A body comes to rest this far from what it lies on.
constexpr float kSkin = 0.03f;

TEST_F(BodyTest, FallsByTheContentsGravityAndItsOwnScaleAndDrag) {
    Load(R"(
- {name: Plain, components: {Body: {}}}
- {name: Light, components: {Body: {gravityScale: 0.5}}}
- {name: Braked, components: {Body: {drag: 5}}}
- {name: Held, components: {Body: {motion: Kinematic}}})");
    Steps(100);
    EXPECT_THAT(BodyOf("Plain").Velocity(), IsWithin(0.01f, Vec2(0, -20)));
    EXPECT_THAT(BodyOf("Light").Velocity(), IsWithin(0.01f, Vec2(0, -10)));
    // Drag and gravity balance where 5 * speed = 10, so the speed settles at 2.
    EXPECT_THAT(BodyOf("Braked").Velocity(), IsWithin(0.01f, Vec2(0, -2)));
    EXPECT_EQ(BodyOf("Held").Position(), Vec2());
}

TEST_F(BodyTest, AKinematicBodyArrivesExactlyHoweverFarAndItsRotationIsNotWrapped) {
    Load("{name: Lift, rotation: 10, components: {Body: {motion: Kinematic}, RectCollider: {}}}");
    Body& lift = BodyOf("Lift");
    lift.MoveTo({30.1f, 7});
    lift.TurnTo(710);
    Steps();
    EXPECT_EQ(lift.Position(), Vec2(30.1f, 7));
    EXPECT_EQ(lift.Rotation(), 710);
    EXPECT_TRUE(Physics::FindAt({30.1f, 7}));

    // Two steps are 0.04 seconds: 500 * 0.04 moves it by 20 to 50.1, and 9000 * 0.04 turns it by
    // 360 to 1070.
    lift.SetVelocity({500, 0});
    lift.SetAngularVelocity(9000);
    Steps(2);
    EXPECT_THAT(lift.Position(), IsNear(Vec2(50.1f, 7)));
    EXPECT_FLOAT_EQ(lift.Rotation(), 1070);
}

// The collider's offset puts the centre of mass away from the node's origin. As the box also
// turns, the origin reaches its target only if the move allows for the swing around that centre.
TEST_F(BodyTest, AMoveBringsADynamicBodysOriginThereAndDoesNotCarryOn) {
    Load("{name: Box, components: {Body: {drag: 3}, RectCollider: {offset: [1, 1]}}}");
    Body& box = BodyOf("Box");
    box.MoveTo({1, 0});
    box.TurnTo(30);
    // Covering 1 unit in one step of 0.02 seconds takes a speed of 50. The speed must be gone
    // after the step, or the box would travel another unit in the next one.
    EXPECT_THAT(box.Velocity(), IsNear(Vec2(50, 0)));
    Steps();
    EXPECT_THAT(box.Position(), IsNear(Vec2(1, 0)));
    EXPECT_NEAR(box.Rotation(), 30, 1e-3);
    EXPECT_EQ(box.Velocity(), Vec2());
    Steps();
    EXPECT_NEAR(box.Position().x, 1, 1e-4);
}

TEST_F(BodyTest, WallsAndBothSidesOfAnEdgeStopAMove) {
    Load(R"(
- {name: Mover, components: {Body: {gravityScale: 0, lockRotation: true}, RectCollider: {}}}
- {name: Wall, position: [3, 0], components: {RectCollider: {size: [1, 9]}}}
- {name: Line, position: [-3, 0], components: {EdgeCollider: {points: [[0, -4], [0, 4]]}}})");
    Body& mover = BodyOf("Mover");
    // Puts the mover at a start and asks for ten moves along x, each measured from where it really
    // is, so blocked moves do not add up. Returns the x where it ends.
    const auto push = [&](float from, float step) {
        mover.SetPosition({from, 0});
        for (int i = 0; i < 10; ++i) {
            mover.MoveTo(mover.Position() + Vec2(step, 0));
            Steps();
        }
        return mover.Position().x;
    };
    // The wall's near face is at 3 - 0.5 = 2.5, and half the mover's width is 0.5, so its centre
    // stops at 2. The line at -3 has no thickness, which gives -2.5 from the right and -3.5 from
    // the left.
    EXPECT_NEAR(push(0, 1.5f), 2, kSkin);
    EXPECT_NEAR(push(0, -1.5f), -2.5f, kSkin);
    EXPECT_NEAR(push(-9, 1.5f), -3.5f, kSkin);

    Physics::SetIgnored(ColliderOf("Wall"), ColliderOf("Mover"), true);
    // Switching the wall off and on must not make it forget the ignored pair. The ten moves of 1
    // then pass through it to 10.
    NodeNamed("Wall").SetActive(false);
    NodeNamed("Wall").SetActive(true);
    EXPECT_NEAR(push(0, 1), 10, 1e-3) << "an ignored pair stays so";
    Physics::SetIgnored(ColliderOf("Mover"), ColliderOf("Wall"), false);
    EXPECT_NEAR(push(0, 1), 2, kSkin);
}

TEST_F(BodyTest, AllThirtyTwoLayersCanBeKeptApartAndAChildColliderKeepsItsOwn) {
    Load(R"(
- {name: Floor, layer: Capture, position: [0, -1], components: {RectCollider: {size: [20, 1]}}}
- {name: Ghost, layer: Overlay, components: {Body: {}, CircleCollider: {}}}
- name: Cart
  layer: Overlay
  position: [5, 2]
  components: {Body: {}}
  children: [{name: Wheel, layer: Default, position: [0, -1], components: {CircleCollider: {}}}])");
    Steps(100);
    // The floor's layer and the ghost's do not meet, so the ghost falls about 20 in 2 seconds.
    EXPECT_LT(BodyOf("Ghost").Position().y, -10);
    // The floor's top is at -0.5 and the wheel's radius is 0.5, so the wheel rests at 0 and the
    // cart, one unit above it, at 1. The cart's own layer would let it fall, which shows that the
    // wheel's layer decides.
    EXPECT_NEAR(BodyOf("Cart").Position().y, 1, kSkin);
    EXPECT_EQ(ColliderOf("Wheel").GetBody(), &BodyOf("Cart"));

    NodeNamed("Wheel").SetLayer(FindLayer("Overlay"));
    Steps(100);
    EXPECT_LT(BodyOf("Cart").Position().y, -10);
}

TEST_F(BodyTest, ConcaveShapesHoldThingsInTheirHollowsAndHoles) {
    Load(R"(
- name: Frame
  scale: [-1, 1]
  components:
    PolygonCollider: {paths: [[[-9, -9], [9, -9], [9, 9], [-9, 9]], [[-5, -5], [5, -5], [5, 5], [-5, 5]]]}
- name: Cup
  position: [0, -4]
  components:
    Body: {}
    PolygonCollider: {paths: [[[-2, 0], [2, 0], [2, 3], [1, 3], [1, 1], [-1, 1], [-1, 3], [-2, 3]]]}
- {name: Ball, position: [0, 2], components: {Body: {}, CircleCollider: {}}})");
    Steps(150);
    // The hole's lower side is at -5, where the cup's base comes to rest. The cup's inner floor is
    // one unit higher at -4, and the ball's radius of 0.5 puts its centre at -3.5. Two resting
    // gaps add up there, hence the doubled tolerance. The frame is mirrored, which reverses the
    // direction of its paths.
    EXPECT_NEAR(BodyOf("Cup").Position().y, -5, kSkin);
    EXPECT_NEAR(BodyOf("Ball").Position().y, -3.5f, 2 * kSkin);
}

TEST_F(BodyTest, ABoxSlidesOverTheSeamsOfAnOutlineWithoutCatching) {
    std::string top;
    // One corner for each unit gives the flat top many seams. Counting down keeps the outline
    // counter-clockwise after the lower points, which run from left to right.
    for (int x = 30; x >= -2; --x) top += fmt::format(", [{}, 0]", x);
    Load(fmt::format(R"(
- {{name: Ground, components: {{PolygonCollider: {{paths: [[[-2, -3], [14, -1], [30, -3]{}]]}}}}}}
- {{name: Box, position: [0, 0.515], components: {{Body: {{}}, RectCollider: {{friction: 0}}}}}})",
                     top));
    BodyOf("Box").SetVelocity({1.3f, 0});
    // In 18 seconds at 1.3 the box covers 23.4 units and stays on the top, which ends at 30.
    // Without friction, a loss of speed could only come from catching on a seam.
    Steps(900);
    EXPECT_THAT(BodyOf("Box").Velocity(), IsWithin(0.01f, Vec2(1.3f, 0)));
}

TEST_F(BodyTest, ABodyThatHasLongBeenAtRestStillAnswersEveryChange) {
    // The changes are plain function pointers, so they cannot capture anything and look up their
    // nodes by name when called.
    const std::pair<const char*, void (*)()> changes[] = {
        {"shelf taken away", [] { NodeNamed("Shelf").SetPosition(Vec2(9, 0)); }},
        {"shelf raised", [] { NodeNamed("Shelf").SetPosition(Vec2(0, 0.4f)); }},
        {"shelf switched off", [] { NodeNamed("Shelf").SetActive(false); }},
        {"shelf made a trigger", [] { ColliderOf("Shelf").SetTrigger(true); }},
        {"shelf on another layer", [] { NodeNamed("Shelf").SetLayer(FindLayer("Capture")); }},
        {"shelf ignored", [] { Physics::SetIgnored(ColliderOf("Shelf"), ColliderOf("Jar"), true); }},
        {"gravity turned",
         [] {
             Physics::SetGravity({0, 10});
         }},
        {"own gravity turned", [] { BodyOf("Jar").gravityScale = -1; }},
        {"shoved",
         [] {
             BodyOf("Jar").SetVelocity({5, 0});
         }},
        {"moved off", [] { NodeNamed("Jar").SetPosition(Vec2(5, 1)); }},
    };
    for (const auto& [name, change] : changes) {
        // A change of an earlier round may have turned gravity, so each round sets it anew.
        Physics::SetGravity({0, -10});
        const Ref<Node> room = Load(R"(
name: Room
children:
  - {name: Shelf, components: {RectCollider: {}}}
  - {name: Jar, layer: Overlay, position: [0, 1], components: {Body: {}, RectCollider: {}}})");
        Steps(100);
        change();
        // Taken after the change, because some changes move the jar themselves and that must not
        // count as an answer.
        const Vec2 rest = BodyOf("Jar").Position();
        Steps(25);
        // Half a second of free fall is 0.5 * 10 * 0.25 = 1.25 units, well over the limit. The
        // absolute value admits the changes that send the jar upwards.
        EXPECT_GT(std::abs(BodyOf("Jar").Position().y - rest.y), 0.3f) << name;
        DestroyNow(room);
    }
}

TEST_F(BodyTest, MassIsWhatTheSceneSaysWhateverTheSize) {
    Load(R"(
- {name: Small, components: {Body: {mass: 9, gravityScale: 0}, CircleCollider: {radius: 0.1}}}
- {name: Big, position: [3, 0], components: {Body: {motion: Kinematic, gravityScale: 0}, CircleCollider: {radius: 2}}})");
    Steps();
    BodyOf("Big").SetKinematic(false);
    BodyOf("Small").SetVelocity({2, 0});
    Steps(60);
    // The two move on together after the hit, so momentum gives 9 * 2 / (9 + 1) = 1.8. A mass
    // taken from the area would differ greatly, as the big circle has 400 times the area of the
    // small one.
    EXPECT_THAT(BodyOf("Big").Velocity(), IsWithin(0.01f, Vec2(1.8f, 0)));
}

TEST_F(BodyTest, WritingANodePlacesItsBodyAndColliders) {
    Load(R"(
name: Root
children:
  - name: Crate
    components: {Body: {motion: Kinematic}}
    children: [{name: Lid, position: [2, 0], components: {RectCollider: {}}}])");
    Steps();
    NodeNamed("Root").SetPosition(Vec2(10, 0));
    NodeNamed("Crate").SetLocalAngle(90);
    // No step runs between the writes and this query. The lid's offset (2, 0) turned by 90 degrees
    // is (0, 2), which added to the root's (10, 0) gives (10, 2).
    EXPECT_EQ(Physics::FindAt({10, 2}).collider, &ColliderOf("Lid"));
    EXPECT_THAT(BodyOf("Crate").Position(), IsNear(Vec2(10, 0)));
    EXPECT_NEAR(BodyOf("Crate").Rotation(), 90, 1e-3);

    NodeNamed("Lid").SetLocalPosition(Vec2(4, 0));
    NodeNamed("Crate").SetLocalScale({-1, 1, 1});
    // The mirrored crate turns the lid's offset (4, 0) into (-4, 0), and the quarter turn makes
    // that (0, -4).
    EXPECT_TRUE(Physics::FindAt({10, -4}));
    EXPECT_FALSE(Physics::FindAt({10, 2}));

    NodeNamed("Lid").SetParent(NodeNamed("Root"));
    BodyOf("Crate").SetPosition({50, 50});
    EXPECT_TRUE(Physics::FindAt({10, -4})) << "it has left the body";
    NodeNamed("Lid").SetLocalScale({0, 0, 0});
    EXPECT_FALSE(Physics::FindAt({10, -4}));
}

TEST_F(BodyTest, TheNodeMovesEvenlyBetweenStepsAndScalingItDoesNotHoldTheBodyBack) {
    Load(R"(
name: Train
components: {Body: {motion: Kinematic}}
children:
  - {name: Lamp, position: [0, 1], components: {Body: {motion: Kinematic}}}
  - {name: Loose, position: [0, 5], components: {Body: {gravityScale: 0}}})");
    BodyOf("Train").SetVelocity({3, 0});
    Node& train = NodeNamed("Train");
    constexpr float kFast = 1.f / 144;
    RunFrames(10, kFast);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = train.Position().x;
        // Each frame writes the node between steps, but only its scale. Were that taken for a
        // move, the body would be set back to the interpolated position and fall behind.
        train.SetLocalScale({1, 1, 1 + frame});
        RunFrames(1, kFast);
        ASSERT_NEAR(train.Position().x - before, 3 * kFast, 1e-4);
    }
    EXPECT_THAT(BodyOf("Lamp").Position(), IsNear(train.Position2D() + Vec2(0, 1))) << "at rest, it goes along";
    EXPECT_THAT(NodeNamed("Loose").Position2D(), IsNear(Vec2(0, 5))) << "a dynamic child has its own mind";

    BodyOf("Train").interpolated = false;
    RunFrames(1, kFast);
    // Without interpolation the node stands exactly where the last step left the body.
    EXPECT_EQ(train.Position2D(), BodyOf("Train").Position());
}

TEST_F(BodyTest, ADisabledBodyIsOutOfTheWorldAndStillTakesWrites) {
    Load("{name: Fly, components: {Body: {enabled: false}, CircleCollider: {}}}");
    Body& fly = BodyOf("Fly");
    fly.SetPosition({4, 4});
    fly.SetVelocity({1, 0});
    Steps(5);
    EXPECT_EQ(NodeNamed("Fly").Position2D(), Vec2(4, 4));
    EXPECT_FALSE(Physics::FindAt({4, 4}));

    fly.SetEnabled(true);
    EXPECT_TRUE(Physics::FindAt({4, 4}));
    Steps(5);
    // The velocity written while disabled is kept: 5 steps of 0.02 seconds at speed 1 add 0.1.
    // Only x is compared, since gravity acts on y.
    EXPECT_NEAR(fly.Position().x, 4.1f, 1e-4);
    EXPECT_THROW(fly.SetVelocity({NAN, 0}), std::invalid_argument);

    DestroyNow(fly);
    EXPECT_TRUE(Physics::FindAt(NodeNamed("Fly").Position2D())) << "the collider stays, fixed";
}

TEST_F(BodyTest, ARodKeepsItsLengthAndASpringGivesUntilTheOtherBodyGoes) {
    Load(R"(
- {name: Hook, components: {Body: {motion: Static}}}
- {name: OnRod, position: [2, 0], components: {Body: {}, Joint: {other: ../Hook, length: 2}}}
- name: OnSpring
  position: [0, -3]
  components: {Body: {mass: 4}, Joint: {other: ../Hook, measureLength: true, frequency: 1, dampingRatio: 1}})");
    Steps(30);
    EXPECT_LT(BodyOf("OnRod").Position().y, -1);
    Steps(170);
    EXPECT_NEAR(Length(BodyOf("OnRod").Position()), 2, 0.01);
    // A spring of frequency f sags by gravity / (2 * pi * f)^2, here about 0.25, whatever the
    // mass. Its rest length is the measured starting distance of 3.
    EXPECT_NEAR(BodyOf("OnSpring").Position().y, -3 - 10 / (4 * kPi * kPi), 0.01);

    On<Joint>("OnRod")->length = 1;
    Steps(50);
    EXPECT_NEAR(Length(BodyOf("OnRod").Position()), 1, 0.02);

    // With the hook gone the joint must let go, and 2 seconds of free fall take the body far below
    // -15.
    DestroyNow(NodeNamed("Hook"));
    Steps(100);
    EXPECT_LT(BodyOf("OnSpring").Position().y, -15);
}

TEST_F(BodyTest, ASlipInTheSettingsIsAContentError) {
    WriteFile("physics.yaml", "meets:\n  Nowhere: all");
    Steps();
    ExpectError("physics.yaml:2");
}

}  // namespace
}  // namespace engine
