/*
 * Covers ropes from the spline up to physics chains, plus line strokes and a balloon on a string.
 * Animated ropes sample a curve through their handles and build a mesh from it, and much of the
 * testing is about when that happens: a change must cause one rebuild and an idle rope none. The
 * fixture counts rebuilds through the rope's pre-render event. Physics cases run for seconds until
 * the bodies settle. Expected positions follow from link lengths, spans and parent transforms.
 */
#include <functional>

#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/joint.h"
#include "visuals/ropes/animated_rope.h"
#include "visuals/ropes/animated_rope_handle.h"
#include "visuals/ropes/balloon_animator.h"
#include "visuals/ropes/electric_rope_animator.h"
#include "visuals/ropes/line_renderer.h"
#include "visuals/ropes/still_placer.h"
#include "visuals/staged_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;

class RopesTest : public EngineTest {
protected:
    // Listens before the first frame, so the initial build is counted: a rope that lies still
    // starts its test with builds at 1. The reference belongs to the loaded scene and lasts as
    // long as its node.
    AnimatedRope& LoadRope(std::string_view yaml) {
        AnimatedRope& rope = *Load(yaml)->Get<AnimatedRope>();
        rope.onPreRender.Listen(nullptr, [this] { ++builds; });
        RunFrames(2);
        return rope;
    }

    int builds = 0;
};

TEST_F(RopesTest, SamplesByLengthAndBlendsItsHandles) {
    AnimatedRope& rope = LoadRope(R"(
from: visuals/rope
components:
  AnimatedRope: {lineSmoothness: 5, strokeScale: 1, color: "#ffffff", uvScale: [1, 0.5]}
children:
  - {name: End, position: [5, 0], components: {AnimatedRopeHandle: {strokeScale: 4, color: "#000000"}}}
)");
    // Four samples leave three gaps, so sample 1 is a third of the way along and its red is 255 *
    // 2 / 3 = 170.
    ASSERT_EQ(rope.fullPositions().size(), 4);
    EXPECT_THAT(rope.fullPositions().back(), IsNear(Vec2(5, 0)));
    EXPECT_FLOAT_EQ(rope.strokeWidths()[1], 1);
    EXPECT_EQ(rope.colors()[1].r, 170);
    // The last UV is the length times the scale, 5 * 0.5.
    EXPECT_FLOAT_EQ(ShapeOn(rope.GetNode()).uv.back().y, 2.5f);

    NodeNamed("End").SetPosition(Vec2(7, 0));
    RunFrames();
    EXPECT_EQ(rope.fullPositions().size(), 8);
}

TEST_F(RopesTest, RebuildsOnlyWhenAHandleChanges) {
    AnimatedRope& rope = LoadRope("{from: visuals/rope}");
    // Detached handles no longer move with the rope, so moving the rope's node leaves the curve
    // unchanged.
    NodeNamed("Start").SetParent({});
    NodeNamed("End").SetParent({});
    rope.GetNode().SetPosition(Vec2(3, 3));
    RunFrames(3);
    EXPECT_EQ(builds, 1);

    On<AnimatedRopeHandle>("End")->SetColor(engine::kBlack);
    RunFrames(3);
    EXPECT_EQ(builds, 2);

    // The end now lies on the start, and a rope of no length shows no mesh.
    NodeNamed("End").SetPosition(Vec2(0, 0));
    RunFrames();
    EXPECT_FALSE(rope.meshRenderer->mesh);

    NodeNamed("End").SetPosition(Vec2(1, 0));
    RunFrames();
    engine::DestroyNow(NodeNamed("End"));
    rope.CreateLine(true);
    // Collapsing, stretching back to (1, 0) and forcing a line without an end add one build
    // between them. The last mesh stays on the renderer although the length is reported as 0.
    EXPECT_EQ(builds, 3);
    EXPECT_TRUE(rope.meshRenderer->mesh);
    EXPECT_EQ(rope.ropeLength(), 0);
}

