/*
 * Builds a level's page and starts the level from it. OnEnable picks the look for one of three
 * states, preview, awaiting download or playable, and Init wires the play button to match and
 * makes the checkpoint buttons once. Thumbnails load in a routine while the page is enabled, and
 * their arrival sets off the buttons' pop-in. Both ways into the level set the game type, fade the
 * menu out and then continue in the fade's callback. When a download arrives, OnFrame rebuilds the
 * page in place.
 */
#include "ui/menu/level_checkpoints_screen.h"

#include <algorithm>
#include <cctype>

#include "core/data/game_asset.h"
#include "core/data/resource_path.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "core/utils/file_utils.h"
#include "engine/content/type.h"
#include "engine/platform/movie/movie.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/localisation/translated_text.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "engine/ui/visuals/sprite_box.h"
#include "hero/camera/black_cam.h"
#include "services/expansion/dlc_manager.h"
#include "ui/menu/button_checkpoint.h"
#include "ui/menu/level_menu.h"
#include "ui/menu/menu_bone_counter.h"
#include "ui/menu/zig_zag_layout_group.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

// Up to 20 checkpoints share one view; the 21st makes the row scroll.
constexpr int kMostInOneView = 20;
constexpr float kScrolledItemSize = 100;
constexpr float kScrolledZigZag = 60;
constexpr float kScrolledEdgeFade = 50;
constexpr float kLoadDelay = 0.1f;

// Builds the translation key: "Forest" becomes "UI/STATS/LEVEL_FOREST". The letters pass as
// unsigned char because toupper is undefined for negative values other than EOF.
std::string TitleTerm(std::string levelName) {
    std::ranges::transform(levelName, levelName.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return "UI/STATS/LEVEL_" + levelName;
}

}  // namespace

RUVEK_REGISTER(LevelCheckpointsScreen);

void LevelCheckpointsScreen::Describe(engine::Type<LevelCheckpointsScreen>& type) {
    type.Base<LevelScreen>()
        .Field("checkpointArea", &LevelCheckpointsScreen::checkpointArea)
        .Field("scrolller", &LevelCheckpointsScreen::scrolller)
        .Field("prevScrollButton", &LevelCheckpointsScreen::prevScrollButton)
        .Field("nextScrollButton", &LevelCheckpointsScreen::nextScrollButton)
        .Field("playButtonImage", &LevelCheckpointsScreen::playButtonImage)
        .Field("lockButtonAsset", &LevelCheckpointsScreen::lockButtonAsset)
        .Field("playButtonAsset", &LevelCheckpointsScreen::playButtonAsset)
        .Field("downloadButtonAsset", &LevelCheckpointsScreen::downloadButtonAsset)
        .Field("downloadingImage", &LevelCheckpointsScreen::downloadingImage)
        .Field("checkpointPrefab", &LevelCheckpointsScreen::checkpointPrefab)
        .Field("levelTheme", &LevelCheckpointsScreen::levelTheme)
        .Field("title", &LevelCheckpointsScreen::title)
        .Field("countdownText", &LevelCheckpointsScreen::countdownText)
        .Field("animationDelay", &LevelCheckpointsScreen::animationDelay);
}

// May run more than once for the same page, as Rebuild does. The old play listener is therefore
// dropped before the state is examined, and at most one new one is added: none for a preview or a
// level that is only listed, the download while the level is not ready, otherwise the start of the
// level.
void LevelCheckpointsScreen::Init(LevelMenu& /*menu*/) {
    title->SetTerm(TitleTerm(level->levelName));
    if (!level->illustration.empty()) levelTheme->picture = LoadStoredPath<engine::Picture>(level->illustration);

    play->onClick.Forget(this);
    if (level->preview) return;
    if (!level->isReady()) return play->onClick.Listen(this, &LevelCheckpointsScreen::onDownloadClick);

    if (IsListedOnly()) {
        play->GetNode().SetActive(false);
    } else {
        // Buttons from an earlier Init are kept. Making them again would double both the row and
        // the checkpoints list.
        if (checkpointArea->GetNode().Children().empty() && checkpointPrefab) generateCheckpointButtons();
        play->onClick.Listen(this, &LevelCheckpointsScreen::loadLevelLastCheckpoint);
    }
    CountBones();
}

void LevelCheckpointsScreen::OnEnable() {
    const bool playable = !level->preview && level->isReady();
    // Preview is tested first, so a preview shows the lock even if its data is ready.
    playButtonImage->picture = level->preview ? lockButtonAsset : playable ? playButtonAsset : downloadButtonAsset;
    if (boneCounter) playable ? boneCounter->setVisible() : boneCounter->setHidden();
    downloadingImage->GetNode().SetActive(!level->preview && !playable);
    checkpointArea->GetNode().SetActive(playable);
    countdownText->GetNode().SetActive(level->preview);
    if (playable) StartRoutine(LoadThumbnails());
    LevelScreen::OnEnable();
}

