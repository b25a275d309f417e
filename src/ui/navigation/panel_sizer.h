#pragma once

#include "engine/scene/component.h"

namespace engine {
class AnchoredRect;
}  // namespace engine

namespace Ruvek {

/// Makes a rectangle a number of screens wide, counted in pixels, when it wakes.
class PanelSizer : public engine::Component {
public:
    static void Describe(engine::Type<PanelSizer>& type);

    void OnWake() override;

    engine::Ref<engine::AnchoredRect> trans;
    int count = 0;
};

}  // namespace Ruvek
