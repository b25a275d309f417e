#pragma once

#include "engine/render/hooks.h"
#include "visuals/surfaces/uv_transform.h"

namespace engine {
class Mesh;
}

namespace Ruvek {

/// Gives its drawer a copy of a mesh with a texture laid flat over it, just before each draw. One repeat of the texture
/// is centred on the transform's position, is as large as its scale, and stands upside down.
class UVMapper2D : public engine::Component, public engine::DrawHook {
public:
    static void Describe(engine::Type<UVMapper2D>& type);

    /// Empty for no mesh.
    static engine::Ref<engine::Mesh> CloneMesh(const engine::Ref<engine::Mesh>& mesh);
    /// A mirrored matrix gives a positive scale.
    static UVTransform DecomposeMatrix(const engine::Mat4& matrix);

    engine::Mesh& UpdateUV(engine::Mesh& mesh) const;

    void OnBeforeDraw(engine::Camera& camera) override;
    void OnDestroy() override;

    /// Never changed.
    engine::Ref<engine::Mesh> sharedMesh;
    /// Whether `vrTransform` is in the world rather than in the node's space.
    bool worldSpace = false;
    UVTransform vrTransform;

private:
    UVTransform LocalTransform() const;

    engine::Ref<engine::Mesh> lastSharedMesh;
    engine::Ref<engine::Mesh> localMesh;
};

}  // namespace Ruvek
