/*
 * Runs a hidden find from discovery to closing: a cutscene holds the game, an egg appears, Submit
 * opens it, and two buttons then offer to share a picture or to close. `state` decides which input
 * OnFrame reads, going from NONE to SHOW_EGG to PLAY_ANIMATION and back to NONE. ShowEggButton
 * starts the cutscene and CloseEasterEgg lets it continue, so the two belong together. Apart from
 * this, OnFrame turns the player's distance into a small number at intervals, whatever the state.
 */
#include "scripting/setpieces/easter_egg_controller.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/render/image.h"
#include "engine/scene/clock.h"
#include "hero/input/player_input.h"
#include "hero/rvk_character_controller.h"
#include "platforms/movers/moving_object.h"
#include "scripting/cutscenes/cutscene.h"
#include "services/achievements/achievement_manager.h"

namespace Ruvek {
namespace {

// How long `target` stays active after "DownTrigger", so that its closing animation can be seen.
constexpr float kClosingSeconds = 1;
// Pairs a level's scene name with the achievement its egg earns. The check for the collective
// achievement runs over this same table, so a new row also becomes a condition for that one.
constexpr std::pair<std::string_view, std::string_view> kEggs[] = {
    {"001_tutorial", AchievementsConstants::EASTEREGGFOREST},
    {"002_ocean", AchievementsConstants::EASTEREGGOCEAN},
    {"003_fairytale", AchievementsConstants::EASTEREGGFAIRYTALE},
    {"004_electricity", AchievementsConstants::EASTEREGGELECTRICITY},
    {"005_castle", AchievementsConstants::EASTEREGGCASTLE}};

// Reports the current level's egg first, then looks at the whole table, so the egg just opened can
// count toward the full set. A level without a row earns nothing of its own.
void ReportEggs() {
    for (const auto& [scene, id] : kEggs) {
        if (scene == SceneManager::loadedScene()->Level()->levelSceneName) AchievementManager::ReportAchievement(id);
    }
    if (std::ranges::all_of(kEggs,
                            [](const auto& egg) { return AchievementManager::GetUnlockedAchievement(egg.second); })) {
        AchievementManager::ReportAchievement(AchievementsConstants::ALLEASTEREGGS);
    }
}

// Lets a change to the scene reach the screen before the caller goes on.
engine::Routine TwoFrameEnds() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
}

}  // namespace

RUVEK_REGISTER(NWatchSync);
RUVEK_REGISTER(EasterEggController);

void EasterEggController::Describe(engine::Type<EasterEggController>& type) {
    type.Field("nwatchSync", &EasterEggController::nwatchSync)
        .Field("target", &EasterEggController::target)
        .Field("eggButton", &EasterEggController::eggButton)
        .Field("nextButton", &EasterEggController::nextButton)
        .Field("shareButton", &EasterEggController::shareButton)
        .Field("nextButtonAnimator", &EasterEggController::nextButtonAnimator)
        .Field("shareButtonAnimator", &EasterEggController::shareButtonAnimator)
        .Field("cutscene", &EasterEggController::cutscene)
        .Field("collider", &EasterEggController::collider)
        .Field("state", &EasterEggController::state)
        .Field("characterController", &EasterEggController::characterController)
        .Field("updateInterval", &EasterEggController::updateInterval)
        .Field("lastTimeUpdated", &EasterEggController::lastTimeUpdated)
        .Field("message", &EasterEggController::message)
        .Field("connected", &EasterEggController::connected)
        .Field("_minimumDisplayValue", &EasterEggController::_minimumDisplayValue)
        .Field("_maximumDisplayValue", &EasterEggController::_maximumDisplayValue)
        .Property("displayValue", &EasterEggController::displayValue, &EasterEggController::SetDisplayValue)
        .Field("discovered", &EasterEggController::discovered)
        .Field("maxDistance", &EasterEggController::maxDistance)
        .Field("selectedButton", &EasterEggController::selectedButton)
        .Operation("ShowEggButton", &EasterEggController::ShowEggButton)
        .Operation("ShowEasterEgg", &EasterEggController::ShowEasterEgg)
        .Operation("CloseEasterEgg", &EasterEggController::CloseEasterEgg)
        .Operation("ClickShare", &EasterEggController::ClickShare)
        .Operation("DeactivateAnimation", &EasterEggController::DeactivateAnimation)
        .Operation("ShowButtons", &EasterEggController::ShowButtons)
        .Operation("EnableButtons", &EasterEggController::EnableButtons)
        .Operation("HandleChangedConnectivityStatus", &EasterEggController::HandleChangedConnectivityStatus)
        .Operation("HandleReceivedMessage", &EasterEggController::HandleReceivedMessage);
}

// Hides the egg, its content and both buttons, so nothing shows before ShowEggButton is called.
void EasterEggController::OnWake() {
    state = EasterEggState::NONE;
    selectedButton = kNextButton;
    target->SetActive(false);
    eggButton->GetNode().SetActive(false);
    ShowButtons(false);
}

void EasterEggController::OnEnable() {
    state = EasterEggState::NONE;
    discovered = false;
    // The season is read on enabling only; a change of date during play has no effect until the
    // next enabling.
    collider->SetEnabled(SaveManager::isEaster());
}

