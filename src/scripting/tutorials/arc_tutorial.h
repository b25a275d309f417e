#pragma once

#include "scripting/tutorials/gesture_tutorial.h"

namespace Ruvek {

/// A tutorial whose hand presses, goes round this node, lets go and presses again, until something has reached an
/// angle. That finishes it even if it never started. While it is not live it ignores every change of state.
class ArcTutorial : public GestureTutorial {
public:
    static void Describe(engine::Type<ArcTutorial>& type);

    void ChangeState(PuzzleState newState, bool force) override;

    void OnFrame() override;

    float destinationAngle = 0;
    float deviationAngle = 10;
    float radius = 1;
    float speed = 1;
    /// True is anticlockwise.
    bool direction = true;

protected:
    ArcTutorial() = default;

    /// In degrees.
    virtual float WatchedAngle() const = 0;
    /// One frame of START.
    virtual void Demonstrate() = 0;

    /// Lets go for a moment, then presses again.
    void Release();
    /// Adds this frame to `animationTime`, and gives that times `speed`.
    float AdvancePhase();
    void PutHandAt(float radians);

    float elapsedTime = 0;
    float animationTime = 0;
    bool movingFinger = false;

private:
    void BeginGesture() override;
    void EndGesture() override;
    engine::Routine Press();
    engine::Routine LetGo();
};

}  // namespace Ruvek
