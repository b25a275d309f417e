/*
 * Advances a horizontal texture offset with time and writes it to the drawer's material.
 */
#include "visuals/surfaces/mesh_uv_animator.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(MeshUVAnimator);

void MeshUVAnimator::Describe(engine::Type<MeshUVAnimator>& type) {
    type.Field("speed", &MeshUVAnimator::speed).Field("offset", &MeshUVAnimator::offset);
}

void MeshUVAnimator::OnWake() {
    renderer = Get<engine::MeshDrawer>();
    ScrollTo(0);
}

void MeshUVAnimator::OnFrame() {
    // Wrapping keeps the offset between -1 and 1: 0.9 plus 0.2 becomes 0.1, and a negative speed
    // leaves a negative remainder.
    ScrollTo(std::fmod(offset + speed * engine::Clock::Delta(), 1.f));
}

void MeshUVAnimator::ScrollTo(float newOffset) {
    offset = newOffset;
    renderer->material->SetTextureOffset(engine::kTextureProperty, {offset, 0});
}

}  // namespace Ruvek
