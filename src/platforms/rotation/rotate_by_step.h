#pragma once

#include "platforms/rotation/tap_rotator.h"

namespace Ruvek {

/// Goes clockwise round a full turn in equal steps, and tells whether it stands on the right one.
class RotateByStep : public TapRotator {
public:
    static void Describe(engine::Type<RotateByStep>& type);

    void NextStep() override { StepBy(1); }
    void PrevStep() { StepBy(-1); }
    /// Ignored while blocked.
    void SetTarget(int newTargetStep);
    void block() { blocked = true; }
    void unblock() { blocked = false; }

    int stepsCount = 4;
    int step = 0;
    int targetStep = 1;
    bool useAlternativeTargetStep = false;
    int alternativeTargetStep = -1;
    SpaceType spaceType = SpaceType::WORLD;
    bool blocked = false;

    /// One of the two is raised on waking and at every step or new target, changed or not.
    engine::Event<> onComplete;
    engine::Event<> onUncomplete;

private:
    void OnWake() override;

    bool TakesTaps() const override { return !blocked; }
    SpaceType Space() const override { return spaceType; }

    float AngleOfSteps(int steps) const;
    void StepBy(int steps);
    void CheckCompletion();
};

}  // namespace Ruvek
