#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "hero/input/screen_conversions.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// On a camera: lets code ask directly what lies under a screen point. The camera of greatest depth is asked first.
class CameraRaycast : public engine::Component, public ScreenConversions {
public:
    using Colliders = engine::List<engine::Ref<engine::Collider>>;

    static void Describe(engine::Type<CameraRaycast>& type);

    /// The cameras' depths are read only in these two calls.
    static void AddCamera(CameraRaycast& entry);
    static void RemoveCamera(CameraRaycast& entry);
    static const engine::List<engine::Ref<CameraRaycast>>& GetCameras() { return *RAYCAST_CAMERAS; }
    /// Negative when `a` is asked before `b`, 0 for equal depths.
    static int SortCameraArray(const CameraRaycast& a, const CameraRaycast& b);

    /// Whether `collider` is the first thing found under the point.
    static bool Raycast(engine::Vec2 screenPoint, const engine::Collider& collider);

    // These write what they find into `hit` or `hits`, and say whether there was anything.
    static bool Raycast(engine::Vec2 screenPoint, engine::Ref<engine::Collider>& hit);
    static bool Raycast(engine::Vec2 screenPoint, Colliders& hits);
    static bool Raycast(const engine::Ref<engine::Camera>& camera, engine::Vec2 screenPoint,
                        engine::Ref<engine::Collider>& hit, engine::LayerMask mask);
    static bool Raycast(const engine::Ref<engine::Camera>& camera, engine::Vec2 screenPoint, Colliders& hits,
                        engine::LayerMask mask);

    engine::LayerMask raycastMask = engine::LayerMask::All();

private:
    void OnWake() override;
    void OnDestroy() override;

    static void SortCameras();
    template <class Result>
    static bool AskCameras(engine::Vec2 screenPoint, Result& result);

    inline static engine::Static<engine::List<engine::Ref<CameraRaycast>>> RAYCAST_CAMERAS;

    engine::Ref<engine::Camera> camera;
};

}  // namespace Ruvek
