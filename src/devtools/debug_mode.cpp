/*
 * Switches debug mode on after a run of quick taps, shows the level and checkpoint names while it
 * is on, and offers operations that unlock levels. The parts share the flags in `SaveManager` and
 * `CanvasSwitcher`. Work that rebuilds the menu runs on `Coroutiner`, so it can finish after the
 * screen that began it has closed.
 */
#include "devtools/debug_mode.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/text/text_box.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

engine::Routine RebuildMainMenu() {
    CanvasSwitcher::instance()->closeAll();
    // Lets the frame that closed the screens end before the main one is shown again.
    co_await engine::EndOfFrame();
    CanvasSwitcher::instance()->showScreen(CanvasSwitcher::MAIN, true);
}

std::string_view NameOf(const engine::Ref<GUIDAsset>& record) {
    return record ? record->Name() : std::string_view();
}

}  // namespace

RUVEK_REGISTER(ButtonDebugMode);
RUVEK_REGISTER(CanvasDebugUI);
RUVEK_REGISTER(UnlockCheckpointsMenu);

void ButtonDebugMode::Describe(engine::Type<ButtonDebugMode>& type) {
    type.Field("tapCount", &ButtonDebugMode::tapCount)
        .Field("tapDuration", &ButtonDebugMode::tapDuration)
        .Operation("Click", &ButtonDebugMode::Click);
}

ButtonDebugMode::ButtonDebugMode() : tapCount(RUVEK_DEBUG_TAPS), tapDuration(RUVEK_DEBUG_TAP_SECONDS) {}

void ButtonDebugMode::Click() {
    // Taps only switch the mode on; once it is on they do nothing.
    if (*SaveManager::debugMode) return;
    const float now = engine::Clock::RealNow();
    // Every tap stores its time, so the limit applies to the gap between two taps, not to the
    // whole run. A slow tap resets the count without being counted: with `tapCount` at 3, three
    // quick taps must follow it.
    if (now - std::exchange(lastTime, now) >= tapDuration) {
        lastTapCount = 0;
    } else if (++lastTapCount >= tapCount) {
        Coroutiner::Add(DebugMode());
        SaveManager::debugMode = true;
        lastTapCount = 0;
    }
}

engine::Routine ButtonDebugMode::DebugMode() {
    // Set before the rebuild, so that the menu is shown with the flag already on.
    CanvasSwitcher::showHiddenLevels = true;
    if (!SceneManager::inGame()) {
        co_await RebuildMainMenu();
    } else if (const auto screen = CanvasSwitcher::getCurrentScreen()) {
        screen->close();
    }
}

void CanvasDebugUI::Describe(engine::Type<CanvasDebugUI>& type) {
    type.Field("debugLabel", &CanvasDebugUI::debugLabel).Field("debugRoot", &CanvasDebugUI::debugRoot);
}

void CanvasDebugUI::OnFrame() {
    const bool on = *SaveManager::debugMode;
    if (debugRoot->IsSwitchedOn() != on) debugRoot->SetActive(on);

    const auto scene = SceneManager::loadedScene();
    // While the mode is off or no scene is loaded, the label keeps its old text.
    if (!on || !scene) return;
    debugLabel->text.clear();
    fmt::format_to(std::back_inserter(debugLabel->text), "{} | {} | v6.1", NameOf(scene->Level()),
                   NameOf(*SceneManager::respawnCheckpointAsset));
}

void UnlockCheckpointsMenu::Describe(engine::Type<UnlockCheckpointsMenu>& type) {
    type.Operation("Unlock", &UnlockCheckpointsMenu::Unlock)
        .Operation("UnlockHiddenLevels", &UnlockCheckpointsMenu::UnlockHiddenLevels);
}

void UnlockCheckpointsMenu::Unlock() {
    Coroutiner::Add(UnlockCoroutine());
}

void UnlockCheckpointsMenu::UnlockHiddenLevels() {
    Coroutiner::Add(UnlockHiddenLevelsCoroutine());
}

engine::Routine UnlockCheckpointsMenu::UnlockCoroutine() {
    SaveManager::UnlockAllLevels();
    // Saved before the routine first waits, so the unlocking is stored even if the rebuild is cut
    // short.
    SaveManager::Save();
    co_await RebuildMainMenu();
}

engine::Routine UnlockCheckpointsMenu::UnlockHiddenLevelsCoroutine() {
    CanvasSwitcher::showHiddenLevels = true;
    co_await UnlockCoroutine();
}

}  // namespace Ruvek
