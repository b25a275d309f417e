/*
 * Registers the list of meshes and the component that plays it. The animator is described through
 * both of its bases, with its own event added.
 */
#include "visuals/flipbooks/mesh_buffer_animator.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(MeshBuffer);

void MeshBuffer::Describe(engine::Type<MeshBuffer>& type) {
    type.Field("buffer", &MeshBuffer::buffer);
}

RUVEK_REGISTER(MeshBufferAnimator);

void MeshBufferAnimator::Describe(engine::Type<MeshBufferAnimator>& type) {
    type.Base<MeshBuffer>().Base<FlipBook>().Field("onComplete", &MeshBufferAnimator::onComplete);
}

}  // namespace Ruvek
