#pragma once

#include <memory>
#include <optional>
#include <span>

#include "devtools/game_gizmo_pass.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Ruvek {

/// Debug shapes in the world. A line without a colour is white; a border or fill without one is left out.
class GameGizmos : public engine::Component {
public:
    using Color = engine::Color;
    using Mat4 = engine::Mat4;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static constexpr Color kNoColor = engine::kTransparent;
    /// Stands for the identity.
    inline static const Mat4 kNoMatrix{0};

    static void Describe(engine::Type<GameGizmos>&) {}

    /// For an editor to provide and draw. The game does neither.
    inline static engine::Static<std::optional<engine::List<std::unique_ptr<GameGizmoPass>>>> renderQueue;
    inline static engine::Static<engine::Ref<engine::Material>> gizmoMaterial;

    /// Marks an editor's camera with this component, while that camera draws.
    static void Init();
    static void Init(const engine::Ref<engine::Camera>& camera);

    // These draw at once, and so only from a camera's `OnAfterDraw`.

    static void DrawLineNow(std::span<const Vec2> points, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawLineNow(std::span<const Vec3> points, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawLineNow(Vec3 start, Vec3 end, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawCircleNow(Vec2 center, float radius, Color border = kNoColor, Color fill = kNoColor,
                              const Mat4& matrix = kNoMatrix);
    static void DrawPieNow(Vec2 center, float radius, float minAngle, float maxAngle, Color border = kNoColor,
                           Color fill = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawRectangleNow(Vec2 center, Vec2 size, Color border = kNoColor, Color fill = kNoColor,
                                 const Mat4& matrix = kNoMatrix);

    // These only add to `renderQueue`, if there is one.

    static void DrawLine(std::span<const Vec2> points, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawLine(std::span<const Vec3> points, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawLine(Vec3 start, Vec3 end, Color color = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawCircle(Vec2 center, float radius, Color border = kNoColor, Color fill = kNoColor,
                           const Mat4& matrix = kNoMatrix);
    static void DrawPie(Vec2 center, float radius, float minAngle, float maxAngle, Color border = kNoColor,
                        Color fill = kNoColor, const Mat4& matrix = kNoMatrix);
    static void DrawRectangle(Vec2 center, Vec2 size, Color border = kNoColor, Color fill = kNoColor,
                              const Mat4& matrix = kNoMatrix);
};

}  // namespace Ruvek
