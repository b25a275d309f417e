/*
 * Draws a strip of water as a three-row mesh over the columns in view and lets passing bodies push
 * its surface up and down. Init derives the columns from size and segmentSize and has to run
 * first. Each late frame then finds the visible range, fits the trigger to it, aims the reflection
 * and brings the mesh up to date. Physics steps move the ripples in currentNodeState and
 * velocityNodeState over the range which the last such frame found, and overlaps add to them
 * through ApplyVelocity.
 */
#include "visuals/surfaces/water_animator.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/rect_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {
namespace {

using engine::Vec2;

// Applied once in each physics step whatever its length, so another step length would change how
// fast ripples die down.
constexpr float kKeptRippleSpeed = 0.95f;
constexpr float kPushPerSpeed = 0.01f;
constexpr float kNarrowestTrigger = 0.1f;

// Each column has a vertex at the surface, one this share of the depth below it, and one at the bottom.
constexpr float midPoint = 0.2f;
constexpr float inverseMidPoint = 1 - midPoint;
constexpr int kRows = 3;
constexpr float kRowV[kRows] = {1, inverseMidPoint, 0};

}  // namespace

RUVEK_REGISTER(WaterAnimator);

void WaterAnimator::Describe(engine::Type<WaterAnimator>& type) {
    type.Base<ReflectingSurface>()
        .Field("size", &WaterAnimator::size)
        .Field("segmentSize", &WaterAnimator::segmentSize)
        .Field("offset", &WaterAnimator::offset)
        .Field("speed", &WaterAnimator::speed)
        .Field("amplitudeA", &WaterAnimator::amplitudeA)
        .Field("waveScaleA", &WaterAnimator::waveScaleA)
        .Field("speedA", &WaterAnimator::speedA)
        .Field("amplitudeB", &WaterAnimator::amplitudeB)
        .Field("waveScaleB", &WaterAnimator::waveScaleB)
        .Field("speedB", &WaterAnimator::speedB)
        .Operation("Init", &WaterAnimator::Init)
        .Operation("ApplyVelocity", &WaterAnimator::ApplyVelocity);
}

engine::RectCollider& WaterAnimator::boxCollider() {
    if (!_boxCollider) _boxCollider = GetNode().GetOrAdd<engine::RectCollider>();
    return *_boxCollider;
}

void WaterAnimator::Init() {
    if (!mesh) mesh = engine::Mesh::Create();
    // Holds OnPhysicsStep back until a late frame has found a visible range for the new columns.
    frameUpdated = false;
    // An empty layout ends at column -1, which no visible range does, so the next BuildMesh lays
    // out everything anew.
    laidOut = {};
    meshRenderer().mesh = mesh;

    engine::RectCollider& box = boxCollider();
    box.SetSize({size.x, box.Size().y});
    box.SetOffset(offset);
    box.SetTrigger(true);
    triggerHeight = box.Bounds().Size().y;
    box.SetEnabled(false);

    minColliderX = offset.x - size.x / 2;
    maxColliderX = offset.x + size.x / 2;
    // Stays 0 if the check below fails; OnLateFrame and ApplyVelocity take that as no water and so
    // never divide by the bad spacing.
    segmentsX = 0;
    if (segmentSize.x <= 0) return engine::Log::Error("{}: segmentSize.x must be above 0", Label());
    // One column more than there are segments: a width of 1.2 at a spacing of 0.5 gives 3 segments
    // and 4 columns, the last 0.3 past the right edge. A negative width still leaves one column.
    segmentsX = std::max(engine::CeilToInt(size.x / segmentSize.x), 0) + 1;
    currentNodeState.assign(segmentsX, 0);
    velocityNodeState.assign(segmentsX, 0);
}

void WaterAnimator::OnDestroy() {
    engine::Destroy(mesh);
}

