/*
 * Sizes and slides a row of page buttons to match a pager, and turns pages with the tab actions.
 * Enabling measures the row first, because the sliding depends on that width, then follows each
 * scroll event. Subclasses supply the colouring through chageColors.
 */
#include "ui/pager/drum_indicator.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/layout/line_layout.h"
#include "hero/input/player_input.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

constexpr float kLitDistance = 0.1f;
constexpr float kDimmedAlpha = 0.5f;
constexpr float kRowY = 0.5f;

}  // namespace

RUVEK_REGISTER(DrumIndicator);

void DrumIndicator::Describe(engine::Type<DrumIndicator>& type) {
    type.Field("indicator", &DrumIndicator::indicator)
        .Field("scroller", &DrumIndicator::scroller)
        .Field("iconSize", &DrumIndicator::iconSize);
}

void DrumIndicator::OnEnable() {
    componentCount = indicator->GetNode().Children().Count();
    // Five items of 60 with spacing 10 and side paddings of 5 give 70 * 5 - 10 + 10 = 350.
    rectWidth = (iconSize + indicator->spacing) * componentCount - indicator->spacing + indicator->padding.Total().x;
    indicator->Area().SetExtraSize({rectWidth, indicator->Area().ExtraSize().y});

    // The subscription is not dropped on disabling, so enabling again must not add a second one.
    if (!scroller->onScrolled.IsListening(this)) {
        scroller->onScrolled.Listen(this, &DrumIndicator::onDrumScrollerChange);
    }
    onDrumScrollerChange(scroller->Position());

    buttons.clear();
    for (int i = 0; i < componentCount; ++i) buttons.push_back(GetNode().Children()[i]->Get<engine::PushButton>());
}

void DrumIndicator::onDrumScrollerChange(engine::Vec2 position) {
    chageColors(position.x);
    chagePosition(position.x);
}

void DrumIndicator::chagePosition(float position) {
    if (componentCount == 0) return;
    // With that row of 350, the first item's centre is 140 left of the middle, so the offset
    // starts at 140. Travel is 280, four steps of 70, and the last page ends at -140. This works
    // out only if the paddings add up to the spacing.
    const float onFirstPage = rectWidth / 2 - iconSize / 2 - indicator->padding.left;
    const float travel = rectWidth - iconSize - indicator->spacing;
    indicator->Area().SetOffset({onFirstPage - travel * position, kRowY});
}

float DrumIndicator::ItemAlpha(int item, int count, float position) {
    // Of five items, number 2 has its place at 0.5 and is lit from 0.4 to 0.6. A single item sits
    // at 0, which avoids dividing by zero.
    const float place = count > 1 ? static_cast<float>(item) / static_cast<float>(count - 1) : 0;
    return std::abs(place - position) <= kLitDistance ? 1 : kDimmedAlpha;
}

void DrumIndicator::OnFrame() {
    if (PlayerInput::Get().GetButtonDown(PlayerInput::PreviousTab)) {
        TurnTo(scroller->CurrentPage() - 1);
    } else if (PlayerInput::Get().GetButtonDown(PlayerInput::NextTab)) {
        TurnTo(scroller->CurrentPage() + 1);
    }
}

void DrumIndicator::TurnTo(int page) {
    // An index of -1 or past the last button is refused, so the tabs stop at the ends and do not
    // wrap round.
    if (!buttons.HasIndex(page) || IsCovered()) return;
    scroller->ScrollToPage(page);
    if (buttons[page]) buttons[page]->Select();
}

// Turning a page behind a popup would take the focus away from it.
bool DrumIndicator::IsCovered() const {
    const auto top = CanvasSwitcher::getCurrentScreen();
    // Counts as covered only if a screen is current, this row belongs to some screen, and it is
    // not inside the current one.
    return top && GetNode().FindAbove<ScreenControl>() && !GetNode().IsInside(top->GetNode());
}

}  // namespace Ruvek
