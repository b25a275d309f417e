/*
 * Runs a looping tween whose updates put the picture's position on the current target.
 * SetDestinationIndex only records a wish, and OnTweenUpdate makes it the current index in the
 * early part of a loop. Calls made before waking or after Destroy find no tween and leave the loop
 * alone.
 */
#include "scripting/hints/interaction_hint.h"

#include "engine/content/type.h"
#include "engine/render/vector/textured_picture_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(InteractionHint);

void InteractionHint::Describe(engine::Type<InteractionHint>& type) {
    type.Field("uvModifier", &InteractionHint::uvModifier)
        .Field("interactionTargets", &InteractionHint::interactionTargets)
        .Field("autoStart", &InteractionHint::autoStart)
        .Property("destinationIndex", &InteractionHint::destinationIndex, &InteractionHint::SetDestinationIndex)
        .Operation("destinationIndex", &InteractionHint::SetDestinationIndex)
        .Operation("Reset", &InteractionHint::Reset)
        .Operation("Restart", &InteractionHint::Restart)
        .Operation("Stop", &InteractionHint::Stop)
        .Operation("Play", &InteractionHint::Play)
        .Operation("Next", &InteractionHint::Next)
        .Operation("Previous", &InteractionHint::Previous)
        .Operation("Destroy", &InteractionHint::Destroy);
}

void InteractionHint::OnWake() {
    tween.emplace(*this, delayShow, engine::Curve(), TinyTween::WrapMode::LOOP);
    tween->OnUpdate = [this](TinyTween&) { OnTweenUpdate(); };
    tween->target = this;
    if (!autoStart) tween->Stop();
    // A Reset before waking found no tween to restart, so the flag brings the request here. It
    // comes after the stop above, and so starts the loop even without autoStart.
    if (reset) Reset(true);
    // Cleared last, because Reset has just set it again.
    reset = false;
}

void InteractionHint::Reset(bool restart) {
    reset = true;
    _destinationIndex = _currentIndex = 0;
    if (restart) Restart();
}

void InteractionHint::Restart() {
    if (!tween) return;
    tween->Restart();
    OnTweenUpdate();
}

void InteractionHint::Stop() {
    if (!tween) return;
    tween->Stop();
    OnTweenUpdate();
}

void InteractionHint::Play() {
    if (tween) tween->Play();
}

void InteractionHint::SetDestinationIndex(int index) {
    // With three targets, 7 becomes 2 and -1 becomes 0. An empty list gives an upper bound of -1,
    // which the outer max lifts to 0; OnTweenUpdate checks the index before using it.
    _destinationIndex = std::max(0, std::min(index, interactionTargets.Count() - 1));
}

void InteractionHint::Step(int by) {
    _currentIndex = engine::WrapIndex(_currentIndex + by, interactionTargets.Count() - 1);
}

void InteractionHint::OnTweenUpdate() {
    if (uvModifier && _currentIndex < interactionTargets.Count() && interactionTargets[_currentIndex]) {
        uvModifier->position = interactionTargets[_currentIndex]->Position2D();
    }
    // With 5 and 1 seconds, a new destination is taken up while progress is at most 4; at 4.5 it
    // waits for the next loop. The position was written above, so the next update shows the
    // change.
    if (tween->progress <= delayShow - starDuration) _currentIndex = _destinationIndex;
}

}  // namespace Ruvek
