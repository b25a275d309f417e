/*
 * Builds debug shapes from plain arguments, then draws them at once or queues them. Both families
 * of calls share the builders `Line`, `Pie` and `Rectangle`, which also settle what a missing
 * matrix or colour means, so they differ in the last step alone. The `Now` calls render with no
 * frustum, hence without culling. The others end in `Enqueue`, which drops the shape while
 * `renderQueue` holds no list.
 */
#include "devtools/game_gizmos.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"

namespace Ruvek {

using engine::Color;
using engine::List;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

namespace {

// An argument left out arrives as `kNoMatrix`. Used as it is, it would map every point to zero, w
// included, and `Transformed` would divide by that.
Mat4 OrIdentity(const Mat4& matrix) {
    return matrix == GameGizmos::kNoMatrix ? Mat4(1) : matrix;
}

List<Vec3> InSpace(std::span<const Vec2> points) {
    // The points are copied, so a queued line does not depend on the caller's array, which a span
    // merely refers to.
    List<Vec3> lifted;
    for (const Vec2& point : points) lifted.push_back(engine::ToVec3(point));
    return lifted;
}

GameGizmoLinePass Line(List<Vec3> points, Color color, const Mat4& matrix) {
    GameGizmoLinePass pass;
    pass.matrix = OrIdentity(matrix);
    pass.line = std::move(points);
    // Only the exact `kNoColor` turns white. Another colour with zero alpha is kept, and
    // `DrawPath` then draws nothing.
    pass.color = color == GameGizmos::kNoColor ? engine::kWhite : color;
    return pass;
}

// The part common to shapes with a centre and two colours; the caller adds the measures.
// `kNoColor` is passed on unchanged here, and the pass leaves that part out.
template <class Pass>
Pass Filled(Vec2 center, Color border, Color fill, const Mat4& matrix) {
    Pass pass;
    pass.matrix = OrIdentity(matrix);
    pass.center = engine::ToVec3(center);
    pass.borderColor = border;
    pass.fillColor = fill;
    return pass;
}

GameGizmoCirclePass Pie(Vec2 center, float radius, float from, float to, Color border, Color fill, const Mat4& matrix) {
    auto pass = Filled<GameGizmoCirclePass>(center, border, fill, matrix);
    pass.radius = radius;
    pass.minAngle = from;
    pass.maxAngle = to;
    return pass;
}

GameGizmoRectanglePass Rectangle(Vec2 center, Vec2 size, Color border, Color fill, const Mat4& matrix) {
    auto pass = Filled<GameGizmoRectanglePass>(center, border, fill, matrix);
    pass.size = size;
    return pass;
}

template <class Pass>
void Enqueue(Pass pass) {
    // Comes before the look at the queue, so an editor's camera is marked even when the shape is
    // then dropped.
    GameGizmos::Init();
    // The queue holds pointers to the base class, so each pass moves to the heap under its own
    // type and keeps its own `Render`.
    if (auto& queue = *GameGizmos::renderQueue) queue->push_back(std::make_unique<Pass>(std::move(pass)));
}

}  // namespace

RUVEK_REGISTER(GameGizmos);

void GameGizmos::Init() {
    const auto camera = engine::Drawing::CurrentCamera();
    // Outside of a camera's drawing there is no current camera, and the call does nothing.
    if (camera && camera->Name() == "SceneCamera") Init(camera);
}

void GameGizmos::Init(const engine::Ref<engine::Camera>& camera) {
    const auto current = engine::Drawing::CurrentCamera();
    // This runs for each queued shape; `GetOrAdd` keeps it to one component per node.
    if (camera && current) current->GetNode().GetOrAdd<GameGizmos>();
}

void GameGizmos::DrawLineNow(std::span<const Vec2> points, Color color, const Mat4& matrix) {
    Line(InSpace(points), color, matrix).Render(nullptr);
}

void GameGizmos::DrawLineNow(std::span<const Vec3> points, Color color, const Mat4& matrix) {
    Line({points.begin(), points.end()}, color, matrix).Render(nullptr);
}

void GameGizmos::DrawLineNow(Vec3 start, Vec3 end, Color color, const Mat4& matrix) {
    Line({start, end}, color, matrix).Render(nullptr);
}

void GameGizmos::DrawCircleNow(Vec2 center, float radius, Color border, Color fill, const Mat4& matrix) {
    // A circle is a pie over a full turn: 32 segments with 33 points, the last one back at the
    // first, which closes the border.
    Pie(center, radius, 0, engine::kFullTurn, border, fill, matrix).Render(nullptr);
}

void GameGizmos::DrawPieNow(Vec2 center, float radius, float minAngle, float maxAngle, Color border, Color fill,
                            const Mat4& matrix) {
    Pie(center, radius, minAngle, maxAngle, border, fill, matrix).Render(nullptr);
}

void GameGizmos::DrawRectangleNow(Vec2 center, Vec2 size, Color border, Color fill, const Mat4& matrix) {
    Rectangle(center, size, border, fill, matrix).Render(nullptr);
}

void GameGizmos::DrawLine(std::span<const Vec2> points, Color color, const Mat4& matrix) {
    Enqueue(Line(InSpace(points), color, matrix));
}

void GameGizmos::DrawLine(std::span<const Vec3> points, Color color, const Mat4& matrix) {
    Enqueue(Line({points.begin(), points.end()}, color, matrix));
}

void GameGizmos::DrawLine(Vec3 start, Vec3 end, Color color, const Mat4& matrix) {
    Enqueue(Line({start, end}, color, matrix));
}

void GameGizmos::DrawCircle(Vec2 center, float radius, Color border, Color fill, const Mat4& matrix) {
    Enqueue(Pie(center, radius, 0, engine::kFullTurn, border, fill, matrix));
}

void GameGizmos::DrawPie(Vec2 center, float radius, float minAngle, float maxAngle, Color border, Color fill,
                         const Mat4& matrix) {
    Enqueue(Pie(center, radius, minAngle, maxAngle, border, fill, matrix));
}

void GameGizmos::DrawRectangle(Vec2 center, Vec2 size, Color border, Color fill, const Mat4& matrix) {
    Enqueue(Rectangle(center, size, border, fill, matrix));
}

}  // namespace Ruvek
