/*
 * Steps a pager's view on each click and disables the button at the end it leads to. Waking looks
 * up the button on the same node, which has to exist because both the subscription and OnFrame use
 * it.
 */
#include "ui/pager/drum_scroller_control_button.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"

namespace Ruvek {

RUVEK_REGISTER(DrumScrollerControlButton);

void DrumScrollerControlButton::Describe(engine::Type<DrumScrollerControlButton>& type) {
    type.Field("m_Function", &DrumScrollerControlButton::m_Function)
        .Field("m_Scroller", &DrumScrollerControlButton::m_Scroller)
        .Operation("click", &DrumScrollerControlButton::click);
}

void DrumScrollerControlButton::OnWake() {
    m_Button = Get<engine::PushButton>();
    m_Button->onClick.Listen(this, &DrumScrollerControlButton::click);
}

void DrumScrollerControlButton::click() {
    if (m_Function == Function::NEXT) {
        m_Scroller->StepViewBack();
    } else {
        m_Scroller->StepViewForward();
    }
}

void DrumScrollerControlButton::OnFrame() {
    const int page = m_Scroller->CurrentPage();
    // NEXT goes down, so it stops at page 0; with 5 pages, PREV stops at page 4.
    m_Button->interactable = m_Function == Function::NEXT ? page > 0 : page < m_Scroller->PageCount() - 1;
}

}  // namespace Ruvek
