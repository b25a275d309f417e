/*
 * Recomputes which pages are in view on enabling and on each scroll event, and deactivates the
 * others.
 */
#include "ui/pager/drum_scroller_hider.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"

namespace Ruvek {
namespace {

/// Within this share of a page, the pager counts as resting on it.
constexpr float kRestingSlack = 0.01f;

}  // namespace

RUVEK_REGISTER(DrumScrollerHider);

void DrumScrollerHider::Describe(engine::Type<DrumScrollerHider>& type) {
    type.Field("scroller", &DrumScrollerHider::scroller);
}

void DrumScrollerHider::OnStart() {
    scroller->onScrolled.Listen(this, &DrumScrollerHider::ShowPagesInView);
}

void DrumScrollerHider::ShowPagesInView() {
    const int count = scroller->PageCount();
    // Of five pages, position 0.3 gives 1.2, so pages 1 and 2 are active. Position 0.2512 gives
    // about 1.005, which snaps to 1; without that, page 2 would stay active beside a resting page
    // 1.
    float place = static_cast<float>(count - 1) * scroller->Position().x;
    if (std::abs(place - engine::Round(place)) <= kRestingSlack) place = engine::Round(place);
    for (int i = 0; i < count; ++i) {
        scroller->Pages()[i]->SetActive(i >= engine::FloorToInt(place) && i <= engine::CeilToInt(place));
    }
}

}  // namespace Ruvek