TEST_F(RopesTest, AStillRopeAndItsHandlesRestUntilOneOfThemChanges) {
    AnimatedRope& rope = LoadRope("{from: visuals/rope}");
    NodeNamed("Start").SetParent({});
    NodeNamed("End").SetParent({});
    RunFrames(2);
    AnimatedRopeHandle& start = *On<AnimatedRopeHandle>("Start");
    AnimatedRopeHandle& end = *On<AnimatedRopeHandle>("End");
    // All three components must be idle in the late-frame hook. One handle left awake would still
    // cost time in each frame.
    const auto resting = [&] {
        return rope.IsResting(engine::Hook::LateFrame) && start.IsResting(engine::Hook::LateFrame) &&
               end.IsResting(engine::Hook::LateFrame);
    };
    ASSERT_TRUE(resting());

    // One change for each source of a rebuild. The first also puts the end at (0, -3), which the
    // length below relies on.
    const std::function<void()> changes[] = {
        [] { NodeNamed("End").SetPosition(Vec2(0, -3)); },
        [&] { start.SetStrokeScale(2); },
        [&] { end.SetColor(engine::kBlack); },
        [&] { rope.SetDirty(); },
    };
    for (const auto& change : changes) {
        const int before = builds;
        change();
        RunFrames(3);
        // Three frames pass but one build is counted, so the dirty state is cleared by the frame
        // that handles it.
        EXPECT_EQ(builds, before + 1);
        EXPECT_TRUE(resting());
    }
    EXPECT_THAT(rope.fullPositions().back(), IsNear(Vec2(0, -3)));

    // The length is measured in the rope's space, and up to a missing handle; neither rebuilds it.
    const int built = builds;
    rope.GetNode().SetLocalScale(Vec3(3));
    RunFrames();
    // The handles are detached and stay 3 apart in the world, which is 3 / 3 = 1 in the scaled
    // rope's space.
    EXPECT_FLOAT_EQ(rope.ropeLength(), 1);
    engine::DestroyNow(NodeNamed("End"));
    RunFrames();
    EXPECT_EQ(rope.ropeLength(), 0);
    EXPECT_EQ(builds, built);
}

TEST_F(RopesTest, ALoopOfHandlesHasNoCornerAtItsJoint) {
    // First and last points coincide, which marks a closed loop. The tangent at the joint then
    // runs along the neighbours, from (-3, 3) to (3, 3), so it follows the x axis. Heading
    // straight for the second point would be 45 degrees off.
    std::vector<Vec2> square{{0, 0}, {3, 3}, {0, 6}, {-3, 3}, {0, 0}};
    engine::List<Vec2> samples;
    RopeSpline().Sample(square, 30, samples);
    EXPECT_LT(engine::AngleBetween(samples[1] - samples[0], Vec2(1, 0)), 10);
}

TEST_F(RopesTest, ElectricRopeBulgesToItsRightBetweenStillEnds) {
    AnimatedRope& rope = LoadRope(R"(
from: visuals/electric_rope
components: {ElectricRopeAnimator: {pulseMinSize: 1, pulseMaxSize: 1, minSpeed: 3, maxSpeed: 3}}
)");
    // This has to be a view of the rope's own samples, since the last check reads it again after
    // the rope is rebuilt.
    const auto samples = rope.fullPositions();
    EXPECT_THAT(samples.front(), IsNear(Vec2(2, 0)));
    EXPECT_THAT(samples.back(), IsNear(Vec2(0, 0)));
    // The rope runs from x 2 to x 0, so its right-hand side is +y.
    EXPECT_NEAR(samples[samples.size() / 2].y, 0.5f, 0.02f);
    // Two frames at speed 3 have been run, and the animation rebuilt the rope in both.
    EXPECT_NEAR(rope.uvOffset.y, 2 * 3 * kFrame, 1e-4f);
    EXPECT_EQ(builds, 2);

    rope.Get<ElectricRopeAnimator>()->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(builds, 2);
    // A disabled animator stops the rebuilds but leaves the last bulge in place. The forced build
    // then lays the rope out straight.
    rope.CreateLine(true);
    EXPECT_EQ(samples[samples.size() / 2].y, 0);
}

TEST_F(RopesTest, SlackRopeSagsAndLags) {
    Load("{from: visuals/slack_rope, components: {FakeDynamicRope: {gravity: 2, speed: 1}}}");
    const engine::Node& middle = NodeNamed("MidPointHandle");
    // The ends start 2 apart, so the middle sits at x 1 and hangs 0.4 below them.
    EXPECT_THAT(middle.Position2D(), IsNear(Vec2(1, -0.4f)));
    NodeNamed("End").SetPosition(Vec2(12, 0));
    RunSeconds(1);
    // The new midpoint is x 6, and after a second the handle has covered just a small part of the
    // way. It gets there later, with the same sag.
    EXPECT_THAT(middle.Position().x, testing::AllOf(testing::Gt(1.1f), testing::Le(2)));
    RunSeconds(15);
    EXPECT_THAT(middle.Position2D(), IsNear(Vec2(6, -0.4f)));
}

