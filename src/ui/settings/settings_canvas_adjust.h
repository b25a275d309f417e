#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {
class Pager;
}  // namespace engine

namespace Ruvek {

/// Lays a pager's pages side by side. Its content fills the view; each page is anchored to the content's upright
/// middle.
class SettingsCanvasAdjust : public engine::Widget {
public:
    static void Describe(engine::Type<SettingsCanvasAdjust>& type);

    void UpdateCanvas();

    void OnWake() override { UpdateCanvas(); }
    void OnResized() override { UpdateCanvas(); }

    engine::Ref<engine::Pager> settingsScreenScroll;
    /// As wide as one page.
    engine::Ref<engine::AnchoredRect> settingCanvasTransform;
};

}  // namespace Ruvek
