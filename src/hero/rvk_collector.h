#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Marks the part of the hero that picks things up. Scenes may bind its hooks; the things collect themselves.
class RVKCollector : public engine::Component {
public:
    static void Describe(engine::Type<RVKCollector>& type);

    void TriggerEnter(engine::Collider& /*collider*/) {}
    void TriggerExit(engine::Collider& /*collider*/) {}
};

}  // namespace Ruvek