void LevelCheckpointsScreen::OnDisable() {
    LevelScreen::OnDisable();
    UnloadThumbnails();
}

// A hidden level still has its page, but without a play button, unless the switch for hidden
// levels is on.
bool LevelCheckpointsScreen::IsListedOnly() const {
    return level->hidden && !*CanvasSwitcher::showHiddenLevels;
}

// The first checkpoint counts as reached without a look at the save, so a fresh slot has somewhere
// to start.
bool LevelCheckpointsScreen::HasReached(int checkpoint) const {
    return checkpoint == 0 || SaveManager::HasCheckpoint(level->guid, level->checkpoints[checkpoint]->guid);
}

// Searches backwards, so gaps do not matter: with five checkpoints of which 0, 1 and 3 are
// reached, it steps from 4 to 3 and stops. It ends at 0 at the latest, but an empty list gives -1,
// so callers need at least one checkpoint.
int LevelCheckpointsScreen::LastReached() const {
    int checkpoint = level->checkpoints.Count() - 1;
    while (checkpoint > 0 && !HasReached(checkpoint)) --checkpoint;
    return checkpoint;
}

void LevelCheckpointsScreen::generateCheckpointButtons() {
    // Without checkpoints, LastReached would give -1 as an index further down.
    if (level->checkpoints.empty()) return;
    const bool scrolls = level->checkpoints.Count() > kMostInOneView;
    if (scrolls) setScrollable();
    for (int i = 0; i < level->checkpoints.Count(); ++i) {
        const auto button = spawnCheckpoint();
        button->GetNode().SetName(fmt::format("Checkpoint {}", i));
        button->Init(*this, level->checkpoints[i]);
        if (scrolls) {
            button->createScrollable(scrolller, kScrolledEdgeFade, kScrolledEdgeFade, scrolller->Get<engine::Pager>());
        }
        HasReached(i) ? button->setUnlocked() : button->setLocked();
        checkpoints.push_back(button);
    }
    // Must wait until the loop has filled the list, because the index refers to the finished row.
    checkpoints[LastReached()]->markAsLastReachedCheckpoint();
    UpdateNavigation();
}

engine::Ref<ButtonCheckpoint> LevelCheckpointsScreen::spawnCheckpoint() {
    return engine::Clone(checkpointPrefab, {.parent = checkpointArea->GetNode()});
}

// Turns the centred view into a scrolling row: the area moves under the pager, its items get a
// fixed size instead of sharing the width, and its pivot and right anchor go to the left edge. The
// pager must have its content before it is switched on.
void LevelCheckpointsScreen::setScrollable() {
    checkpointArea->GetNode().SetParent(scrolller->GetNode());
    const auto layout = checkpointArea->Get<ZigZagLayoutGroup>();
    layout->align = engine::Alignment::Left;
    layout->childForceExpandWidth = false;
    layout->scrollable = true;
    layout->size = kScrolledItemSize;
    layout->zigZag = kScrolledZigZag;
    layout->spacing = 0;
    checkpointArea->SetPivot({0, 0.5f});
    checkpointArea->SetAnchorMax({0, checkpointArea->AnchorMax().y});

    scrolller->Get<engine::Pager>()->content = checkpointArea;
    scrolller->GetNode().SetActive(true);
    prevScrollButton->SetActive(true);
    nextScrollButton->SetActive(true);
}

void LevelCheckpointsScreen::UpdateNavigation() {
    for (int i = 0; i < checkpoints.Count(); ++i) {
        engine::NavigationLinks& links = checkpoints[i]->button->navigation;
        // The ends of the row have a neighbour on one side only, and their outer link stays as it
        // was.
        if (checkpoints.HasIndex(i - 1)) links.left = checkpoints[i - 1]->button;
        if (checkpoints.HasIndex(i + 1)) links.right = checkpoints[i + 1]->button;
        links.up = play;
    }
    levelMenu->settingsButton->navigation.right = play;
    levelMenu->usersButton->navigation.down = play;
}

// Leads down from the play button to the last unlocked button before the first locked one. With 0
// to 2 unlocked and 3 locked, the link is overwritten until it rests on 2.
void LevelCheckpointsScreen::UpdatePlayButtonNavigation() {
    for (const auto& checkpoint : checkpoints) {
        if (checkpoint->lockImage->IsEnabled()) break;
        play->navigation.down = checkpoint->button;
    }
    LevelScreen::UpdatePlayButtonNavigation();
}

