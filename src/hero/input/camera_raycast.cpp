/*
 * Finds the colliders under a screen point by asking a shared list of cameras in turn. Components
 * join the list when they wake and leave it when they are destroyed, and both changes sort it
 * again. The overloads without a camera go through the list with the mask of each entry, and the
 * ones with a camera do the actual query.
 */
#include "hero/input/camera_raycast.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Ruvek {

using engine::Camera;
using engine::Collider;
using engine::Ref;
using engine::Vec2;

namespace {

// The most colliders that the list overload can take from one camera.
constexpr int kMostHits = 32;

/// The colliders under the point and between the camera's clip planes.
std::span<engine::Hit> FindUnder(const Ref<Camera>& camera, Vec2 screenPoint, engine::LayerMask mask,
                                 std::span<engine::Hit> buffer) {
    if (!camera || !camera->IsLive()) return {};
    const engine::Node& eye = camera->GetNode();
    // Turns a distance along the view into a world z, since the query takes a range of z. An eye
    // at z -10 that looks along +z with a near plane at 1 gives -9.
    const auto depthAt = [&](float distance) { return (eye.Position() + eye.Forward() * distance).z; };
    const Vec2 point(camera->ScreenToWorld({screenPoint, 0}));
    return engine::Physics::FindAt(point, {mask, depthAt(camera->nearClip), depthAt(camera->farClip)}, buffer);
}

}  // namespace

RUVEK_REGISTER(CameraRaycast);

void CameraRaycast::Describe(engine::Type<CameraRaycast>& type) {
    type.Field("raycastMask", &CameraRaycast::raycastMask);
}

void CameraRaycast::AddCamera(CameraRaycast& entry) {
    RAYCAST_CAMERAS->push_back(entry);
    SortCameras();
}

void CameraRaycast::RemoveCamera(CameraRaycast& entry) {
    RAYCAST_CAMERAS->Remove(entry);
    SortCameras();
}

int CameraRaycast::SortCameraArray(const CameraRaycast& a, const CameraRaycast& b) {
    // An entry without a camera counts as depth 0.
    const auto depthOf = [](const CameraRaycast& entry) { return entry.camera ? entry.camera->depth : 0; };
    if (depthOf(a) == depthOf(b)) return 0;
    return depthOf(a) < depthOf(b) ? 1 : -1;
}

void CameraRaycast::SortCameras() {
    // Empty entries go first, because the comparison below dereferences both sides.
    std::erase(*RAYCAST_CAMERAS, nullptr);
    std::ranges::stable_sort(*RAYCAST_CAMERAS,
                             [](const auto& a, const auto& b) { return SortCameraArray(*a, *b) < 0; });
}

template <class Result>
bool CameraRaycast::AskCameras(Vec2 screenPoint, Result& result) {
    // Emptied here too, so that the caller keeps no old result when the list has no cameras.
    result = {};
    return std::ranges::any_of(GetCameras(), [&](const Ref<CameraRaycast>& entry) {
        return entry && Raycast(entry->camera, screenPoint, result, entry->raycastMask);
    });
}

bool CameraRaycast::Raycast(Vec2 screenPoint, const Collider& collider) {
    Ref<Collider> hit;
    // False as well when another collider is found before this one.
    return Raycast(screenPoint, hit) && hit == &collider;
}

bool CameraRaycast::Raycast(Vec2 screenPoint, Ref<Collider>& hit) {
    return AskCameras(screenPoint, hit);
}

bool CameraRaycast::Raycast(Vec2 screenPoint, Colliders& hits) {
    return AskCameras(screenPoint, hits);
}

bool CameraRaycast::Raycast(const Ref<Camera>& camera, Vec2 screenPoint, Ref<Collider>& hit, engine::LayerMask mask) {
    engine::Hit first;
    FindUnder(camera, screenPoint, mask, {&first, 1});
    // With nothing found, `first` is still as it was made, and `hit` becomes empty.
    hit = first.collider;
    return static_cast<bool>(hit);
}

bool CameraRaycast::Raycast(const Ref<Camera>& camera, Vec2 screenPoint, Colliders& hits, engine::LayerMask mask) {
    std::array<engine::Hit, kMostHits> buffer;
    hits.clear();
    for (const engine::Hit& found : FindUnder(camera, screenPoint, mask, buffer)) hits.push_back(found.collider);
    return !hits.empty();
}

void CameraRaycast::OnWake() {
    // Needed before `AddCamera`, which sorts by this camera's depth.
    camera = Get<Camera>();
    AddCamera(*this);
}

void CameraRaycast::OnDestroy() {
    RemoveCamera(*this);
}

}  // namespace Ruvek
