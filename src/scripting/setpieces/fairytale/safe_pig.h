#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// A piggy bank on an `ElevatorPlatform`. The first coin starts it; each later one switches off the next of `triggers`.
class SafePig : public engine::Component {
public:
    static void Describe(engine::Type<SafePig>& type);

    /// Swallows the coin that the collider is on.
    void StartMoving(engine::Collider& coin);
    void DestroyCoin(engine::Collider& coin);

    engine::List<engine::Ref<engine::Node>> triggers;
    engine::Ref<engine::SoundEmitter> activeAudio;
    int counter = -1;
};

}  // namespace Ruvek
