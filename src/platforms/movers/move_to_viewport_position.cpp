/*
 * Runs a tween whose updates place the node between where it stood when Play was called and a
 * viewport point. OnWake builds the tween and holds it stopped until Play.
 */
#include "platforms/movers/move_to_viewport_position.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

namespace Ruvek {

RUVEK_REGISTER(MoveToViewportPosition);

void MoveToViewportPosition::Describe(engine::Type<MoveToViewportPosition>& type) {
    type.Field("duration", &MoveToViewportPosition::duration)
        .Field("position", &MoveToViewportPosition::position)
        .Field("onComplete", &MoveToViewportPosition::onComplete)
        .Operation("Play", &MoveToViewportPosition::Play);
}

void MoveToViewportPosition::OnWake() {
    tinyTween.emplace(*this, duration);
    tinyTween->OnUpdate = [this](TinyTween& tween) { Place(tween.normalizedProgress()); };
    tinyTween->OnComplete = [this](TinyTween&) {
        // Puts the node on the exact end before the handlers of onComplete run.
        Place(1);
        onComplete();
    };
    tinyTween->target = this;
    tinyTween->Stop();
}

void MoveToViewportPosition::Play() {
    startPosition = GetNode().Position();
    if (tinyTween) tinyTween->Play();
}

// The end point is worked out anew in each call, at the node's present z distance from the camera;
// only the start is fixed for a flight.
void MoveToViewportPosition::Place(float progress) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float distance = std::abs(camera.GetNode().Position().z - GetNode().Position().z);
    GetNode().SetPosition(engine::Lerp(startPosition, camera.ViewportToWorld({position, distance}), progress));
}

}  // namespace Ruvek
