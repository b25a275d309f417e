/*
 * Checks the two kinds of bounds that a platform can be held to. An area takes a wished point and
 * returns the nearest one inside, and it draws an outline that fades in and out. A track takes a
 * drag, slides along its spline and reports when it reaches or leaves an end. The track remembers
 * its place between calls, so the order of calls in its test matters.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "platforms/bounds/area_movement_bounds.h"
#include "platforms/bounds/spline_movement_bounds.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;
using BoundsTest = EngineTest;

TEST_F(BoundsTest, AnAreaGivesTheNearestPointInside) {
    // 2 wide and 4 high in the world.
    const auto area = Load("{from: platforms/area, position: [10, 0], rotation: 90}")->Get<AreaMovementBounds>();
    // The area covers x from 9 to 11 and y from -2 to 2, so this point is inside and comes back
    // unchanged, while (14, 1) below is pulled to x = 11.
    EXPECT_EQ(area->MovePoint({}, {10.5f, 1.5f}), Vec2(10.5f, 1.5f));
    EXPECT_THAT(area->MovePoint({}, {14, 1}), IsNear(Vec2(11, 1)));
    EXPECT_THAT(area->MovePoint({}, {0, -9}), IsNear(Vec2(9, -2)));
    // Here the first argument is a motion: (10, 0) plus (0, 5) gives (10, 5), which is cut to y =
    // 2.
    EXPECT_THAT(area->Advance({0, 5}, {10, 0}), IsNear(Vec2(10, 2)));
}

TEST_F(BoundsTest, TheOutlineRoundsItsCornersAndCloses) {
    const auto area = Load(R"(
from: platforms/area
components:
  AreaMovementBounds: {lineCornerSegments: 3, lineCornerRadius: 0.4, lineSize: 0.2, uvScale: [1, 2]}
)");
    const engine::Geometry& line = area->Get<engine::MeshDrawer>()->mesh->Shape();
    // Four corners of three rows each, and a last row that repeats the first to close the line,
    // make 13 rows of two vertices.
    ASSERT_EQ(line.vertices.Count(), 2 * 13);
    const auto middleOfRow = [&](int row) { return (line.vertices[2 * row] + line.vertices[2 * row + 1]) / 2.f; };
    EXPECT_THAT(middleOfRow(0), IsNear(Vec3(-2, -0.6f, 0)));
    // The middle of a curve from (-2, -0.6) to (-1.6, -1) that bends towards the corner (-2, -1):
    // x = -2 * 0.75 - 1.6 * 0.25 = -1.9.
    EXPECT_THAT(middleOfRow(1), IsNear(Vec3(-1.9f, -0.9f, 0)));
    EXPECT_THAT(middleOfRow(2), IsNear(Vec3(-1.6f, -1, 0)));
    EXPECT_EQ(line.vertices[0], line.vertices[24]);
    EXPECT_NEAR(engine::Distance(line.vertices[0], line.vertices[1]), 0.2f, 1e-4f);
    // The sides of the 4 by 2 area add up to 12, less 0.4 at both ends of each, which leaves 8.8.
    // Each corner adds two chords of length sqrt(0.1). The sum is scaled by the 2 in uvScale,
    // whereas uv2 runs to 1 whatever the length.
    EXPECT_THAT(line.uv.back(), IsNear(Vec2(1, 2 * (8.8f + 8 * std::sqrt(0.1f)))));
    EXPECT_THAT(line.uv2.back(), IsNear(Vec2(1, 1)));
}

TEST_F(BoundsTest, TheOutlineFadesFromWhereItIsAndOnlyItsOwn) {
    WriteFile("line.yaml", "{asset: Material, shader: Ruvek/Reveal}");
    Load(R"(
- {name: Held, from: platforms/area, components: {MeshDrawer: {material: line}}}
- {name: Other, from: platforms/area, components: {MeshDrawer: {material: line}}}
)");
    const auto area = On<AreaMovementBounds>("Held");
    const auto hidden = [](std::string_view name) {
        return On<engine::MeshDrawer>(name)->material->GetTextureOffset("_MaskTex").y;
    };
    EXPECT_FALSE(area->mr->IsEnabled());

    area->ShowBounds();
    RunSeconds(0.25f);
    EXPECT_NEAR(hidden("Held"), 0.5f, 0.1f);
    // Both drawers name the same material, so Held must change a copy of its own.
    EXPECT_EQ(hidden("Other"), 1);
    area->HideBounds();
    RunSeconds(0.1f);
    // Hiding starts from the half-faded state: the outline is still there after 0.1 seconds and
    // gone after 0.3, sooner than a fade from fully shown would end.
    EXPECT_TRUE(area->mr->IsEnabled());
    RunSeconds(0.2f);
    EXPECT_FALSE(area->mr->IsEnabled());
}

TEST_F(BoundsTest, ATrackSlidesByTheDragAlongItAndTellsOfItsEnds) {
    const auto track = Load(R"(
name: Track
position: [0, 5]
components:
  BezierSpline: {points: [[0, 0], [4, 0]]}
  SplineMovementBounds:
    spline: .
    dragSpeed: 0.5
    moveToStartOnAwake: true
    onStartLeft: {call: Tally.Note, with: left-start}
    onEndReached: {call: Tally.Note, with: end}
    onEndLeft: {call: Tally.Note, with: left-end}
    onStartReached: {call: Tally.Note, with: start}
)")
                           ->Get<SplineMovementBounds>();
    // Each row starts where the one before it ended. With dragSpeed 0.5 a drag of (2, 7) moves x
    // by 1, and y does not count. The ends stop at 0.01 and 3.99, and going back to 3.94 is not
    // yet far enough to count as leaving.
    const struct {
        Vec2 drag;
        float x;
        const char* events;
    } slides[] = {{{2, 7}, 1, "left-start"}, {{0, 3}, 1, ""},         {{9, 0}, 3.99f, "end"},
                  {{1, 0}, 3.99f, ""},       {{-0.1f, 0}, 3.94f, ""}, {{-1, 0}, 3.44f, "left-end"},
                  {{-9, 0}, 0.01f, "start"}, {{-1, 0}, 0.01f, ""}};
    for (const auto& [drag, x, events] : slides) {
        EXPECT_THAT(track->MovePoint({}, drag), IsNear(Vec2(x, 5)));
        EXPECT_EQ(Tally::Take(), events) << x;
    }

    // Advance() goes by the whole length of the motion, here 1, and not by dragSpeed: 0.01 + 1 =
    // 1.01.
    EXPECT_THAT(track->Advance({0.6f, 0.8f}, {}), IsNear(Vec2(1.01f, 5)));
    track->endReachedPercent = 0.5f;
    track->setBlockWhenEndReached(true);
    // From 1.01 the step leads to 2.01, just past half of the 4 units, which now counts as the
    // end. The track then jumps to 3.99 and stays blocked there against the drag below.
    EXPECT_THAT(track->Advance({1, 0}, {}), IsNear(Vec2(3.99f, 5)));
    EXPECT_THAT(track->MovePoint({}, {-2, 0}), IsNear(Vec2(3.99f, 5)));
}

}  // namespace
}  // namespace Ruvek
