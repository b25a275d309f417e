/*
 * Replaces the parts of a screen that would involve the switcher: closing destroys the overlay's
 * own node, and the two animation steps are only logged.
 */
#include "ui/screens/transition_control.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/visuals/visual.h"

namespace Ruvek {

RUVEK_REGISTER(TransitionControl);

void TransitionControl::Describe(engine::Type<TransitionControl>& type) {
    type.Base<ScreenControl>()
        .Field("image", &TransitionControl::image)
        .Field("animation", &TransitionControl::animation)
        .Operation("onHalfAnimation", &TransitionControl::onHalfAnimation)
        .Operation("onFullAnimation", &TransitionControl::onFullAnimation);
}

// The base `OnWake` is not called, so this does not mark the node to be kept across scenes.
void TransitionControl::OnWake() {
    engine::Log::Info("starting transition animation");
}

// The inherited `close()` without arguments ends here too, as it calls this virtual form.
void TransitionControl::close(bool /*writeHistory*/) {
    engine::Destroy(GetNode());
}

void TransitionControl::onHalfAnimation() {
    engine::Log::Info("[HALF ANIMATION]");
}

void TransitionControl::onFullAnimation() {
    engine::Log::Info("[FULL ANIMATION]");
}

}  // namespace Ruvek
