#pragma once

#include "visuals/flipbooks/flip_book.h"

namespace Ruvek {

/// A flip-book over the `buffer` of `Buffer`: it shows each frame by setting `shown` of the `Drawer` on its node.
template <class Self, class Buffer, class Drawer, auto shown>
class BufferFlipBook : public Buffer, public FlipBook {
public:
    using OnCompleteEvent = engine::Event<Self&>;

    void UpdateMesh() override { drawer.Get()->*shown = this->buffer[FrameAmong(this->buffer.Count())]; }

    void OnWake() override { drawer = this->template Get<Drawer>(); }
    void OnStart() override { Begin(); }
    void OnLateFrame() override { Advance(); }

    OnCompleteEvent onComplete;

private:
    void RaiseComplete() override { onComplete(static_cast<Self&>(*this)); }

    engine::Ref<Drawer> drawer;
};

}  // namespace Ruvek
