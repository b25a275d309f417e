/*
 * Asks for position 1 without animation: the list jumps to the top and is steered there for
 * `scrollDuration`.
 */
#include "ui/scrolling/reset_scroll.h"

#include "engine/content/type.h"
#include "ui/scrolling/scroll_rect_ex.h"

namespace Ruvek {

RUVEK_REGISTER(ResetScroll);

void ResetScroll::Describe(engine::Type<ResetScroll>& type) {
    type.Field("scrollRect", &ResetScroll::scrollRect);
}

void ResetScroll::OnEnable() {
    scrollRect->ScrollToVertical(1, false);
}

}  // namespace Ruvek
