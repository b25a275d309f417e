/*
 * Runs stored events by name, either at once or through a routine that waits out the delay.
 */
#include "scripting/animation/animation_actions.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

// Taken by value so that the waiting routine owns its action; a reference into the list could
// dangle by the time the delay ends.
engine::Routine InvokeLater(AnimationAction action) {
    co_await engine::Seconds(action.delay);
    action.InvokeAnimationAction();
}

}  // namespace

RUVEK_REGISTER(AnimationActions);

void AnimationAction::Describe(engine::Type<AnimationAction>& type) {
    type.Field("name", &AnimationAction::name)
        .Field("delay", &AnimationAction::delay)
        .Field("actionEvent", &AnimationAction::actionEvent);
}

void AnimationActions::Describe(engine::Type<AnimationActions>& type) {
    type.Field("events", &AnimationActions::events)
        .Operation("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
}

void AnimationActions::InvokeAnimationAction(const std::string& name) {
    for (const AnimationAction& action : events) {
        // The search goes on after a match because names may repeat: with delays 0 and 2 under one
        // name, the first fires within this call and the second about two seconds later.
        if (action.name != name) continue;
        if (action.delay > 0) {
            StartRoutine(InvokeLater(action));
        } else {
            action.InvokeAnimationAction();
        }
    }
}

}  // namespace Ruvek
