/*
 * Keeps the state of a rotator that follows a finger or turns to an angle on request.
 * directionAngle is where the turn is heading, and _rotation is the angle that ChangeAngle sets
 * and reports. Grab, TakeFingerTurn and LetGo are the stages of a hold, while RotateTo runs a
 * tween on directionAngle. A tap is told by how close the release is to the press, and only
 * wobbles the graphics.
 */
#include "platforms/rotation/finger_rotator.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kTapTolerance = 0.1f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleSwings = 2;

}  // namespace

RUVEK_REGISTER(FingerRotator);

void FingerRotator::Describe(engine::Type<FingerRotator>& type) {
    type.Base<LimitedRotator>()
        .Field("snap", &FingerRotator::snap)
        .Field("snapAngle", &FingerRotator::snapAngle)
        .Field("snapDampening", &FingerRotator::snapDampening)
        .Field("rotationHoldingSpeed", &FingerRotator::rotationHoldingSpeed)
        .Field("decelerationRate", &FingerRotator::decelerationRate)
        .Field("moveable", &FingerRotator::moveable)
        .Field("graphics", &FingerRotator::graphics)
        .Field("graphicsStartRotation", &FingerRotator::graphicsStartRotation)
        .Field("tapEffectStrength", &FingerRotator::tapEffectStrength)
        .Field("invokeAngleChangedOnStart", &FingerRotator::invokeAngleChangedOnStart)
        .Field("onAngleChanged", &FingerRotator::onAngleChanged)
        .Field("onProgresssChanged", &FingerRotator::onProgresssChanged)
        .Field("minAngleReached", &FingerRotator::minAngleReached)
        .Field("maxAngleReached", &FingerRotator::maxAngleReached)
        .Field("velocity", &FingerRotator::velocity)
        .Operation("RotateTo", &FingerRotator::RotateTo)
        .Operation("SetProgress", &FingerRotator::SetProgress)
        .Operation("Moveable", &FingerRotator::Moveable);
}

void FingerRotator::RotateTo(float angle) {
    velocity = 0;
    if (!tweener) {
        _rotation = angle;  // It has not woken yet, and will start there.
        return;
    }
    // Starts from the present directionAngle, so a call during a running turn goes on without a
    // jump.
    rotateFromAngle = directionAngle;
    rotateToAngle = angle;
    tweener->Restart();
}

void FingerRotator::OnPointerDown(const engine::Pointer& pointer) {
    pointerDownPosition = TapPoint(pointer);
}

void FingerRotator::OnPointerUp(const engine::Pointer& pointer) {
    if (!pointerDownPosition || !moveable || !graphics) return;
    if (engine::Distance(TapPoint(pointer), *pointerDownPosition) > kTapTolerance) return;
    // Two wobbles at once would both write the angle of graphics.
    StopRoutine(wobbling);
    wobbling = StartRoutine(ClickCoroutine());
}

void FingerRotator::OnWake() {
    tweener.emplace(*this, turnSeconds);
    tweener->OnUpdate = [this](TinyTween& turn) {
        directionAngle = engine::Mix(rotateFromAngle, rotateToAngle, turn.easingProgress());
    };
    tweener->unscaledTime = unscaledTime;
    tweener->target = this;
    tweener->Stop();

    initialAngle = GetNode().Angle();
    // Both angles start from _rotation, which an early RotateTo may have set.
    directionAngle = _rotation;
    GetNode().SetAngle(_rotation);
}

void FingerRotator::OnStart() {
    if (invokeAngleChangedOnStart) ChangeAngle(_rotation);
}

void FingerRotator::OnEnable() {
    velocity = 0;
}

bool FingerRotator::Grab(const engine::Pointer& pointer) {
    if (!hold.Begin(pointer, moveable)) return false;
    // Gives the first TakeFingerTurn a direction to measure from, so that a touch alone adds no
    // turn.
    directionNormalizedLast = engine::Normalized(ArmTo(pointer.position));
    return true;
}

bool FingerRotator::LetGo(const engine::Pointer& pointer) {
    if (!hold.End(pointer)) return false;
    // Brings directionAngle back if it has gone past the limits during the hold.
    directionAngle = ClampToLimits(directionAngle);
    return true;
}

// Each call uses up the turn since the previous one, so a second call with the finger still finds
// none. From (1, 0) to (0, 1) is a quarter turn.
float FingerRotator::TakeFingerTurn() {
    const Vec2 directionNormalized = engine::Normalized(ArmTo(hold.Position()));
    return engine::TurnBetween(std::exchange(directionNormalizedLast, directionNormalized), directionNormalized);
}

void FingerRotator::ChangeAngle(float angle) {
    // Set before the events, so their handlers already find the new angle.
    _rotation = angle;
    onAngleChanged(angle);
    onProgresssChanged(ProgressAt(angle));
}

engine::Routine FingerRotator::ClickCoroutine() {
    const auto now = unscaledTime ? engine::Clock::RealNow : engine::Clock::Now;
    const float start = now();
    for (float elapsed = 0; elapsed < kWobbleSeconds; elapsed = now() - start) {
        // At 0.0625 s this is the sine of half pi, so the offset is the full tapEffectStrength;
        // 0.5 s would complete two whole waves.
        const float swing = std::sin(elapsed / kWobbleSeconds * kWobbleSwings * 2 * engine::kPi);
        graphics->SetLocalAngle(graphicsStartRotation + tapEffectStrength * swing);
        co_await engine::EndOfFrame();
    }
    // The last frame of the loop can leave the swing anywhere near its end, so the resting angle
    // is set outright.
    graphics->SetLocalAngle(graphicsStartRotation);
}

}  // namespace Ruvek
