#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class AnimatedRope;
class Dialog;

/// What message and answer bubbles share: the visible bubble, its arrow, and closing when pressed.
class DialogBubble : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<DialogBubble>& /*type*/) {}

    // Set by the dialog.
    engine::Ref<Dialog> targetDialog;
    engine::Ref<AnimatedRope> bubbleArrow;

    /// The visible bubble, made on waking. Its animator, if it has one, closes it on the trigger "Destroy".
    engine::Ref<engine::Node> bubbleHolder;
    engine::Ref<engine::Animator> bubbleAnimator;

protected:
    DialogBubble() = default;

    /// `prefab` may be empty.
    void MakeBubble(const engine::Ref<engine::Node>& prefab);
    /// Lets the arrow's middle hang below the straight line by this share of its length.
    void BendArrow(float sag);
    /// Calls `OnClosed` when the closing animation is over. Hiding the bubble before then calls it off.
    void Close();
    virtual void OnClosed() = 0;

private:
    engine::Routine WaitForClosing();

    engine::RoutineHandle lastCoroutine;
};

}  // namespace Ruvek
