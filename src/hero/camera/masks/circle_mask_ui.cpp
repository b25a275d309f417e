/*
 * Draws a tinted rectangle with a round hole and decides which pointers it stops. One choice of
 * sprite, the override before the plain one, feeds the texture, the natural size, the mesh and the
 * pointer test. BuildMesh reads the layout rectangle, progress and target afresh on each call,
 * while the pointer test looks at the sprite's alpha and takes no account of the hole.
 */
#include "hero/camera/masks/circle_mask_ui.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Ruvek {

RUVEK_REGISTER(CircleMaskUI);

void CircleMaskUI::Describe(engine::Type<CircleMaskUI>& type) {
    type.Base<engine::Visual>()
        .Field("sprite", &CircleMaskUI::sprite)
        .Field("overrideSprite", &CircleMaskUI::m_OverrideSprite)
        .Field("targetTransform", &CircleMaskUI::targetTransform)
        .Field("segments", &CircleMaskUI::segments)
        .Field("progress", &CircleMaskUI::progress)
        .Field("eventAlphaThreshold", &CircleMaskUI::eventAlphaThreshold)
        .Operation("SetNativeSize", &CircleMaskUI::SetNativeSize);
}

engine::Ref<engine::Sprite> CircleMaskUI::overrideSprite() const {
    return m_OverrideSprite ? m_OverrideSprite : sprite;
}

void CircleMaskUI::SetOverrideSprite(engine::Ref<engine::Sprite> value) {
    m_OverrideSprite = std::move(value);
}

bool CircleMaskUI::hasBorder() const {
    return overrideSprite() && overrideSprite()->border != engine::Vec4();
}

// The scale comes from the plain sprite even while an override supplies the pixels, and is 1 if
// there is only an override.
float CircleMaskUI::pixelsPerUnit() const {
    return sprite ? sprite->pixelsPerUnit / engine::kUnitsPerWorldUnit : 1;
}

engine::Vec2 CircleMaskUI::NativeSize() const {
    return overrideSprite() ? overrideSprite()->PixelRect().Size() / pixelsPerUnit() : engine::Vec2();
}

void CircleMaskUI::SetNativeSize() {
    if (!overrideSprite()) return;
    // With both anchors at one point the parent's size adds nothing, so the extra size below is
    // the whole size.
    Area().SetAnchorMax(Area().AnchorMin());
    Area().SetExtraSize(NativeSize());
}

engine::Ref<engine::Texture> CircleMaskUI::MainTexture() const {
    return overrideSprite() ? overrideSprite()->texture : engine::Ref<engine::Texture>();
}

std::optional<engine::SizeWish> CircleMaskUI::Measure(int axis) {
    return engine::SizeWish{.preferred = NativeSize()[axis]};
}

void CircleMaskUI::BuildMesh(engine::Geometry& mesh) {
    if (!overrideSprite()) return Visual::BuildMesh(mesh);

    const engine::Rect rect = Area().LocalRect();
    const float diagonal = engine::Length(rect.Size());
    // Half the diagonal reaches the corners from the middle, so a centred hole opens the whole
    // rectangle at progress 1. A 300 by 400 rectangle has a diagonal of 500, which makes the
    // radius 125 at progress 0.5.
    const float radius = diagonal / 2 * engine::Clamp01(progress);
    engine::Vec2 hole = rect.Center();
    if (targetTransform) hole += engine::Vec2(GetNode().PointToLocal(targetTransform->Position()));

    const engine::Color32 tint = engine::ToColor32(color);
    for (int i = 0; i < segments; ++i) {
        const engine::Vec2 outward = engine::Direction(engine::kFullTurn * i / segments);
        // Nearest keeps the hole's edge inside the rectangle when the hole is large or off centre.
        const int inner = mesh.AddVertex({rect.Nearest(hole + outward * radius), 0}, tint);
        // A full diagonal from the middle is past the border in every direction, so Nearest puts
        // this point on the border.
        const int outer = mesh.AddVertex({rect.Nearest(rect.Center() + outward * diagonal), 0}, tint);
        // The remainder joins the last wedge to the first: with 36 segments, inner 70 leads to 72
        // % 72 = 0. This counts on the mesh being empty at the start, so that the first index is
        // 0.
        const int nextInner = (inner + 2) % (2 * segments);
        mesh.AddTriangle(inner, nextInner + 1, outer);
        mesh.AddTriangle(inner, nextInner + 1, nextInner);
    }
}

bool CircleMaskUI::CatchesPointer(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) {
    // The base test comes first, so the texture is sampled only for points that it accepts.
    return Visual::CatchesPointer(screenPoint, camera) && IsRaycastLocationValid(screenPoint, camera);
}

engine::Vec2 CircleMaskUI::MapCoordinate(engine::Vec2 local) const {
    const engine::Rect rect = Area().LocalRect();
    // Needs a sprite, which the caller has checked for. The point becomes a share of the
    // rectangle, 0 to 1 on each axis, and then a place in the sprite's part of the texture.
    return overrideSprite()->TextureRect().PointAt((local - rect.Min()) / rect.Size());
}

bool CircleMaskUI::IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) {
    // At the default threshold of 1 the texture is never read, so it need not be readable.
    if (eventAlphaThreshold >= 1 || !overrideSprite()) return true;
    try {
        const engine::Vec2 uv = MapCoordinate(Area().ScreenToLocal(screenPoint, camera));
        return MainTexture()->Pixels().Sample(uv).a >= eventAlphaThreshold;
    } catch (const std::exception& failure) {
        engine::Log::Error(
            "Using clickAlphaThreshold lower than 1 on Image whose sprite texture cannot be read. {}"
            " Also make sure to disable sprite packing for this sprite.",
            failure.what());
        // If sampling fails, the element stops the pointer as if it were solid.
        return true;
    }
}

}  // namespace Ruvek
