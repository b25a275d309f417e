#pragma once

#include "engine/render/mesh_drawer.h"
#include "visuals/flipbooks/buffer_flip_book.h"

namespace Ruvek {

class MeshBuffer : public engine::Component {
public:
    static void Describe(engine::Type<MeshBuffer>& type);

    engine::List<engine::Ref<engine::Mesh>> buffer;
};

/// Shows the meshes of its buffer in turn, with the `MeshDrawer` on its node.
class MeshBufferAnimator
    : public BufferFlipBook<MeshBufferAnimator, MeshBuffer, engine::MeshDrawer, &engine::MeshDrawer::mesh> {
public:
    static void Describe(engine::Type<MeshBufferAnimator>& type);
};

}  // namespace Ruvek
