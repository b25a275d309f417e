#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Puts whatever enters it, and can be teleported, somewhere else.
class TeleportTrigger : public engine::Component, public engine::OverlapListener {
public:
    static void Describe(engine::Type<TeleportTrigger>& type);

    void OnOverlapBegin(engine::Collider& other) override;

    engine::Ref<engine::Node> teleportTarget;
};

}  // namespace Ruvek
