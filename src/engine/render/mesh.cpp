/*
 * Wraps a `Geometry` as an asset with a bounding box that is measured when asked for. Changes to
 * the shape go through `Edit`, which drops the box, and the next `Bounds` measures again. After
 * loading, `OnLoaded` builds the short `quad` form and checks the triangles.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/content/assets.h"
#include "engine/content/type.h"

namespace engine {
namespace {

template <auto kList>
void DescribeList(Type<Mesh>& type, std::string_view name) {
    // Written through `Edit`, so that setting a list also drops the old bounds.
    type.Property(
        name, [](Mesh& mesh) { return mesh.Shape().*kList; },
        [](Mesh& mesh, auto list) { mesh.Edit().*kList = std::move(list); });
}

}  // namespace

RUVEK_REGISTER(Mesh);

void Mesh::Describe(Type<Mesh>& type) {
    DescribeList<&Geometry::vertices>(type, "vertices");
    DescribeList<&Geometry::uv>(type, "uv");
    DescribeList<&Geometry::uv2>(type, "uv2");
    DescribeList<&Geometry::triangles>(type, "triangles");
    DescribeList<&Geometry::partStarts>(type, "partStarts");
    type.Property("colors", &Mesh::Colors, &Mesh::SetColors).Field("quad", &Mesh::quad);
}

Ref<Mesh> Mesh::Create(Geometry geometry, std::string name) {
    const Ref<Mesh> mesh = Assets::Create<Mesh>(std::move(name));
    mesh->shape = std::move(geometry);
    return mesh;
}

Geometry& Mesh::Edit() {
    RecalculateBounds();
    return shape;
}

const Box& Mesh::Bounds() const {
    // Kept until the next `Edit`; `mutable` lets this const method store it.
    if (!bounds) bounds = shape.Measure();
    return *bounds;
}

void Mesh::OnLoaded() {
    if (quad) {
        // The colours that content gave for the corners are put aside, as they have to outlive
        // `Clear`.
        List<Color32> cornerColors = std::move(shape.colors);
        Edit().Clear();
        // A size of (2, 1) spans -1 to 1 across and -0.5 to 0.5 upwards.
        shape.AddQuad(Rect::FromCenter({}, *quad));
        shape.colors = std::move(cornerColors);
        quad.reset();
    }
    const auto isVertex = [this](int index) { return shape.vertices.HasIndex(index); };
    // An index out of range is caught while loading, not first when the painter reads the
    // vertices.
    if (shape.triangles.Count() % 3 != 0 || !std::ranges::all_of(shape.triangles, isVertex)) {
        throw std::runtime_error("each triangle needs three indices into the vertices");
    }
}

List<Color> Mesh::Colors() const {
    List<Color> colors;
    for (const Color32 color : shape.colors) colors.push_back(ToColor(color));
    return colors;
}

void Mesh::SetColors(const List<Color>& colors) {
    // No `Edit` here, since colours do not alter the bounds.
    shape.colors.clear();
    for (const Color& color : colors) shape.colors.push_back(ToColor32(color));
}

}  // namespace engine
