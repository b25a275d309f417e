#pragma once

#include "ui/pager/drum_indicator.h"

namespace Ruvek {

class LevelButton;

/// The indicator of the level menu: icons, with a crown on each completed level.
class DrumIndicatorSVG : public DrumIndicator {
public:
    static void Describe(engine::Type<DrumIndicatorSVG>& type);

    void chageColors(float position) override;
    void OnEnable() override;

    /// One for each item; empty for an item of another kind.
    engine::List<engine::Ref<LevelButton>> buttonImages;
};

}  // namespace Ruvek
