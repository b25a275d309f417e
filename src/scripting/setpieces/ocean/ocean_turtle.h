#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
class SoundClip;
}  // namespace engine

namespace Ruvek {

class MovePlatformToPosition;
class Spawnable;

/// Swims to the coconuts that fall into the water and eats the good ones. A coconut is a spawned body with a
/// `CorePlatform` and a `Condition`, which is complete when it is good. Each one that goes is replaced.
class OceanTurtle : public engine::Component {
public:
    static void Describe(engine::Type<OceanTurtle>& type);

    void TurtleMove();
    void TurtleStop();
    static bool IsCocos(const engine::Collider& collider);
    /// A good coconut floats off toward the turtle; a bad one sinks.
    void CocosWater(engine::Collider& collider);
    void AddToMouth(engine::Collider& collider);
    /// Eats it if it is good.
    void CocosEat(engine::Collider& collider);
    void EatAllInMouth();
    /// Removes it, good or bad.
    void CocosDestroy(engine::Collider& collider);
    /// Removes it if it is bad.
    void CocosTrigger(engine::Ref<Spawnable> cocos);
    void RespawnCocos(engine::Ref<Spawnable> cocos);

    void OnFrame() override;

    engine::Ref<MovePlatformToPosition> moveToPosition;
    float coconutSpeed = 0.6f;
    /// Where it swims to eat.
    engine::Ref<engine::Node> target;

    engine::List<engine::Ref<Spawnable>> coconuts;
    engine::List<engine::Ref<Spawnable>> mouth;
};

class OceanTurtleCoconut : public engine::Component {
public:
    static void Describe(engine::Type<OceanTurtleCoconut>& type);

    void FallInWater();

    engine::Ref<engine::SoundClip> audioClipWater;
    engine::Event<> onFallInWater;
};

}  // namespace Ruvek
