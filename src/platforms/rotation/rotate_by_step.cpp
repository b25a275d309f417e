/*
 * Keeps a step number and a target angle moving together, and compares the number with one or two
 * right answers. Taps and `PrevStep` go through `StepBy`, while waking and `SetTarget` only check
 * the answer anew.
 */
#include "platforms/rotation/rotate_by_step.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(RotateByStep);

void RotateByStep::Describe(engine::Type<RotateByStep>& type) {
    type.Base<TapRotator>()
        .Field("stepsCount", &RotateByStep::stepsCount)
        .Field("step", &RotateByStep::step)
        .Field("targetStep", &RotateByStep::targetStep)
        .Field("useAlternativeTargetStep", &RotateByStep::useAlternativeTargetStep)
        .Field("alternativeTargetStep", &RotateByStep::alternativeTargetStep)
        .Field("spaceType", &RotateByStep::spaceType)
        .Field("blocked", &RotateByStep::blocked)
        .Field("onComplete", &RotateByStep::onComplete)
        .Field("onUncomplete", &RotateByStep::onUncomplete)
        .Operation("PrevStep", &RotateByStep::PrevStep)
        .Operation("SetTarget", &RotateByStep::SetTarget)
        .Operation("block", &RotateByStep::block)
        .Operation("unblock", &RotateByStep::unblock);
}

void RotateByStep::SetTarget(int newTargetStep) {
    if (blocked) return;
    targetStep = newTargetStep;
    CheckCompletion();
}

void RotateByStep::OnWake() {
    targetRotation = AngleOfSteps(step);
    CheckCompletion();
}

float RotateByStep::AngleOfSteps(int steps) const {
    // Clockwise is negative: with 4 steps, one step is -90 degrees.
    return -engine::kFullTurn * static_cast<float>(steps) / static_cast<float>(stepsCount);
}

void RotateByStep::StepBy(int steps) {
    step = engine::WrapIndex(step + steps, stepsCount);
    // The angle adds up while `step` wraps. Going on from step 3 of 4 leads from -270 to -360, not
    // back to 0, so the target keeps its clockwise sense.
    targetRotation += AngleOfSteps(steps);
    // Completion is told before `onStep`, and both see the new step.
    CheckCompletion();
    onStep(step);
}

void RotateByStep::CheckCompletion() {
    const bool complete = step == targetStep || (useAlternativeTargetStep && step == alternativeTargetStep);
    complete ? onComplete() : onUncomplete();
}

}  // namespace Ruvek
