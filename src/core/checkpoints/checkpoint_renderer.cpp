/*
 * Shows a checkpoint's sign by driving its angle and opacity from one tween. An unvisited
 * checkpoint leaves the sign prepared and transparent until Trigger plays the swing. Trigger may
 * also come before OnWake, so either of them can be the first to create the tween, and its
 * presence tells OnWake to leave the sign alone.
 */
#include "core/checkpoints/checkpoint_renderer.h"

#include "core/checkpoints/checkpoint.h"
#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture_drawer.h"

namespace Ruvek {
namespace {
constexpr float kSwingSeconds = 0.5f;
}

RUVEK_REGISTER(CheckpointRenderer);

void CheckpointRenderer::Describe(engine::Type<CheckpointRenderer>& type) {
    type.Field("checkpoint", &CheckpointRenderer::checkpoint)
        .Field("graphicsTrasform", &CheckpointRenderer::graphicsTrasform)
        .Field("graphicsUnlocked", &CheckpointRenderer::graphicsUnlocked)
        .Field("graphicsLocked", &CheckpointRenderer::graphicsLocked)
        .Field("svg", &CheckpointRenderer::svg)
        .Field("easing", &CheckpointRenderer::easing)
        .Field("startRotation", &CheckpointRenderer::startRotation)
        .Field("endRotation", &CheckpointRenderer::endRotation)
        .Operation("Trigger", &CheckpointRenderer::Trigger);
}

void CheckpointRenderer::OnWake() {
    // A checkpoint visited in an earlier play has triggered its sign already.
    if (tween) return;
    graphicsLocked->SetActive(false);
    graphicsUnlocked->SetActive(false);
    if (!checkpoint->visited()) Prepare();
}

void CheckpointRenderer::Trigger() {
    Prepare();
    tween->Play();
    graphicsLocked->SetActive(false);
    // In a challenge the unlocked graphics stay hidden, though the tween still plays.
    graphicsUnlocked->SetActive(!SceneManager::isChallenge());
}

// Creates the tween once and reuses it later, stopping it and putting the sign in its pose each
// time.
void CheckpointRenderer::Prepare() {
    if (!tween) {
        tween.emplace(*this, kSwingSeconds, easing);
        tween->OnUpdate = [this](TinyTween& progress) { Animate(progress); };
        tween->target = this;
    }
    tween->Stop();
    Animate(*tween);
    // Comes after Animate, which sets the alpha from the easing, so the sign is transparent
    // whatever the curve gives there.
    svg->color.a = 0;
}

void CheckpointRenderer::Animate(const TinyTween& progress) {
    // The sign of the end angle sets the direction. From -90 to 30 the turn is 120, so an eased
    // progress of 0.5 gives -30.
    const float turn = std::abs(startRotation - endRotation) * engine::Sign(endRotation);
    graphicsTrasform->SetLocalAngles({0, 0, startRotation + turn * progress.easingProgress()});
    svg->color.a = progress.easingProgress();
}

}  // namespace Ruvek
