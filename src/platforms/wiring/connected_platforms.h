#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class CorePlatform;

struct ConnectedPlatformsConnection {
    static void Describe(engine::Type<ConnectedPlatformsConnection>& type);

    engine::Ref<CorePlatform> triggerPlatform;
    engine::Ref<CorePlatform> targetPlatform;

    engine::Vec2 targetStartPosition;
    engine::Vec2 targetRestartPosition;
};

/// Standing on one platform lifts another. Some time after the last rider has left, all go back.
class ConnectedPlatforms : public engine::Component {
public:
    static void Describe(engine::Type<ConnectedPlatforms>& type);

    /// Sends the targets back. Riders count for nothing until they are there.
    void Restart();

    float platformSpeed = 0.5f;
    float restartDelay = 1;
    /// How long the way back takes.
    float restartTime = 0.5f;
    engine::Ref<engine::Node> topLimit;
    engine::List<ConnectedPlatformsConnection> connectedPlatforms;
    engine::Event<> onTopReached;
    engine::Event<> onRestart;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    void MoveBack();
    /// Returns whether any trigger is ridden.
    bool LiftRidden();
    void Lift(CorePlatform& target);

    float restartDelayCounter = 0;
    float restartTimeCounter = 0;
    bool characterEntered = false;
    bool restarting = false;
    bool topReached = false;
};

}  // namespace Ruvek
