#pragma once

#include "engine/render/vector/picture_drawer.h"
#include "visuals/flipbooks/buffer_flip_book.h"

namespace Ruvek {

class VectorGraphicsBuffer : public engine::Component {
public:
    static void Describe(engine::Type<VectorGraphicsBuffer>& type);

    engine::List<engine::Ref<engine::Picture>> buffer;
};

/// Shows the pictures of its buffer in turn, with the `PictureDrawer` on its node.
class VectorGraphicsBufferAnimator : public BufferFlipBook<VectorGraphicsBufferAnimator, VectorGraphicsBuffer,
                                                           engine::PictureDrawer, &engine::PictureDrawer::picture> {
public:
    static void Describe(engine::Type<VectorGraphicsBufferAnimator>& type);
};

}  // namespace Ruvek
