#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

class ElevatorPlatform;

/// A piggy bank on an `ElevatorPlatform`. The first coin starts it; each later one switches off the next of `triggers`.
class SafePig : public engine::Component {
public:
    static void Describe(engine::Type<SafePig>& type);

    /// Swallows the coin that the collider is on.
    void StartMoving(engine::Collider& coin);
    void DestroyCoin(engine::Collider& coin);

    void OnWake() override;

    engine::List<engine::Ref<engine::Node>> triggers;
    int counter = -1;
    /// The one on this node, taken on waking.
    engine::Ref<ElevatorPlatform> elevator;
    engine::Ref<engine::SoundEmitter> activeAudio;
};

}  // namespace Ruvek
