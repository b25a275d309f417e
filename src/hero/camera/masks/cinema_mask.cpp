/*
 * Builds the two bars for a controller that needs Init first, then UpdateRect for the view's size,
 * and another UpdateMesh after each change of progress.
 */
#include "hero/camera/masks/cinema_mask.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"

namespace Ruvek {
namespace {

/// Behind the iris.
constexpr float kLetterboxDistance = 0.15f;

}  // namespace

RUVEK_REGISTER(CinemaMask);
RUVEK_REGISTER(CinemaMaskController);

void CinemaMask::Describe(engine::Type<CinemaMask>& type) {
    type.Base<OverlayMask>().Field("progress", &CinemaMask::progress).Field("maxHeight", &CinemaMask::maxHeight);
}

void CinemaMask::Build(engine::Geometry& shape) const {
    const engine::Vec2 reach = Reach();
    // With a height of 10, progress 1 and maxHeight 0.3 put the edge at 3.5, so each bar hides
    // 1.5; progress 0 puts it at 5, exactly on the view's border.
    const float innerEdge = rectangle.height / 2 * (1 - progress * maxHeight);
    shape.AddQuad(engine::Rect::FromCorners({-reach.x, innerEdge}, reach));
    shape.AddQuad(engine::Rect::FromCorners(-reach, {reach.x, -innerEdge}));
}

void CinemaMaskController::Describe(engine::Type<CinemaMaskController>& type) {
    type.Field("camera", &CinemaMaskController::camera);
}

void CinemaMaskController::Init() {
    mask = GetNode().GetOrAdd<CinemaMask>();
    mask->PlaceBefore(camera, kLetterboxDistance);
    mask->Init();
}

void CinemaMaskController::UpdateRect() {
    // Without a camera the last measured size stays.
    if (camera) mask->rectangle = engine::Rect::FromCorners({}, camera->HalfViewSize() * 2.f);
}

}  // namespace Ruvek
