#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Eases its node after another, on all three axes.
class MoveToTransform : public engine::Component {
public:
    static void Describe(engine::Type<MoveToTransform>& type);

    engine::Ref<engine::Node> target;
    float speed = 10;

private:
    void OnLateFrame() override;
};

}  // namespace Ruvek
