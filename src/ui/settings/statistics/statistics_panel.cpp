/*
 * Builds the list of achievements and statistics as rows cloned under one parent, and rebuilds it
 * when the language changes. CreateAchievements adds the achievements, then the totals, then a
 * section for each level; each row passes through AddRow, which records it for DestroyAchievements
 * and picks its shade. The counts of things found come from SaveManager, and those of things to
 * find from the level assets. CreateGameCenter separately adds a button above the list and fits it
 * into the navigation.
 */
#include "ui/settings/statistics/statistics_panel.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "core/save/save_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/localisation/translations.h"
#include "services/achievements/achievement_asset.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievements_constants.h"
#include "ui/pager/auto_scroll_content.h"
#include "ui/script_localization.h"
#include "ui/scrolling/scroll_rect_ex.h"
#include "ui/settings/statistics/stats_ui_items.h"

namespace Ruvek {
namespace {

using Texts = ScriptLocalization::UI_STATS;

constexpr engine::Color kHeadingShade{0, 0, 0, 0.25f};
constexpr engine::Color kShaded{0, 0, 0, 0.1f};
constexpr engine::Color kUnshaded{0, 0, 0, 0};
constexpr float kUnearnedAlpha = 0.2f;

// The title is kept as a function and not as a string, so each rebuild of the list fetches the
// text anew.
struct LevelTitle {
    std::string_view scene;
    std::string (*text)();
};

constexpr std::array kLevelTitles{
    LevelTitle{"001_tutorial", Texts::LEVEL_FOREST},     LevelTitle{"002_ocean", Texts::LEVEL_OCEAN},
    LevelTitle{"003_fairytale", Texts::LEVEL_FAIRYTALE}, LevelTitle{"004_electricity", Texts::LEVEL_ELECTRICITY},
    LevelTitle{"005_castle", Texts::LEVEL_CASTLE},       LevelTitle{"006_factory", Texts::LEVEL_FACTORY},
    LevelTitle{"007_Mars", Texts::LEVEL_MARS},
};

std::string TitleOf(const LevelAsset& level) {
    const auto title = std::ranges::find(kLevelTitles, level.levelSceneName, &LevelTitle::scene);
    // A scene missing from the table falls back on its level name, untranslated: the name "8"
    // gives "Level 8".
    return title == kLevelTitles.end() ? "Level " + level.levelName : title->text();
}

std::string OutOf(int held, int total) {
    return fmt::format("{}/{}", held, total);
}

}  // namespace

RUVEK_REGISTER(StatisticsPanel);

void StatisticsPanel::Describe(engine::Type<StatisticsPanel>& type) {
    type.Field("scrollrect", &StatisticsPanel::scrollrect)
        .Field("autoScrollContent", &StatisticsPanel::autoScrollContent)
        .Field("gameCenterPrefab", &StatisticsPanel::gameCenterPrefab)
        .Field("nameValuePrefab", &StatisticsPanel::nameValuePrefab)
        .Field("achievementPrefab", &StatisticsPanel::achievementPrefab)
        .Operation("CreateGameCenter", &StatisticsPanel::CreateGameCenter);
}

void StatisticsPanel::OnWake() {
    CreateAchievements();
    engine::Translations::OnLanguageChanged().Listen(this, &StatisticsPanel::OnLocalize);
}

void StatisticsPanel::OnLocalize() {
    // Drops a rebuild still waiting from an earlier change. Otherwise two quick changes of
    // language would each create the rows, and the list would appear twice.
    rebuilding.Stop();
    rebuilding = Coroutiner::Add(OnLocalizeDelayed(this));
}

engine::Routine StatisticsPanel::OnLocalizeDelayed(engine::Ref<StatisticsPanel> panel) {
    panel->DestroyAchievements();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // The panel may be destroyed while the routine waits, so the reference is tested again before
    // use. The routine is static and holds no `this`.
    if (panel) panel->CreateAchievements();
}

void StatisticsPanel::DestroyAchievements() {
    for (const auto& row : statObjects) engine::Destroy(row);
    // Forgets the destroyed rows, so the next rebuild does not destroy them again. The button of
    // CreateGameCenter was never recorded here and outlives the rebuild.
    statObjects.clear();
}

void StatisticsPanel::CreateAchievements() {
    AddHeading(Texts::ACHIEVEMENTS());
    for (const std::string_view id : AchievementsConstants::array) CreateAchievementItem(id);
    AddHeading(Texts::STATS());
    AddTotals();
    for (const auto& level : GameAsset::Instance()->levels) {
        if (!level->preview) AddLevel(*level);
    }
}

void StatisticsPanel::AddTotals() {
    int bones = 0;
    int bulbs = 0;
    int skins = 0;
    for (const auto& level : GameAsset::Instance()->levels) {
        bones += level->bones.Count();
        bulbs += level->bulbs.Count();
        skins += level->skins.Count();
    }
    // The shades are fixed here because the one from AddRow depends on how many achievement rows
    // came before. The three totals thus look the same however many achievements are shown.
    CreateStatsItem(Texts::ALL_BONES(), OutOf(SaveManager::GetBonesTotal(), bones))->bgColor() = kShaded;
    CreateStatsItem(Texts::ALL_BULBS(), OutOf(SaveManager::GetBulbsTotal(), bulbs))->bgColor() = kUnshaded;
    CreateStatsItem(Texts::ALL_SKINS(), OutOf(SaveManager::GetSkinsTotal(), skins))->bgColor() = kShaded;
}

void StatisticsPanel::AddLevel(const LevelAsset& level) {
    AddHeading(TitleOf(level));
    CreateStatsItem('\t' + Texts::BONES(), OutOf(SaveManager::GetBonesInLevel(level), level.bones.Count()));
    // A level without bulbs gets no line for them, instead of one reading "0/0".
    if (!level.bulbs.empty()) {
        CreateStatsItem('\t' + Texts::BULBS(), OutOf(SaveManager::GetBulbsInLevel(level), level.bulbs.Count()));
    }
    CreateStatsItem('\t' + Texts::SKINS(), OutOf(SaveManager::GetSkinsInLevel(level), level.skins.Count()));
}

void StatisticsPanel::AddHeading(std::string name) {
    CreateStatsItem(std::move(name), "")->bgColor() = kHeadingShade;
}

engine::Color StatisticsPanel::AddRow(engine::Node& row) {
    statObjects.push_back(row);
    // Rows 0, 2 and 4 are shaded, 1 and 3 are not. Headings take a turn in the count too, although
    // AddHeading then paints over their shade. The count runs on through a rebuild, so the first
    // new row may start with either shade.
    return itemIndex++ % 2 == 0 ? kShaded : kUnshaded;
}

engine::Ref<StatsUIItemNameValue> StatisticsPanel::CreateStatsItem(std::string name, std::string value) {
    const auto row = engine::Clone(nameValuePrefab, {.parent = autoScrollContent->GetNode()});
    row->nameLabel() = std::move(name);
    row->valueLabel() = std::move(value);
    row->bgColor() = AddRow(row->GetNode());
    return row;
}

engine::Ref<StatsUIItemAchievement> StatisticsPanel::CreateAchievementItem(std::string_view guid) {
    const Achievement* achievement = AchievementManager::GetAchievement(guid);
    const bool earned = SaveManager::HasAchievement(guid);
    // Leaving before AddRow means a skipped achievement does not use up a shade, so the visible
    // rows still alternate. The caller gets an empty reference.
    if (!achievement || (achievement->hidden && !earned)) return {};

    const auto row = engine::Clone(achievementPrefab, {.parent = autoScrollContent->GetNode()});
    row->icon() = achievement->icon;
    row->achievementGUID = guid;
    row->alpha() = earned ? 1 : kUnearnedAlpha;
    row->nameLabel() = ScriptLocalization::Get(achievement->captionKey);
    row->descriptionLabel() = ScriptLocalization::Get(achievement->descriptionKey);
    row->bgColor() = AddRow(row->GetNode());
    return row;
}

void StatisticsPanel::CreateGameCenter() {
    engine::NavigationLinks& listLinks = autoScrollContent->navigation;
    // The button is created once; later calls only renew the links, picking up the list's current
    // left and right neighbours.
    if (!gameCenterButton) {
        gameCenterButton = engine::Clone(gameCenterPrefab, {.parent = scrollrect->content->GetNode()});
        gameCenterButton->GetNode().SetIndexInParent(0);
        gameCenterButton->onSelect.Listen(this, [this] { scrollrect->ScrollToVertical(gameCenterButton->Area()); });
        // Remembers what lay above the list before the last line puts the new button there. Read
        // on a later call, `listLinks.up` would be the button itself, and its upward link would
        // lead nowhere else. The list therefore needs its upward link set before the first call.
        categoryButton = listLinks.up;
    }
    engine::NavigationLinks& links = gameCenterButton->navigation;
    links.left = listLinks.left;
    links.right = listLinks.right;
    links.up = categoryButton;
    links.down = autoScrollContent;
    // Completes the chain in both directions: down from the category button to the new one, and up
    // to it from the list.
    categoryButton->navigation.down = listLinks.up = gameCenterButton;
}

}  // namespace Ruvek
