/*
 * Registers the list of pictures and the component that plays it. The animator's description joins
 * two bases, one with the frames and one with the playback settings, and adds the completion
 * event.
 */
#include "visuals/flipbooks/vector_graphics_buffer_animator.h"

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(VectorGraphicsBuffer);

void VectorGraphicsBuffer::Describe(engine::Type<VectorGraphicsBuffer>& type) {
    type.Field("buffer", &VectorGraphicsBuffer::buffer);
}

RUVEK_REGISTER(VectorGraphicsBufferAnimator);

void VectorGraphicsBufferAnimator::Describe(engine::Type<VectorGraphicsBufferAnimator>& type) {
    type.Base<VectorGraphicsBuffer>().Base<FlipBook>().Field("onComplete", &VectorGraphicsBufferAnimator::onComplete);
}

}  // namespace Ruvek
