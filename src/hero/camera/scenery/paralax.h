#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

struct ParalaxLayer {
    static void Describe(engine::Type<ParalaxLayer>& type);

    engine::Ref<engine::Node> layer;
    /// 1 moves with the master, 0 stands still, and less goes the other way.
    float speed = 1;
};

/// Slides layers sideways, each by its share of a master's local x.
class Paralax : public engine::Component {
public:
    static void Describe(engine::Type<Paralax>& type);

    void OnWake() override;
    void OnLateFrame() override;

    engine::Ref<engine::Node> masterLayer;
    engine::List<ParalaxLayer> layers;

private:
    engine::List<engine::Vec3> originalLocalPositions;
};

}  // namespace Ruvek
