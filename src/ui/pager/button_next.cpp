/*
 * Ties a button to a pager: a click turns the page, and each frame the current page decides
 * whether the button can be used.
 */
#include "ui/pager/button_next.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"

namespace Ruvek {

RUVEK_REGISTER(ButtonNext);
RUVEK_REGISTER(ButtonPrev);

void ButtonNext::Describe(engine::Type<ButtonNext>& type) {
    type.Field("scroller", &ButtonNext::scroller)
        .Field("button", &ButtonNext::button)
        .Operation("onClick", &ButtonNext::onClick);
}

void ButtonNext::OnWake() {
    // onClick is virtual, so this subscription reaches ButtonPrev's version as well, and that
    // class needs no OnWake of its own.
    button->onClick.Listen(this, &ButtonNext::onClick);
}

void ButtonNext::OnFrame() {
    // With 5 pages, 0 to 3 leave the button usable and 4 does not.
    refreshVisibility(scroller->CurrentPage() < scroller->PageCount() - 1);
}

void ButtonNext::onClick() {
    scroller->ScrollForward();
}

void ButtonNext::refreshVisibility(bool usable) {
    button->interactable = usable;
}

void ButtonPrev::Describe(engine::Type<ButtonPrev>& type) {
    type.Base<ButtonNext>();
}

void ButtonPrev::OnFrame() {
    refreshVisibility(scroller->CurrentPage() > 0);
}

void ButtonPrev::onClick() {
    scroller->ScrollBack();
}

}  // namespace Ruvek
