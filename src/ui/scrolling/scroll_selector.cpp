/*
 * Selects the tab that belongs to the page `canvasControl` reports, and listens only while
 * enabled.
 */
#include "ui/scrolling/scroll_selector.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "ui/screens/canvas_control.h"

namespace Ruvek {

RUVEK_REGISTER(ScrollSelector);

void ScrollSelector::Describe(engine::Type<ScrollSelector>& type) {
    type.Field("canvasControl", &ScrollSelector::canvasControl).Field("tabButtons", &ScrollSelector::tabButtons);
}

void ScrollSelector::onScrolledToCanvas(int page) {
    // A page number without a tab, or with an empty slot in the list, changes nothing.
    if (tabButtons.HasIndex(page) && tabButtons[page]) tabButtons[page]->Select();
}

void ScrollSelector::OnEnable() {
    canvasControl->onScrolledToCanvas.Listen(this, &ScrollSelector::onScrolledToCanvas);
}

void ScrollSelector::OnDisable() {
    // The control may already be gone by the time this component is disabled.
    if (canvasControl) canvasControl->onScrolledToCanvas.Forget(this);
}

}  // namespace Ruvek
