/*
 * Projects a texture onto a private copy of a mesh before each draw. OnBeforeDraw renews the copy
 * when the source mesh changes, UpdateUV recomputes its coordinates from the current transform,
 * and the drawer then receives it. The source mesh is only read.
 */
#include "visuals/surfaces/uv_mapper_2d.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"

namespace Ruvek {
namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// A zero scale yields 0 instead of infinity, which puts every vertex at 0.5 on that axis.
float Reciprocal(float value) {
    return value == 0 ? 0 : 1 / value;
}

}  // namespace

RUVEK_REGISTER(UVMapper2D);

void UVMapper2D::Describe(engine::Type<UVMapper2D>& type) {
    type.Field("sharedMesh", &UVMapper2D::sharedMesh)
        .Field("worldSpace", &UVMapper2D::worldSpace)
        .Field("vrTransform", &UVMapper2D::vrTransform);
}

engine::Ref<Mesh> UVMapper2D::CloneMesh(const engine::Ref<Mesh>& mesh) {
    if (!mesh) return {};
    const auto copy = Mesh::Create(mesh->Shape(), mesh->Name() + " Instance");
    copy->SetBounds(mesh->Bounds());
    return copy;
}

UVTransform UVMapper2D::DecomposeMatrix(const engine::Mat4& matrix) {
    return {.position = Vec2(matrix[3]),
            .rotation = engine::ToEuler(engine::Facing(Vec3(matrix[2]), Vec3(matrix[1]))).z,
            .scale = {engine::Length(Vec2(matrix[0])), engine::Length(Vec2(matrix[1]))}};
}

UVTransform UVMapper2D::LocalTransform() const {
    if (!worldSpace) return vrTransform;
    // Brings a world placement into the node's space, where the vertices are, so the texture stays
    // put in the world as the node moves.
    const engine::Affine toLocal = engine::Affine::Flatten(GetNode().WorldMatrix()).Inverse();
    return DecomposeMatrix((toLocal * vrTransform.Matrix()).ToMatrix());
}

Mesh& UVMapper2D::UpdateUV(Mesh& mesh) const {
    const UVTransform tempTransform = LocalTransform();
    const Vec2 inverseScale{Reciprocal(tempTransform.scale.x), Reciprocal(tempTransform.scale.y)};
    const engine::Affine toTexture =
        engine::Affine::Scaling(inverseScale) * engine::Affine::Turning(-tempTransform.rotation);

    const engine::Box bounds = mesh.Bounds();
    engine::Geometry& shape = mesh.Edit();
    shape.uv.clear();
    for (const Vec3& vertex : shape.vertices) {
        // Subtracting the vertex from the position reverses both axes. With position 2, scale 2
        // and no rotation, x = 1 gives 1, x = 2 gives 0.5 and x = 3 gives 0.
        shape.uv.push_back(toTexture.MapVector(tempTransform.position - Vec2(vertex)) + 0.5f);
    }
    // Only texture coordinates changed, so the earlier bounds still hold.
    mesh.SetBounds(bounds);
    return mesh;
}

void UVMapper2D::OnBeforeDraw(engine::Camera&) {
    // With no source mesh this empties the copy, and the drawer is left without a mesh.
    if (!sharedMesh || sharedMesh != lastSharedMesh) {
        engine::Destroy(localMesh);
        localMesh = CloneMesh(sharedMesh);
        lastSharedMesh = sharedMesh;
    }
    if (localMesh) UpdateUV(*localMesh);
    Get<engine::MeshDrawer>()->mesh = localMesh;
}

void UVMapper2D::OnDestroy() {
    engine::Destroy(localMesh);
}

}  // namespace Ruvek
