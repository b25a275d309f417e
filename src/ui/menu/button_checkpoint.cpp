/*
 * Runs one checkpoint's button: its locked or unlocked look, its pop-in and its scrolling into
 * view. The page calls Init, which enables the component, and then sets the lock state. Enabling
 * shrinks the node to nothing, and StartAnimation later grows it through a tween made in OnWake. A
 * click goes back to the page with the stored checkpoint.
 */
#include "ui/menu/button_checkpoint.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/masks.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/menu/level_checkpoints_screen.h"
#include "ui/pager/auto_scroll_button.h"

namespace Ruvek {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kLockedAlpha = 0.25f;
constexpr int kLogRuleLength = 73;

}  // namespace

RUVEK_REGISTER(ButtonCheckpoint);

void ButtonCheckpoint::Describe(engine::Type<ButtonCheckpoint>& type) {
    type.Field("button", &ButtonCheckpoint::button)
        .Field("lockImage", &ButtonCheckpoint::lockImage)
        .Field("image", &ButtonCheckpoint::image)
        .Field("circle", &ButtonCheckpoint::circle);
}

void ButtonCheckpoint::OnWake() {
    tween.emplace(*this, kPopSeconds);
    tween->OnUpdate = [this](TinyTween& step) {
        // The clamp keeps the scale between 0 and 1, whatever progress the tween reports.
        GetNode().SetLocalScale(engine::Vec3(engine::Clamp01(step.normalizedProgress())));
    };
    tween->target = this;
    tween->unscaledTime = true;
    // Held still until PopIn restarts it.
    tween->Stop();
}

void ButtonCheckpoint::Init(LevelCheckpointsScreen& page, const engine::Ref<CheckpointAsset>& checkpoint) {
    checkpointScreen = page;
    checkpointAsset = checkpoint;
    SetEnabled(true);
}

void ButtonCheckpoint::OnEnable() {
    GetNode().SetLocalScale(engine::Vec3(0));
    tween->Stop();
    // The first scroll is left to OnFrame, because the page marks the last reached button only
    // after Init has enabled it.
    if (!firstAutoscroll) ScrollHereIfLast();
}

void ButtonCheckpoint::OnFrame() {
    // A width of zero means that the layout has not placed the button yet, so there is no position
    // to scroll to.
    if (!firstAutoscroll || button->Area().Width() <= 0) return;
    firstAutoscroll = false;
    ScrollHereIfLast();
}

void ButtonCheckpoint::ScrollHereIfLast() {
    if (const auto scroller = Get<AutoScrollButton>(); scroller && lastCheckpoint) scroller->scroll();
}

void ButtonCheckpoint::setUnlocked() {
    button->onClick.Listen(this, &ButtonCheckpoint::loadLevel);
    image->color = engine::kWhite;
    lockImage->SetEnabled(false);
}

void ButtonCheckpoint::setLocked() {
    // A locked button must not react, so its listeners go as well as its bright look.
    button->onClick.ForgetAll();
    image->color = engine::kWhite.WithAlpha(kLockedAlpha);
    lockImage->SetEnabled(true);
}

void ButtonCheckpoint::createScrollable(const engine::Ref<engine::AnchoredRect>& area, float leftPadding,
                                        float rightPadding, const engine::Ref<engine::Pager>& pager) {
    const auto mask = GetNode().GetOrAdd<engine::ClipMask>();
    mask->window = area;
    mask->fade = {.left = leftPadding, .right = rightPadding};
    if (const auto scroller = Get<AutoScrollButton>()) scroller->setScroller(pager);
}

void ButtonCheckpoint::StartAnimation(float delay) {
    // Ends a pop-in that is still waiting, so that only the newest delay counts.
    StopRoutines();
    StartRoutine(PopIn(delay));
}

engine::Routine ButtonCheckpoint::PopIn(float delay) {
    co_await engine::Seconds(delay);
    tween->Restart();
    image->SetEnabled(true);
}

void ButtonCheckpoint::loadLevel() {
    engine::Log::Info("----LOAD LEVEL---\n\n\n\n\n{}", std::string(kLogRuleLength, '-'));
    checkpointScreen->loadLevel(checkpointAsset);
}

}  // namespace Ruvek
