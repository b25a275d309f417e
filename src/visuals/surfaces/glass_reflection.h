#pragma once

#include "engine/math/color.h"
#include "visuals/surfaces/reflecting_surface.h"

namespace Ruvek {

/// Lays the screen's picture over its drawer's mesh, where it is on screen; `uvTransform` then shifts or mirrors it.
class GlassReflection : public ReflectingSurface {
public:
    static void Describe(engine::Type<GlassReflection>& type);

    GlassReflection() : ReflectingSurface("_MainTex") {}

    /// Gives the drawer a copy of its mesh, so that the shared one stays as it is.
    void Init();

    void OnStart() override { Init(); }
    void OnLateFrame() override;

    engine::Color color;
};

}  // namespace Ruvek