TEST_F(RopesTest, APlacerPutsANodeBackOnceItOrAnAncestorMoved) {
    Load("{name: Parent, children: [{name: Child}]}");
    engine::Node& parent = NodeNamed("Parent");
    engine::Node& child = NodeNamed("Child");
    // The moves are not undone between rounds, so the later ones act on a parent that is already
    // shifted and scaled.
    const std::function<void()> moves[] = {
        [&] { child.SetLocalPosition(Vec3(0)); },
        [&] { parent.SetPosition(Vec2(5, 5)); },
        [&] { parent.SetLocalScale(Vec3(2)); },
        [&] { parent.SetAngle(90); },
    };
    StillPlacer placer;
    const Vec3 spot(1, 2, 0);
    placer.Place(child, spot);
    for (const auto& move : moves) {
        move();
        placer.Place(child, spot);
        EXPECT_THAT(child.Position(), IsNear(spot));
    }
    // The same placer and the same spot but another node: what it remembers about the child must
    // not make it skip the parent.
    placer.Place(parent, spot);
    EXPECT_THAT(parent.Position(), IsNear(spot));
}

TEST_F(RopesTest, ChainHangsByItsLinksAndFollowsItsEnds) {
    const auto rope = Load("{from: visuals/swinging_rope, components: {DynamicRope: {useColliders: true}}}");
    NodeNamed("End").SetPosition(Vec2(1.5f, 0));
    RunSeconds(8);
    const Vec2 second = On<engine::Body>("Dynamic Rope Point 2")->Position();
    const Vec2 third = On<engine::Body>("Dynamic Rope Point 3")->Position();
    // Neighbouring points keep the link length of 0.5 even after the ends have moved.
    EXPECT_NEAR(engine::Distance(second, third), 0.5f, 0.02f);
    EXPECT_LT(second.y, -0.7f);
    EXPECT_THAT(NodeNamed("Dynamic Rope Handle End").Position2D(), IsNear(Vec2(1.5f, 0)));
    // The tolerance leaves room for the stroke's width, because the vertex lies at its edge and
    // not on the centre line.
    EXPECT_THAT(ShapeOn(*rope).vertices.back(), IsWithin(0.031f, Vec3(1.5f, 0, 0)));

    EXPECT_EQ(rope->FindAllBelow<engine::EdgeCollider>().Count(), 5);
    const auto link = On<engine::EdgeCollider>("Dynamic Rope Point 3");
    // This link's collider belongs to its own point and reaches back to the previous one, so its
    // second point, taken to world space, must meet body 2.
    EXPECT_THAT(link->GetNode().PointToWorld(link->Points()[1]), IsWithin(0.02f, second));
}

TEST_F(RopesTest, SpringChainRestsAtItsFirstLengthUnlessToldOtherwise) {
    // Builds a chain between two kinematic posts 5 apart, with no gravity, and returns the length
    // set on its first joint. The length is read before the chain is destroyed, and the chain has
    // to go so that the next lookup by name finds the new one.
    const auto linkLength = [this](bool keepsDistance) {
        Load(fmt::format(R"(
- {{name: Post, components: {{Body: {{motion: Kinematic}}}}}}
- {{name: Weight, position: [5, 0], components: {{Body: {{motion: Kinematic}}}}}}
- name: Chain
  components:
    DynamicRope:
      {{type: Spring, frequency: 3, dampingRatio: 1, gravityScale: 0, ropeDistance: 3, useRigidBodyTargets: true,
       alternativeDistanceCount: {}, startHandle: {{rigidbody: ../Post}}, endHandle: {{rigidbody: ../Weight}}}}
)",
                         keepsDistance));
        RunFrames(3);
        const float length = On<engine::Joint>("Dynamic Rope Point 1")->length;
        engine::DestroyNow(NodeNamed("Chain"));
        return length;
    };
    EXPECT_FLOAT_EQ(linkLength(false), 1);
    // With the switch on, the joint takes the whole ropeDistance of 3.
    EXPECT_FLOAT_EQ(linkLength(true), 3);
}

TEST_F(RopesTest, LineFollowsItsPointsWithinTheFrame) {
    const auto line = Load(R"(
name: Line
position: [1, 0]
components:
  LineRenderer: {points: [{point: .}, {point: ./Tip, size: 3, color: "#ff0000"}]}
children: [{name: Tip, position: [2, 0]}]
)");
    NodeNamed("Tip").SetPosition(Vec3(1, 4, 3));
    RunFrames();
    EXPECT_THAT(ShapeOn(*line).vertices[1], IsNear(Vec3(0.5f, 0, 0)));
    // Seen from the line at (1, 0), the tip is at (0, 4, 3). Half of size 3 is 1.5, and the factor
    // 0.8 is 4 / 5, the part of that direction lying in the xy plane.
    EXPECT_THAT(ShapeOn(*line).vertices[3], IsNear(Vec3(1.5f * 0.8f, 4, 3)));
    EXPECT_EQ(ShapeOn(*line).colors[3].g, 0);
}

