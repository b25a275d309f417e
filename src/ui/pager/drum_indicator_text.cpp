/*
 * Dims the words of an indicator by their distance from the pager's position. Only the alpha
 * changes, so each text keeps its own colour.
 */
#include "ui/pager/drum_indicator_text.h"

#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/text/text_box.h"

namespace Ruvek {

RUVEK_REGISTER(DrumIndicatorText);

void DrumIndicatorText::Describe(engine::Type<DrumIndicatorText>& type) {
    type.Base<DrumIndicator>();
}

void DrumIndicatorText::OnEnable() {
    DrumIndicator::OnEnable();
    buttonTexts.clear();
    for (const auto& item : GetNode().Children()) {
        buttonTexts.push_back(item->Children().front()->Get<engine::TextBox>());
    }
    // Repeats the colouring from the base OnEnable, which ran before buttonTexts was filled.
    chageColors(scroller->Position().x);
}

void DrumIndicatorText::chageColors(float position) {
    for (int i = 0; i < buttonTexts.Count(); ++i) buttonTexts[i]->color.a = ItemAlpha(i, buttonTexts.Count(), position);
}

}  // namespace Ruvek
