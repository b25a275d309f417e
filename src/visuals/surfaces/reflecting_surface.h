#pragma once

#include "engine/scene/component.h"
#include "visuals/surfaces/uv_transform.h"

namespace engine {
class MeshDrawer;
}

namespace Ruvek {

/// What water and glass share: their material gets the screen's picture while the quality settings allow reflections.
class ReflectingSurface : public engine::Component {
public:
    static void Describe(engine::Type<ReflectingSurface>& type);

    /// Does not clamp.
    static float InverseLerp(float from, float to, float value) { return (value - from) / (to - from); }

    /// Writes to the shared material, if that has the property.
    void UpdateMaterial();
    void OnReflectionChanged(int /*reflections*/) { UpdateMaterial(); }
    void OnPostgprocessChanged(bool /*postprocess*/) { UpdateMaterial(); }

    void OnWake() override;

    UVTransform uvTransform;

protected:
    explicit ReflectingSurface(std::string_view textureProperty) : textureProperty(textureProperty) {}

    engine::MeshDrawer& meshRenderer();
    /// Sets `isInFrustum` for a box measured from the node's position and, when it is seen, the view's corners.
    bool LookFor(const engine::Box& bounds);
    /// A point in the node's space as a fraction of the view.
    engine::Vec2 ToView(engine::Vec2 point) const;

    bool isInFrustum = false;
    /// The view's corners, in the node's space.
    engine::Vec3 bottomLeft;
    engine::Vec3 topRight;

private:
    std::string_view textureProperty;
    engine::Ref<engine::MeshDrawer> _meshRenderer;
};

}  // namespace Ruvek
