#pragma once

#include <string>
#include <string_view>
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Focusable;
class PushButton;
}  // namespace engine

namespace Ruvek {

class AutoScrollContent;
class LevelAsset;
class ScrollRectEx;
class StatsUIItemAchievement;
class StatsUIItemNameValue;

/// Lists the achievements, and what was found in the whole game and in each level.
class StatisticsPanel : public engine::Component {
public:
    static void Describe(engine::Type<StatisticsPanel>& type);

    /// These two build and clear the whole list.
    void CreateAchievements();
    void DestroyAchievements();
    engine::Ref<StatsUIItemNameValue> CreateStatsItem(std::string name, std::string value);
    /// No row is made for an unknown achievement, nor for a hidden one that is not earned.
    engine::Ref<StatsUIItemAchievement> CreateAchievementItem(std::string_view guid);
    /// Puts a button for the platform's own achievements above the list.
    void CreateGameCenter();
    void OnLocalize();

    void OnWake() override;

    engine::Ref<ScrollRectEx> scrollrect;
    /// The rows' parent.
    engine::Ref<AutoScrollContent> autoScrollContent;
    engine::Ref<engine::PushButton> gameCenterPrefab;
    engine::Ref<StatsUIItemNameValue> nameValuePrefab;
    engine::Ref<StatsUIItemAchievement> achievementPrefab;
    engine::List<engine::Ref<engine::Node>> statObjects;
    engine::Ref<engine::PushButton> gameCenterButton;
    engine::Ref<engine::Focusable> categoryButton;
    /// Counts every row ever made, to shade each second one.
    int itemIndex = 0;

private:
    static engine::Routine OnLocalizeDelayed(engine::Ref<StatisticsPanel> panel);
    /// Returns the row's shade.
    engine::Color AddRow(engine::Node& row);
    void AddHeading(std::string name);
    void AddTotals();
    void AddLevel(const LevelAsset& level);

    engine::RoutineHandle rebuilding;
};

}  // namespace Ruvek
