/*
 * Registers the two kinds of row that StatisticsPanel clones from its prefabs, one for a name with
 * a value and one for an achievement. The descriptions tie field names to the rows' parts; the
 * panel fills in the contents after cloning.
 */
#include "ui/settings/statistics/stats_ui_items.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(StatsUIItemNameValue);
RUVEK_REGISTER(StatsUIItemAchievement);

void StatsUIItemNameValue::Describe(engine::Type<StatsUIItemNameValue>& type) {
    type.Field("nameText", &StatsUIItemNameValue::nameText)
        .Field("valueText", &StatsUIItemNameValue::valueText)
        .Field("background", &StatsUIItemNameValue::background);
}

void StatsUIItemAchievement::Describe(engine::Type<StatsUIItemAchievement>& type) {
    type.Field("nameText", &StatsUIItemAchievement::nameText)
        .Field("descriptionText", &StatsUIItemAchievement::descriptionText)
        .Field("iconImage", &StatsUIItemAchievement::iconImage)
        .Field("backgroundImage", &StatsUIItemAchievement::backgroundImage)
        .Field("canvasGroup", &StatsUIItemAchievement::canvasGroup);
}

}  // namespace Ruvek