void WaterAnimator::OnLateFrame() {
    if (segmentsX == 0) return;
    // The box hangs down from offset.y: with a depth of 2 and no offset its centre is at -1 and it
    // spans -2 to 0.
    frameUpdated = LookFor(engine::Box::FromCenter({offset.x, offset.y - size.y / 2, 0}, {size, 1}));
    // Out of view the wave clocks stop as well, and the ripples keep their state until the water
    // is seen again.
    if (!frameUpdated) return boxCollider().SetEnabled(false);

    elapsedTimeA += engine::Clock::Delta() * speed * speedA;
    elapsedTimeB += engine::Clock::Delta() * speed * speedB;
    // The order matters: the trigger and the reflection use the range found here, and BuildMesh
    // uses both the range and the uvTransform that AimReflection sets.
    FindVisibleColumns();
    PlaceTrigger();
    AimReflection();
    BuildMesh(mesh->Edit());
    UpdateMaterial();
}

void WaterAnimator::FindVisibleColumns() {
    minX = engine::Clamp(bottomLeft.x, minColliderX, maxColliderX);
    maxX = engine::Clamp(topRight.x, minColliderX, maxColliderX);
    screenWidth = std::abs(maxX - minX);
    // Rounded outwards so that the columns reach past both edges of the view. With the left end at
    // -5, a spacing of 0.5 and a view from -1.2 to 1.3, 7.6 becomes column 7 and 12.6 column 13,
    // at -1.5 and 1.5.
    minSegmentX = engine::Clamp(engine::FloorToInt((minX - minColliderX) / segmentSize.x), 0, segmentsX - 1);
    maxSegmentX = engine::Clamp(engine::CeilToInt((maxX - minColliderX) / segmentSize.x), 0, segmentsX - 1);
    minRoundedX = ColumnX(minSegmentX);
    maxRoundedX = ColumnX(maxSegmentX);
}

void WaterAnimator::PlaceTrigger() {
    engine::RectCollider& box = boxCollider();
    const bool wideEnough = screenWidth > kNarrowestTrigger;
    // A sliver of water keeps the box's former size and only turns it off, so the collider never
    // gets a width near zero.
    if (wideEnough) box.SetSize({screenWidth, triggerHeight});
    box.SetOffset({(minX + maxX) / 2, offset.y});
    box.SetEnabled(wideEnough);
}

// Sends each point under the surface to the place on screen that lies as far above it.
void WaterAnimator::AimReflection() {
    const Vec2 view = glm::abs(Vec2(topRight - bottomLeft));
    // The reflected picture is a frame old.
    const float travel = CameraController::instance()->camera()->Velocity().x * engine::Clock::Delta();
    const float middle = (minRoundedX + maxRoundedX) / 2;
    // The share of the view that the water takes up, turned over in y: 10 by 4 units in a view of
    // 20 by 10 give 0.5 and -0.4.
    uvTransform.scale = Vec2(screenWidth, -size.y) / view;
    // Solved so that the middle of the surface, uv (0.5, 1), lands on its own place in the view.
    uvTransform.position = ToView({middle + travel, 0}) - uvTransform.scale * Vec2(0.5f, 1);
}

// The waves depend only on time and place, so a column that comes into view is already in step;
// only the ripple is stored.
float WaterAnimator::SurfaceHeight(int column) const {
    const float x = ColumnX(column);
    return currentNodeState[column] + std::sin(elapsedTimeA + x * amplitudeA) * waveScaleA +
           std::sin(elapsedTimeB + x * amplitudeB) * waveScaleB;
}

void WaterAnimator::BuildMesh(engine::Geometry& shape) {
    const Layout layout{.firstColumn = minSegmentX,
                        .lastColumn = maxSegmentX,
                        .firstX = minRoundedX,
                        .lastX = maxRoundedX,
                        .spacing = segmentSize.x,
                        .depth = size.y};
    // The count is compared too, since RaiseSurface and MirrorView index the vertices by column.
    // Columns 7 to 13 need 21 of them.
    const bool laid = layout == laidOut && shape.vertices.Count() == kRows * (maxSegmentX - minSegmentX + 1);
    laid ? RaiseSurface(shape) : LayColumns(shape);
    const engine::Affine mirror = uvTransform.Matrix();
    // LayColumns clears the shape, so uv2 is filled again after it even when the mirror is
    // unchanged.
    if (!laid || mirror != laidMirror) MirrorView(shape, mirror);
    laidOut = layout;
    laidMirror = mirror;
}

