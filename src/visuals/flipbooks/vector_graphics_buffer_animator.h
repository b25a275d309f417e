#pragma once

#include "visuals/flipbooks/flip_book.h"

namespace engine {
class Picture;
class PictureDrawer;
}  // namespace engine

namespace Ruvek {

class VectorGraphicsBuffer : public engine::Component {
public:
    static void Describe(engine::Type<VectorGraphicsBuffer>& type);

    engine::List<engine::Ref<engine::Picture>> buffer;
};

/// Shows the pictures of its buffer in turn, with the `PictureDrawer` on its node.
class VectorGraphicsBufferAnimator : public VectorGraphicsBuffer, public FlipBook {
public:
    using OnCompleteEvent = engine::Event<VectorGraphicsBufferAnimator&>;

    static void Describe(engine::Type<VectorGraphicsBufferAnimator>& type);

    void UpdateMesh() override;

    void OnWake() override;
    void OnStart() override { Begin(); }
    void OnLateFrame() override { Advance(); }

    OnCompleteEvent onComplete;

private:
    void RaiseComplete() override { onComplete(*this); }

    engine::Ref<engine::PictureDrawer> svgRenderer;
};

}  // namespace Ruvek
