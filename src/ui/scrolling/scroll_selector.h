#pragma once

#include "engine/scene/component.h"

namespace engine {
class PushButton;
}  // namespace engine

namespace Ruvek {

class CanvasControl;

/// Selects the tab of the page that a screen was opened on.
class ScrollSelector : public engine::Component {
public:
    static void Describe(engine::Type<ScrollSelector>& type);

    void onScrolledToCanvas(int page);

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<CanvasControl> canvasControl;
    engine::List<engine::Ref<engine::PushButton>> tabButtons;
};

}  // namespace Ruvek