void WaterAnimator::LayColumns(engine::Geometry& shape) const {
    constexpr engine::Color32 kClear{.a = 0};
    shape.Clear();
    for (int column = minSegmentX; column <= maxSegmentX; ++column) {
        const float x = ColumnX(column);
        const float u = ColumnU(column);
        // Three vertices for each column, from the top down, in the order that RaiseSurface and
        // MirrorView count on.
        const int top = shape.AddVertex({x, SurfaceHeight(column), 0}, {}, {u, kRowV[0]});
        shape.AddVertex({x, -size.y * midPoint, 0}, kClear, {u, kRowV[1]});
        shape.AddVertex({x, -size.y, 0}, kClear, {u, kRowV[2]});
        if (column == minSegmentX) continue;
        // Two quads join this column to the one on its left. For the second column top is 3, which
        // gives triangles 3-0-1 and 1-4-3, then 4-1-2 and 2-5-4.
        for (const int corner : {top, top + 1}) {
            shape.AddTriangle(corner, corner - kRows, corner - kRows + 1);
            shape.AddTriangle(corner - kRows + 1, corner + 1, corner);
        }
    }
}

void WaterAnimator::RaiseSurface(engine::Geometry& shape) const {
    for (int column = minSegmentX; column <= maxSegmentX; ++column) {
        shape.vertices[kRows * (column - minSegmentX)].y = SurfaceHeight(column);
    }
}

// Works from the columns rather than from the mesh's uv, which need not be read again.
void WaterAnimator::MirrorView(engine::Geometry& shape, const engine::Affine& mirror) const {
    shape.uv2.resize(shape.vertices.size());
    int vertex = 0;
    for (int column = minSegmentX; column <= maxSegmentX; ++column) {
        const float u = ColumnU(column);
        for (const float v : kRowV) shape.uv2[vertex++] = mirror.MapPoint({u, v});
    }
}

void WaterAnimator::OnPhysicsStep() {
    if (!frameUpdated) return;
    // Both neighbours are read below, so the water's first and last columns are never stepped.
    const int fixedSegmentStart = std::max(minSegmentX, 1);
    const int fixedSegmentEnd = maxSegmentX;
    for (int i = fixedSegmentStart; i < fixedSegmentEnd; ++i) {
        // Dividing by 3 instead of 2 pulls even a level rise back to rest: three columns at 0.3
        // give 0.2 - 0.3 = -0.1. The left neighbour has already moved in this step.
        velocityNodeState[i] += (currentNodeState[i - 1] + currentNodeState[i + 1]) / 3 - currentNodeState[i];
        velocityNodeState[i] *= kKeptRippleSpeed;
        currentNodeState[i] += velocityNodeState[i] * engine::Clock::kPhysicsStep;
    }
}

void WaterAnimator::OnOverlapStay(engine::Collider& other) {
    if (const auto body = other.GetBody()) ApplyVelocity(body->Velocity().y * kPushPerSpeed, other);
}

void WaterAnimator::ApplyVelocity(float velocity, const engine::Collider& collider) {
    const int limit = maxSegmentX - 1;
    // With fewer than three columns up to the right end of the view there is no inner column to
    // push, and the clamps below would have crossed bounds.
    if (segmentsX == 0 || limit < 1) return;
    const engine::Box bounds = collider.Bounds();
    const float across = engine::InverseLerp(minColliderX, maxColliderX, GetNode().PointToLocal(bounds.Center()).x);
    const int center = engine::FloorToInt(across * static_cast<float>(segmentsX - 1));
    const int reach = engine::CeilToInt(bounds.HalfSize().x / segmentSize.x);
    // A collider 1.4 wide at a spacing of 0.5 reaches 2 columns to each side; around column 12
    // that is 10 up to, but without, 14. One far outside the range clamps to start == end and
    // moves nothing.
    const int start = engine::Clamp(center - reach, 1, limit);
    const int end = engine::Clamp(center + reach, 1, limit);
    // At least 1, as both ends are, so the division below is never by zero.
    const int middle = (start + end) / 2;
    for (int i = start; i < end; ++i) {
        currentNodeState[i] += static_cast<float>(i) / static_cast<float>(middle) * velocity;
    }
}

}  // namespace Ruvek
