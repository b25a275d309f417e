/*
 * Makes the pager follow the focus: after a move, the newly selected button scrolls its own pager
 * to its own page.
 */
#include "ui/pager/auto_scroll_button.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/events/event_router.h"

namespace Ruvek {

RUVEK_REGISTER(AutoScrollButton);

void AutoScrollButton::Describe(engine::Type<AutoScrollButton>& type) {
    type.Base<engine::PushButton>()
        .Field("m_Scroller", &AutoScrollButton::m_Scroller)
        .Operation("scroll", &AutoScrollButton::scroll);
}

void AutoScrollButton::scroll() {
    if (m_Scroller) m_Scroller->ScrollToPageOf(GetNode());
}

void AutoScrollButton::OnNavigate(engine::Heading heading) {
    // The base call moves the focus, so it has to come before Selected() is read. A selected
    // control of another kind scrolls nothing.
    PushButton::OnNavigate(heading);
    const auto& selected = engine::EventRouter::Current()->Selected();
    if (const auto next = selected ? selected->Get<AutoScrollButton>() : nullptr) next->scroll();
}

}  // namespace Ruvek