void EasterEggController::ShowEggButton() {
    state = EasterEggState::SHOW_EGG;
    cutscene->CutsceneStart();
    target->SetActive(false);
    // The egg is stopped and put back to the start of its path before it is shown, so a second
    // showing begins like the first.
    eggButton->DeactivateMovement();
    eggButton->SetProgress(0);
    eggButton->GetNode().SetActive(true);
}

void EasterEggController::ShowEasterEgg() {
    state = EasterEggState::PLAY_ANIMATION;
    eggButton->ActivateMovement();
    target->SetActive(true);
    ShowButtons(true);
    ReportEggs();
}

void EasterEggController::CloseEasterEgg() {
    // Leaving PLAY_ANIMATION first stops OnFrame from reading the buttons while the closing
    // animation runs.
    state = EasterEggState::NONE;
    cutscene->Continue();
    // The call goes by the name registered in Describe, so the two strings must stay the same.
    Schedule("DeactivateAnimation", kClosingSeconds);
    ShowButtons(false);
    eggButton->GetNode().SetActive(false);
    target->Get<engine::Animator>()->Fire("DownTrigger");
}

void EasterEggController::ClickShare() {
    // The colliders go off at once, so a second tap cannot start another capture during the waits;
    // Capture turns them on again at its end.
    EnableButtons(false);
    StartRoutine(Capture());
}

engine::Routine EasterEggController::Capture() {
    co_await TwoFrameEnds();
    ShowButtons(false);
    // The buttons are hidden by now, but a frame has to be drawn without them before the picture
    // is taken.
    co_await TwoFrameEnds();
    const engine::Vec2 screen = engine::Window::Size();
    // A square as high as the window, centred across a landscape one: at 1920 by 1080 it starts at
    // x = 420 and is 1080 wide.
    engine::Drawing::Capture({(screen.x - screen.y) / 2, 0, screen.y, screen.y});
    ShowButtons(true);
    EnableButtons(true);
}

void EasterEggController::ShowButtons(bool show) {
    for (const auto& button : {nextButton, shareButton}) button->SetActive(show);
}

void EasterEggController::EnableButtons(bool enable) {
    for (const auto& button : {nextButton, shareButton}) button->Get<engine::Collider>()->SetEnabled(enable);
}

void EasterEggController::HandleChangedConnectivityStatus(bool isConnected) {
    engine::Log::Info("WatchOS, isConnected: {}", isConnected ? "True" : "False");
    connected = isConnected;
}

void EasterEggController::HandleReceivedMessage(const std::string& text) {
    message = text;
    engine::Log::Info("WatchOS, message: {}", message);
    // The text itself is not looked at: whatever message arrives shows the egg.
    ShowEggButton();
}

void EasterEggController::OnFrame() {
    // One branch runs per frame, so the Submit press that opens the egg is not read again by
    // ReadButtons in that frame and cannot close it at once.
    if (state == EasterEggState::PLAY_ANIMATION) {
        ReadButtons();
    } else if (state == EasterEggState::SHOW_EGG && PlayerInput::Get().GetButtonDown(PlayerInput::Submit)) {
        ShowEasterEgg();
    }
    // Uses the real clock, so the readings go on at the same pace when game time is slowed or
    // stopped.
    if (engine::Clock::RealNow() - lastTimeUpdated >= updateInterval) UpdateWarmth();
}

// Handles one action per frame, and a change of selection wins over Submit. The next button is on
// the right: the negative direction selects share, the positive one goes back.
void EasterEggController::ReadButtons() {
    const InputPlayer input = PlayerInput::Get();
    const bool canShare = shareButton->IsSwitchedOn();
    // Without a share button Submit can only close the egg, even if share was selected before.
    if (!canShare) selectedButton = kNextButton;

    if (canShare && selectedButton == kNextButton && input.GetNegativeButtonDown(PlayerInput::SelectHorizontal)) {
        selectedButton = kShareButton;
    } else if (selectedButton == kShareButton && input.GetButtonDown(PlayerInput::SelectHorizontal)) {
        selectedButton = kNextButton;
    } else if (input.GetButtonDown(PlayerInput::Submit)) {
        selectedButton == kShareButton ? ClickShare() : CloseEasterEgg();
    }
    if (!canShare) return;
    nextButtonAnimator->SetFlag("Selected", selectedButton == kNextButton);
    shareButtonAnimator->SetFlag("Selected", selectedButton == kShareButton);
}

void EasterEggController::SetDisplayValue(int value) {
    _displayValue = engine::Clamp(value, _minimumDisplayValue, _maximumDisplayValue);
}

void EasterEggController::UpdateWarmth() {
    lastTimeUpdated = engine::Clock::RealNow();
    // Looked up again at each reading until a player exists; until then the displayed value stays
    // as it was.
    if (!characterController) characterController = SceneManager::GetPlayer();
    if (!characterController) return;
    const float distance = engine::Distance(GetNode().Position2D(), characterController->GetNode().Position2D());
    // With the defaults, 10 units away gives 6 * (1 - 10 / 50) = 4.8, which rounds to 5. At 50
    // units or more the result is 0, which SetDisplayValue raises to 1.
    const int value =
        engine::RoundToInt(static_cast<float>(_maximumDisplayValue) * engine::Clamp01(1 - distance / maxDistance));
    // `discovered` takes the new reading while the old one decides: the value is written only if
    // the previous reading was below the maximum. The first 6 is therefore shown, and further ones
    // are not written again.
    if (!std::exchange(discovered, value == _maximumDisplayValue)) SetDisplayValue(value);
}

}  // namespace Ruvek
