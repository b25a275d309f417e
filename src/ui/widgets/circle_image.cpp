/*
 * Draws a sprite as a fan of triangles in the shape of an ellipse, and tests the pointer against
 * the sprite's alpha. The active sprite supplies the texture, the native size and the mesh;
 * without one, BuildMesh leaves the work to Visual. NativeSize turns sprite pixels into canvas
 * units for Measure, SetNativeSize and the drawing rectangle. Pointer tests go the other way, from
 * the screen through the node's rectangle to a point of the texture.
 */
#include "ui/widgets/circle_image.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Ruvek {

using engine::Rect;
using engine::Vec2;

RUVEK_REGISTER(CircleImage);

void CircleImage::Describe(engine::Type<CircleImage>& type) {
    type.Base<Visual>()
        .Field("sprite", &CircleImage::sprite)
        .Field("overrideSprite", &CircleImage::overrideSprite)
        .Field("preserveAspect", &CircleImage::preserveAspect)
        .Field("segments", &CircleImage::segments)
        .Field("radius", &CircleImage::radius)
        .Field("eventAlphaThreshold", &CircleImage::eventAlphaThreshold)
        .Operation("SetNativeSize", &CircleImage::SetNativeSize);
}

bool CircleImage::hasBorder() const {
    return activeSprite() && activeSprite()->border != engine::Vec4();
}

float CircleImage::pixelsPerUnit() const {
    return sprite ? sprite->pixelsPerUnit / engine::kUnitsPerWorldUnit : 1;
}

void CircleImage::SetNativeSize() {
    if (!activeSprite()) return;
    // With both anchors at one point the parent adds nothing to the size, so the extra size set
    // next is the whole size.
    Area().SetAnchorMax(Area().AnchorMin());
    Area().SetExtraSize(NativeSize());
}

Rect CircleImage::GetDrawingDimensions(bool keepAspect) const {
    const auto fit = keepAspect ? engine::PictureFit::Inside : engine::PictureFit::Stretch;
    return engine::FitPicture(NativeSize(), Area().LocalRect(), fit, Area().Pivot());
}

Vec2 CircleImage::MapCoordinate(Vec2 local, const Rect& rect) const {
    // Needs an active sprite. In a rectangle of 200 by 100 showing 64 by 64 pixels, the point (50,
    // 50) maps to (16, 32).
    return local * activeSprite()->PixelRect().Size() / rect.Size();
}

bool CircleImage::IsRaycastLocationValid(Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) const {
    // At the default threshold of 1 the test ends here, so the texture needs no readable pixels.
    if (eventAlphaThreshold >= 1 || !activeSprite()) return true;

    const engine::Ref<engine::Texture> texture = MainTexture();
    if (!texture || texture->Pixels().Pixels().empty()) {
        engine::Log::Error(
            "Using clickAlphaThreshold lower than 1 on Image whose sprite texture cannot be read. {} has no pixels."
            " Also make sure to disable sprite packing for this sprite.",
            Label());
        // With no alpha to compare, the point counts as a hit, so the image still reacts to the
        // pointer.
        return true;
    }

    const Rect rect = Area().LocalRect();
    const Rect pixels = activeSprite()->PixelRect();
    // The local point is relative to the node's origin; taking off the rectangle's minimum makes
    // it relative to the corner, as MapCoordinate expects.
    const Vec2 mapped = MapCoordinate(Area().ScreenToLocal(screenPoint, camera) - rect.Min(), rect);
    // Adding the minimum moves the point to the sprite's place within its texture, and the
    // division makes it a fraction: pixel (96, 32) of a 128 by 128 texture is sampled at (0.75,
    // 0.25).
    return texture->Pixels().Sample(pixels.Nearest(pixels.Min() + mapped) / texture->Size()).a >= eventAlphaThreshold;
}

void CircleImage::BuildMesh(engine::Geometry& mesh) {
    activeSprite() ? GenerateSimpleSprite(mesh, preserveAspect) : Visual::BuildMesh(mesh);
}

engine::Ref<engine::Texture> CircleImage::MainTexture() const {
    return activeSprite() ? activeSprite()->texture : nullptr;
}

std::optional<engine::SizeWish> CircleImage::Measure(int axis) {
    return engine::SizeWish{.preferred = NativeSize()[axis]};
}

bool CircleImage::CatchesPointer(Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) {
    return Visual::CatchesPointer(screenPoint, camera) && IsRaycastLocationValid(screenPoint, camera);
}

Vec2 CircleImage::NativeSize() const {
    // A sprite 128 pixels wide at 2 pixels per unit is 64 units wide.
    return activeSprite() ? activeSprite()->PixelRect().Size() / pixelsPerUnit() : Vec2();
}

void CircleImage::GenerateSimpleSprite(engine::Geometry& mesh, bool keepAspect) const {
    const Rect rect = GetDrawingDimensions(keepAspect);
    const Rect textureRect = activeSprite()->TextureRect();
    // Half the size times the radius: a width of 200 gives 100 at radius 1. The absolute value
    // keeps a negative size from flipping the shape.
    const Vec2 radii = glm::abs(rect.Size()) * (radius / 2);
    const engine::Color32 tint = engine::ToColor32(color);

    const auto addVertex = [&](Vec2 ray) {
        // The ray runs from the middle to the unit circle, so (1, 0) takes the texture from the
        // middle of the right edge, whatever the radius.
        return mesh.AddVertex(engine::ToVec3(rect.Center() + radii * ray), tint, textureRect.PointAt(0.5f + ray / 2.f));
    };
    const auto addRimVertex = [&](int step) {
        return addVertex(engine::Direction(engine::kFullTurn * step / segments));
    };

    const int center = addVertex({});
    // Neighbouring triangles do not share rim vertices, so 36 segments make 73 vertices with the
    // centre. At 0 segments the loop is skipped, and with it the division by segments.
    for (int i = 0; i < segments; ++i) {
        const int first = addRimVertex(i);
        mesh.AddTriangle(first, addRimVertex(i + 1), center);
    }
}

}  // namespace Ruvek
