/*
 * Keeps a camera behaviour's active flag and its enabled state in step, and reaches the hero and
 * the camera through the controller. Derived behaviours build on `Activate` and on `OnLateFrame`,
 * which they call before their own work.
 */
#include "hero/camera/behaviours/abstract_camera_behaviour.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

void AbstractCameraBehaviour::Describe(engine::Type<AbstractCameraBehaviour>& type) {
    // Water, glass, ropes and parallax all go by where the camera is in this frame.
    constexpr int kBeforeTheScenery = -100;
    type.Field("active", &AbstractCameraBehaviour::_active).Order(engine::Hook::LateFrame, kBeforeTheScenery);
}

void AbstractCameraBehaviour::Activate() {
    // Activating twice changes nothing, so a jolt from a running shake survives the second call.
    if (_active) return;
    _active = true;
    // Drops a jolt left over from the last time this behaviour was active.
    offset = {};
    SetEnabled(true);
}

void AbstractCameraBehaviour::Deactivate() {
    if (!_active) return;
    _active = false;
    SetEnabled(false);
}

engine::Ref<RVKCharacterController> AbstractCameraBehaviour::characterController() const {
    return cameraController ? cameraController->character : engine::Ref<RVKCharacterController>();
}

engine::Ref<engine::Camera> AbstractCameraBehaviour::camera() const {
    return cameraController ? cameraController->camera() : engine::Ref<engine::Camera>();
}

void AbstractCameraBehaviour::OnLateFrame() {
    // Catches a behaviour that was enabled by other means than `Activate`.
    if (!_active) SetEnabled(false);
}

}  // namespace Ruvek
