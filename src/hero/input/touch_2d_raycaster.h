#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/ui/events/camera_ray_caster.h"
#include "hero/input/screen_conversions.h"

namespace Ruvek {

/// On the game camera: lets pointer events reach the colliders of the world. The one with the least z is hit.
class Touch2DRaycaster : public engine::CameraRayCaster, public ScreenConversions {
public:
    static void Describe(engine::Type<Touch2DRaycaster>& type);

    void Raycast(engine::Pointer& pointer, engine::List<engine::PointerHit>& hits) override;

private:
    static constexpr int kMostHits = 32;

    /// Kept from cast to cast, since a fresh one would be cleared in full each time and a cast reads only what it
    /// fills.
    std::array<engine::Hit, kMostHits> found;
};

}  // namespace Ruvek