TEST_F(RopesTest, LineIsLaidAgainWhenAPointMovesOrChanges) {
    Load(R"(
- {name: Line, components: {LineRenderer: {points: [{point: .}, {point: ../Tip}]}}}
- {name: Tip, position: [2, 0]}
)");
    const engine::Ref<engine::Node> line = NodeNamed("Line");
    LineRenderer& renderer = *line->Get<LineRenderer>();
    // Tip is a sibling of the line, so moving the line itself also changes where the tip lies in
    // the line's space.
    const std::function<void()> changes[] = {
        [] { NodeNamed("Tip").SetPosition(Vec2(3, 1)); },
        [&] { renderer.points[1].color = engine::kBlack; },
        [&] { renderer.points[1].size = 2; },
        [&] { line->SetPosition(Vec2(0, 1)); },
    };
    RunFrames();
    for (const auto& change : changes) {
        // A mark that only laying the stroke again wipes out.
        engine::Mesh& mesh = *line->Get<engine::MeshDrawer>()->mesh;
        mesh.Edit().vertices[0] = Vec3(9);
        RunFrames(2);
        // Two idle frames leave the mark alone. A stroke laid again in each frame would fail here
        // and not at the check after the change.
        EXPECT_EQ(mesh.Shape().vertices[0], Vec3(9));
        change();
        RunFrames();
        EXPECT_NE(mesh.Shape().vertices[0], Vec3(9));
    }
}

TEST_F(RopesTest, LineShowsNothingUntilItHasTwoPoints) {
    const auto line = Load(R"(
name: Line
components: {LineRenderer: {points: [{point: .}]}}
children: [{name: Tip, position: [2, 0]}]
)");
    RunFrames();
    EXPECT_TRUE(Logged("Line / We need at least 2 positions!"));
    EXPECT_EQ(line->Get<engine::MeshDrawer>()->mesh, nullptr);

    LineRenderer& renderer = *line->Get<LineRenderer>();
    // The point is added straight to the list, with no call to announce it, so the renderer has to
    // notice by itself.
    renderer.points.push_back({.point = NodeNamed("Tip")});
    RunFrames();
    const engine::Ref<engine::Mesh> stroke = line->Get<engine::MeshDrawer>()->mesh;
    ASSERT_NE(stroke, nullptr);
    renderer.points.pop_back();
    RunFrames();
    // Falling back to one point keeps the last stroke, the same mesh with its four vertices. It is
    // neither cleared nor laid again.
    EXPECT_EQ(line->Get<engine::MeshDrawer>()->mesh, stroke);
    EXPECT_EQ(stroke->Shape().vertices.size(), 4);
}

TEST_F(RopesTest, BalloonRisesAsFarAsItsStringAndPops) {
    const auto balloon = Load(R"(
from: visuals/hint_balloon
components: {BalloonAnimator: {inflation: 0.2, inflationCurve: linear, ropeLength: 2, collide: false}}
)")
                             ->Get<BalloonAnimator>();
    EXPECT_TRUE(balloon->balloon->IsKinematic());
    RunSeconds(5);
    // The lift stretches the string by 0.1.
    EXPECT_NEAR(engine::Length(balloon->balloon->Position()), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(NodeNamed("Picture").LocalScale().x, 0.2f);

    balloon->inflation = 1;
    balloon->SetCollide(true);
    // Collision and tapping use separate colliders, so one can be on while the other is off.
    balloon->SetInteractable(false);
    EXPECT_TRUE(balloon->balloonCollider->IsEnabled());
    EXPECT_FALSE(balloon->tapCollider->IsEnabled());
    RunSeconds(10);
    EXPECT_NEAR(balloon->balloon->Position().y, 2.1f, 0.01f);
    EXPECT_NEAR(NodeNamed("Middle").Position().y, 1.05f, 0.05f);

    int pops = 0;
    balloon->onPop.Listen(nullptr, [&](BalloonAnimator&) { ++pops; });
    // Called directly, so the balloon pops even though its tap collider is disabled.
    balloon->OnTapCollider();
    RunSeconds(0.3f);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(NodeNamed("Sway").LocalScale().x, 0);
}

}  // namespace
}  // namespace Ruvek
