/*
 * Builds a rectangle from the stored size and colour on waking and hands it to the node's drawer.
 * A new colour is written into that mesh, while a new size replaces it.
 */
#include "scripting/hints/interaction_hint_renderer.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/geometry/primitive_utils.h"

namespace Ruvek {
namespace {

constexpr int kFrontmost = 1000;

}  // namespace

RUVEK_REGISTER(InteractionHintRenderer);

void InteractionHintRenderer::Describe(engine::Type<InteractionHintRenderer>& type) {
    type.Property("color", &InteractionHintRenderer::color, &InteractionHintRenderer::SetColor)
        .Property("size", &InteractionHintRenderer::size, &InteractionHintRenderer::SetSize)
        .Operation("Move", &InteractionHintRenderer::Move);
}

void InteractionHintRenderer::OnWake() {
    mr = Get<engine::MeshDrawer>();
    mr->sortingLayer = mr->sortingOrder = kFrontmost;
    BuildQuad();
}

void InteractionHintRenderer::OnDestroy() {
    if (mr) engine::Destroy(mr->mesh);
}

void InteractionHintRenderer::SetColor(engine::Color value) {
    // Stores the value before testing the drawer, so a colour set before waking is kept for
    // BuildQuad. An equal value leaves the mesh untouched.
    if (std::exchange(_color, value) == value || !mr) return;
    std::ranges::fill(mr->mesh->Edit().colors, engine::ToColor32(value));
}

void InteractionHintRenderer::SetSize(engine::Vec2 value) {
    if (std::exchange(_size, value) == value || !mr) return;
    // Destroyed first, because BuildQuad overwrites the drawer's reference to the old mesh.
    engine::Destroy(mr->mesh);
    BuildQuad();
}

void InteractionHintRenderer::BuildQuad() {
    mr->mesh = PrimitiveUtils::Quad(_size, 1, 1, {}, engine::ToColor32(_color));
}

}  // namespace Ruvek
