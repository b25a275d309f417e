/*
 * Raises target platforms while their triggers are ridden and later brings them back. A physics
 * step either blends the targets toward their start positions or looks for riders, never both.
 * With no rider left it counts the delay and then calls `Restart`, which switches to the way back.
 * That way ends at the positions taken in `OnWake`, so these must be recorded before anything is
 * lifted.
 */
#include "platforms/wiring/connected_platforms.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "platforms/core_platform.h"

namespace Ruvek {

using engine::Clock::kPhysicsStep;

RUVEK_REGISTER(ConnectedPlatforms);

void ConnectedPlatformsConnection::Describe(engine::Type<ConnectedPlatformsConnection>& type) {
    type.Field("triggerPlatform", &ConnectedPlatformsConnection::triggerPlatform)
        .Field("targetPlatform", &ConnectedPlatformsConnection::targetPlatform);
}

void ConnectedPlatforms::Describe(engine::Type<ConnectedPlatforms>& type) {
    type.Field("platformSpeed", &ConnectedPlatforms::platformSpeed)
        .Field("restartDelay", &ConnectedPlatforms::restartDelay)
        .Field("restartTime", &ConnectedPlatforms::restartTime)
        .Field("topLimit", &ConnectedPlatforms::topLimit)
        .Field("connectedPlatforms", &ConnectedPlatforms::connectedPlatforms)
        .Field("onTopReached", &ConnectedPlatforms::onTopReached)
        .Field("onRestart", &ConnectedPlatforms::onRestart)
        .Operation("Restart", &ConnectedPlatforms::Restart);
}

void ConnectedPlatforms::OnWake() {
    for (auto& connection : connectedPlatforms) connection.targetStartPosition = connection.targetPlatform->position();
}

void ConnectedPlatforms::OnPhysicsStep() {
    if (restarting) return MoveBack();
    if (LiftRidden()) {
        characterEntered = true;
        restartDelayCounter = 0;
    } else if (characterEntered) {
        // Counts only after a ride, and a step with any rider sets it to zero again, so the
        // triggers must stay empty for the whole delay in one stretch.
        restartDelayCounter += kPhysicsStep;
        if (restartDelayCounter > restartDelay) Restart();
    }
}

bool ConnectedPlatforms::LiftRidden() {
    bool ridden = false;
    // Goes on after the first ridden trigger, since each one lifts its own target. A single rider
    // anywhere is enough to hold off the return of the whole group.
    for (const auto& connection : connectedPlatforms) {
        if (!connection.triggerPlatform->occupied()) continue;
        Lift(*connection.targetPlatform);
        ridden = true;
    }
    return ridden;
}

void ConnectedPlatforms::Lift(CorePlatform& target) {
    const float top = topLimit->Position().y;
    // With some slack, or rounding could leave it a hair short and have it hop there for ever.
    const bool there = target.positionY() >= top - engine::kTinyLength;
    // The cap keeps a step from overshooting: from 4.995 a lift of 0.01 under a top of 5 ends at
    // 5.
    target.SetPosition({target.positionX(), std::min(target.positionY() + platformSpeed * kPhysicsStep, top)});
    // `topReached` is shared, so the first target to arrive raises the event for the group, and no
    // other does until `Restart` clears the flag.
    if (there && !std::exchange(topReached, true)) onTopReached();
}

void ConnectedPlatforms::Restart() {
    topReached = characterEntered = false;
    restarting = true;
    restartTimeCounter = 0;
    // The blend starts from wherever each target is now, so one that was lifted only halfway also
    // takes the full `restartTime` to get home.
    for (auto& connection : connectedPlatforms)
        connection.targetRestartPosition = connection.targetPlatform->position();
    onRestart();
}

void ConnectedPlatforms::MoveBack() {
    // Tested before the counter grows, so the step that ends the way back still moves the targets.
    restarting = restartTimeCounter <= restartTime;
    restartTimeCounter += kPhysicsStep;
    // A `restartTime` of zero would divide by zero; the share is then 1, which is the start
    // position.
    const float share = restartTime > 0 ? restartTimeCounter / restartTime : 1;
    for (const auto& connection : connectedPlatforms) {
        connection.targetPlatform->SetPosition(
            engine::Lerp(connection.targetRestartPosition, connection.targetStartPosition, share));
    }
}

}  // namespace Ruvek
