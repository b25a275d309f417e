/*
 * Follows the pager and moves the focus to the current page's tab when it isn't already inside
 * that page. The page number indexes both the tabs and the pages, so the two lists must run in the
 * same order.
 */
#include "ui/settings/page_focus_keeper.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/events/event_router.h"
#include "ui/scrolling/scroll_selector.h"

namespace Ruvek {

RUVEK_REGISTER(PageFocusKeeper);

void PageFocusKeeper::Describe(engine::Type<PageFocusKeeper>& type) {
    type.Field("pager", &PageFocusKeeper::pager)
        .Field("tabs", &PageFocusKeeper::tabs)
        .Field("backButton", &PageFocusKeeper::backButton);
}

void PageFocusKeeper::OnWake() {
    pager->onScrollTo.Listen(this, &PageFocusKeeper::FollowPage);
}

void PageFocusKeeper::FollowPage() {
    const int page = pager->CurrentPage();
    const auto& tab = tabs->tabButtons[page];
    backButton->navigation.right = backButton->navigation.down = tab;

    const auto& focus = engine::EventRouter::Current()->Selected();
    // With nothing selected, the first test already sends the focus to the tab, and `IsInside`
    // isn't called on an empty reference.
    if (!focus || !focus->IsInside(*pager->Pages()[page])) tab->Select();
}

}  // namespace Ruvek
