/*
 * Ties a pointer's id to its button and finds the camera of its latest press.
 */
#include "engine/ui/events/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/events/ray_caster.h"

namespace engine {
namespace {

MouseButton ButtonOf(int pointerId) {
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        if (pointerId == PointerIdOf(button)) return button;
    }
    // Fingers and the cursor end up here too, which makes them primary like the left mouse button.
    return MouseButton::Left;
}

Ref<Camera> CameraOf(const PointerHit& hit) {
    return hit.caster ? hit.caster->EventCamera() : Ref<Camera>();
}

}  // namespace

Pointer::Pointer(int id) : id(id), button(ButtonOf(id)) {}

const std::string& Pointer::Name() const {
    static const std::string kName = "Pointer";
    return kName;
}

Ref<Camera> Pointer::PressCamera() const {
    return CameraOf(pressHit);
}

}  // namespace engine
