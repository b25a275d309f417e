#pragma once

#include <memory>

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Ruvek {

class ObjectPool;
class Spawner;

/// On a spawner's template, and so on each of its copies.
class Spawnable : public engine::Component {
public:
    static void Describe(engine::Type<Spawnable>& type);

    void OnSpawn() { onSpawn(); }
    /// Goes back to its pool, or else is destroyed. Either way `onDestroy` is raised once.
    void Destroy();

    void OnDestroy() override { onDestroy(); }

    /// Empty for a copy that was made afresh.
    std::weak_ptr<ObjectPool> objectPool;
    engine::Ref<Spawner> spawner;
    engine::Event<> onSpawn;
    engine::Event<> onDestroy;
};

/// A zone that sends the spawned things that enter it back.
class SpawnableDestroyTrigger : public engine::Component, public engine::OverlapListener {
public:
    static void Describe(engine::Type<SpawnableDestroyTrigger>& type);

    void OnOverlapBegin(engine::Collider& other) override;

    engine::LayerMask approveLayers = engine::LayerMask::All();
    /// An empty list approves of all.
    engine::List<std::string> approveTags;
};

}  // namespace Ruvek
