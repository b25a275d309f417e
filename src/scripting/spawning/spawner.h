#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Ruvek {

class ObjectPool;
class Spawnable;

/// Makes copies of a template, on demand or at a steady rate. Without a pool it makes one on waking.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Type<Spawner>& type);

    void Spawn() { Spawn(true); }
    /// A copy from the pool is always active.
    void Spawn(bool setActive);

    void OnWake() override;
    void OnFrame() override;

    /// A node of the scene, which the spawner keeps inactive.
    engine::Ref<Spawnable> prefabObject;
    bool usePool = false;
    int poolInstanceCount = 10;
    /// Seconds between two spawns; 0 for none.
    float spawnByTime = 0;
    float spawnByTimeCounter = 0;
    engine::Ref<engine::Node> spawnPoint;

private:
    std::shared_ptr<ObjectPool> pool;
};

}  // namespace Ruvek
