#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class MeshDrawer;
}

namespace Ruvek {

/// A plain rectangle in front of everything, drawn by the `MeshDrawer` on its node.
class InteractionHintRenderer : public engine::Component {
public:
    static void Describe(engine::Type<InteractionHintRenderer>& type);

    engine::Color color() const { return _color; }
    void SetColor(engine::Color value);
    engine::Vec2 size() const { return _size; }
    void SetSize(engine::Vec2 value);
    void Move(engine::Vec2 position) { GetNode().SetPosition(position); }

    void OnWake() override;
    void OnDestroy() override;

private:
    void BuildQuad();

    engine::Ref<engine::MeshDrawer> mr;
    engine::Color _color;
    engine::Vec2 _size{1, 1};
};

}  // namespace Ruvek
