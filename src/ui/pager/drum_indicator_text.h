#pragma once

#include "ui/pager/drum_indicator.h"

namespace engine {
class TextBox;
}

namespace Ruvek {

/// An indicator of words. Each item's first child carries its text.
class DrumIndicatorText : public DrumIndicator {
public:
    static void Describe(engine::Type<DrumIndicatorText>& type);

    void chageColors(float position) override;
    void OnEnable() override;

    engine::List<engine::Ref<engine::TextBox>> buttonTexts;
};

}  // namespace Ruvek