// Waits for the load frame by frame, so the menu keeps running meanwhile. A level without a
// thumbnail path, or a load without a result, ends the routine before any button is touched.
engine::Routine LevelCheckpointsScreen::LoadThumbnails() {
    if (level->checkpointThumbnails.empty()) co_return;
    const engine::Request thumbnailsRequest = engine::Resources::LoadAsync<CheckpointThumbnails>(
        FileUtils::GetRelativePathToResources(level->checkpointThumbnails, false));
    while (!thumbnailsRequest.IsDone()) co_await engine::EndOfFrame();
    checkpointThumbnails = thumbnailsRequest.Result<CheckpointThumbnails>();
    if (!checkpointThumbnails) co_return;

    for (int i = 0; i < checkpoints.Count(); ++i) {
        ButtonCheckpoint& button = *checkpoints[i];
        const auto thumbnail = checkpointThumbnails->Find(*button.checkpointAsset);
        if (!thumbnail) continue;
        button.image->picture = thumbnail;
        button.circle->picture = checkpointThumbnails->ringGraphics;
        // The delay follows the index: at 0.05 seconds apart, button 4 starts after 0.2 seconds. A
        // button skipped above leaves its gap in the sequence.
        button.StartAnimation(static_cast<float>(i) * animationDelay);
    }
}

// Clears the buttons' pictures as well as the set itself, since either would hold on to the
// graphics while the page is out of use.
void LevelCheckpointsScreen::UnloadThumbnails() {
    for (const auto& button : checkpoints) button->image->picture = button->circle->picture = {};
    checkpointThumbnails = {};
}

void LevelCheckpointsScreen::loadLevel(const engine::Ref<CheckpointAsset>& checkpoint) {
    *SceneManager::gameType = SceneManager::GameType::STANDARD;
    // The checkpoint is captured by value, because the callback can run after the caller's
    // reference has gone.
    levelMenu->FadeOut([this, checkpoint](TinyTween&) {
        BlackCam::SetVisible(true);
        // On the menu, because this page stops its routines if it is turned away meanwhile.
        levelMenu->StartRoutine(LoadLevelDelayed(checkpoint));
    });
}

// Takes the checkpoint by value: a coroutine keeps only the reference of a reference parameter,
// which could dangle after the wait. The background goes before the pause, and the level is
// entered last.
engine::Routine LevelCheckpointsScreen::LoadLevelDelayed(engine::Ref<CheckpointAsset> checkpoint) {
    CanvasControl::ShowMenuBackground(false);
    co_await engine::Seconds(kLoadDelay);
    PlayIntroVideo(checkpoint);
    EnterLevel(checkpoint);
}

void LevelCheckpointsScreen::loadLevelLastCheckpoint() {
    // A preview cannot be started, even if this is called by something other than the play button.
    if (level->preview) return;
    *SceneManager::gameType = SceneManager::GameType::STANDARD;
    levelMenu->FadeOut([this](TinyTween&) {
        BlackCam::SetVisible(true);
        // Looked up when the callback runs, not at the click, so it reflects the save at that
        // moment.
        const auto checkpoint = level->checkpoints[LastReached()];
        PlayIntroVideo(checkpoint);
        EnterLevel(checkpoint);
    });
}

void LevelCheckpointsScreen::PlayIntroVideo(const engine::Ref<CheckpointAsset>& checkpoint) {
    // Being first in its own level is not enough; the checkpoint must be first in the game's first
    // level.
    const bool isVeryFirst = GameAsset::Instance()->levels.front()->checkpoints.IndexOf(checkpoint) == 0;
    if (isVeryFirst && QualitySettingsManager::SupportsVideoPlayback()) engine::Movie::Play("intro.m4v");
}

void LevelCheckpointsScreen::onDownloadClick() {
    DLCManager::StartDownload();
    Rebuild();
}

void LevelCheckpointsScreen::OnFrame() {
    // The active image doubles as the sign that a download is awaited. Once the level is ready,
    // Rebuild switches the image off, so this does not rebuild again in the next frame.
    if (!downloadingImage->GetNode().IsActive()) return;
    downloadingImage->fillAmount = DLCManager::GetDownloadPercent();
    if (level->isReady()) Rebuild();
}

// Runs the page's own steps by hand, without disabling the component. OnDisable lets go of the
// thumbnails, OnEnable chooses the look for the new state, and Init replaces the play button's
// listener and makes the checkpoint buttons if the level has become playable.
void LevelCheckpointsScreen::Rebuild() {
    OnDisable();
    OnEnable();
    Init(*levelMenu);
}

}  // namespace Ruvek
