#pragma once

#include "engine/math/splines/spline_iterator.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// The base of what moves something along a spline. Progress is the fraction of the spline's length.
class MovingAbstract : public engine::Component {
public:
    static void Describe(engine::Type<MovingAbstract>& type);

    void ActivateMovement();
    virtual void DeactivateMovement();
    void ToogleMovement();
    /// Puts the thing there, whether it is moving or not.
    virtual void SetProgress(float progress) = 0;
    /// Jumps to the start and sets off.
    virtual void MovementRestart() {}
    /// Runs back to the start in that many seconds, and stops.
    virtual void MoveToStart(float /*time*/) {}

    engine::Ref<engine::Spline> spline;
    /// Negative runs backward.
    float speed = 1;
    /// Seconds before it first moves.
    float delay = 0;
    bool moveOnAwake = false;
    bool restartOnEnable = false;
    float startPercentOffset = 0;

    /// It jumped from one end of a repeating spline to the other.
    engine::Event<> onMovementRepeated;
    engine::Event<float> onProgressUpdate;
    engine::Event<> onMovementFinished;
    engine::Event<> onActivateMovement;
    engine::Event<> onDeactivateMovement;

    bool IsMovementActivated() const { return movementActivated; }

protected:
    void OnWake() override;
    void OnEnable() override;

    virtual void MovementRepeated() { onMovementRepeated(); }
    virtual void MovementFinished() { onMovementFinished(); }

    /// Begins the wait of `delay` seconds, anew if one is running.
    void StartDelay();
    /// Activated, and not waiting. A mover whose hook finds it not under way rests from that hook until it may be.
    bool IsUnderWay() const { return movementActivated && !wait.IsRunning(); }
    void SetMovementActivated(bool on);
    /// Moves the iterator, and says whether it jumped to the other end.
    bool Advance(float distance);
    /// Mirrors a picture, if need be, so that it looks the way it has moved from `lastX`.
    static void FaceMotion(engine::Node& picture, float lastX, bool drawnFacingLeft);

    engine::SplineIterator m_iter;
    /// The progress after the last step.
    float prevperct = 0;
    float defaultSpeed = 0;

private:
    engine::Routine StartOffset(float seconds);
    /// Wakes the hooks that move it.
    void Stir();

    bool movementActivated = false;
    engine::RoutineHandle wait;
};

}  // namespace Ruvek
