#pragma once

#include "visuals/flipbooks/flip_book.h"

namespace engine {
class Mesh;
class MeshDrawer;
}  // namespace engine

namespace Ruvek {

class MeshBuffer : public engine::Component {
public:
    static void Describe(engine::Type<MeshBuffer>& type);

    engine::List<engine::Ref<engine::Mesh>> buffer;
};

/// Shows the meshes of its buffer in turn, with the `MeshDrawer` on its node.
class MeshBufferAnimator : public MeshBuffer, public FlipBook {
public:
    using OnCompleteEvent = engine::Event<MeshBufferAnimator&>;

    static void Describe(engine::Type<MeshBufferAnimator>& type);

    void UpdateMesh() override;

    void OnWake() override;
    void OnStart() override { Begin(); }
    void OnLateFrame() override { Advance(); }

    OnCompleteEvent onComplete;

private:
    void RaiseComplete() override { onComplete(*this); }

    engine::Ref<engine::MeshDrawer> mf;
};

}  // namespace Ruvek
