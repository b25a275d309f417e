/*
 * Holds references to the widgets of a statistics row and of an achievement row, and hands out the
 * values inside them. The accessors return references into the widgets, so assigning through one
 * changes the widget directly and there is no copy here to keep in step. They follow their
 * references without a check, so the parts must be set before an accessor is used.
 */
#pragma once

#include <string>
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"

namespace Ruvek {

/// A row of the statistics.
class StatsUIItemNameValue : public engine::Component {
public:
    static void Describe(engine::Type<StatsUIItemNameValue>& type);

    // Const covers only the reference held here, so even a const row lets its text be changed.
    std::string& nameLabel() const { return nameText->text; }
    std::string& valueLabel() const { return valueText->text; }
    engine::Color& bgColor() const { return background->color; }

    engine::Ref<engine::TextBox> nameText;
    engine::Ref<engine::TextBox> valueText;
    engine::Ref<engine::Visual> background;
};

/// The row of an achievement.
class StatsUIItemAchievement : public engine::Component {
public:
    static void Describe(engine::Type<StatsUIItemAchievement>& type);

    std::string& nameLabel() const { return nameText->text; }
    std::string& descriptionLabel() const { return descriptionText->text; }
    engine::Ref<engine::Picture>& icon() const { return iconImage->picture; }
    float& alpha() const { return canvasGroup->alpha; }
    engine::Color& bgColor() const { return backgroundImage->color; }

    engine::Ref<engine::TextBox> nameText;
    engine::Ref<engine::TextBox> descriptionText;
    engine::Ref<engine::PictureBox> iconImage;
    engine::Ref<engine::Visual> backgroundImage;
    std::string achievementGUID;
    engine::Ref<engine::FadeGroup> canvasGroup;
};

}  // namespace Ruvek
