#pragma once

#include "engine/ui/events/ray_caster.h"

namespace engine {

/// Finds the topmost widget under a pointer on its node's canvas. An overlay canvas adds one by itself.
class CanvasRayCaster final : public RayCaster {
public:
    static void Describe(Type<CanvasRayCaster>& type);

    void Raycast(Pointer& pointer, List<PointerHit>& hits) override;
    Ref<Camera> EventCamera() const override;
};

}  // namespace engine
