/*
 * Decides for each up or down move whether to scroll the block or let the focus go on.
 * HiddenLength measures what is still out of view that way; if that is more than the slack, the
 * move becomes a scroll step, otherwise the base class handles it.
 */
#include "ui/pager/auto_scroll_content.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "ui/scrolling/scroll_rect_ex.h"

namespace Ruvek {
namespace {

constexpr float kEdgeSlack = 1;

}  // namespace

RUVEK_REGISTER(AutoScrollContent);

void AutoScrollContent::Describe(engine::Type<AutoScrollContent>& type) {
    type.Base<engine::Focusable>()
        .Field("scrollRectParent", &AutoScrollContent::scrollRectParent)
        .Field("scrollSpeed", &AutoScrollContent::scrollSpeed);
}

void AutoScrollContent::OnSelect() {
    Focusable::OnSelect();
    engine::Log::Info("OnSelect: {}", Name());
}

void AutoScrollContent::OnDeselect() {
    Focusable::OnDeselect();
    engine::Log::Info("OnDeselect: {}", Name());
}

void AutoScrollContent::OnNavigate(engine::Heading heading) {
    if (!scrollRectParent) return;
    if (HiddenLength(heading) <= kEdgeSlack) return Focusable::OnNavigate(heading);

    ShowFocus();
    // The scroll position runs from 0 at the bottom to 1 at the top, so the step is a share of the
    // content's height: 200 over 2000 gives 0.1. Going up from 0.95 is clamped to 1.
    const float step = scrollSpeed / scrollRectParent->content->Height();
    const float target = scrollRectParent->Position().y + (heading == engine::Heading::Up ? step : -step);
    scrollRectParent->ScrollToVertical(engine::Clamp01(target), true);
}

// Both rectangles are in the scroller's space. With the view's bottom at -100 and the block's at
// -350, Down gives 250. Sideways gives 0, so such moves always go to the base class.
float AutoScrollContent::HiddenLength(engine::Heading heading) const {
    const engine::Rect block = Area().RectIn(scrollRectParent->GetNode());
    const engine::Rect view = scrollRectParent->Area().LocalRect();
    switch (heading) {
        case engine::Heading::Down: return view.Min().y - block.Min().y;
        case engine::Heading::Up: return block.Max().y - view.Max().y;
        default: return 0;
    }
}

}  // namespace Ruvek
