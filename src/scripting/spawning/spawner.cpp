/*
 * Makes copies on request or by a timer, either through an ObjectPool or by cloning the template
 * directly. OnWake settles which: with a pool it only prepares idle copies, and without one it
 * spawns the first copy at once.
 */
#include "scripting/spawning/spawner.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "scripting/spawning/object_pool.h"
#include "scripting/spawning/spawnable.h"

namespace Ruvek {

RUVEK_REGISTER(Spawner);

void Spawner::Describe(engine::Type<Spawner>& type) {
    type.Field("prefabObject", &Spawner::prefabObject)
        .Field("usePool", &Spawner::usePool)
        .Field("poolInstanceCount", &Spawner::poolInstanceCount)
        .Field("spawnByTime", &Spawner::spawnByTime)
        .Field("spawnByTimeCounter", &Spawner::spawnByTimeCounter)
        .Field("spawnPoint", &Spawner::spawnPoint)
        .Operation("Spawn", engine::Overload<>(&Spawner::Spawn))
        .Operation("Spawn", engine::Overload<bool>(&Spawner::Spawn));
}

void Spawner::OnWake() {
    if (usePool) {
        pool = ObjectPool::Create(prefabObject, GetNode(), poolInstanceCount, this);
        return;
    }
    prefabObject->spawner = this;
    // Read before the template is switched off, so the first copy takes over its state: a template
    // that was on gives an active copy, one that was off an inactive copy.
    const bool wasActive = prefabObject->GetNode().IsSwitchedOn();
    prefabObject->GetNode().SetActive(false);
    Spawn(wasActive);
}

void Spawner::OnFrame() {
    if (spawnByTime <= 0) return;
    spawnByTimeCounter += engine::Clock::Delta();
    if (spawnByTimeCounter <= spawnByTime) return;
    Spawn();
    // The remainder is carried over to keep the average rate. With an interval of 2, a counter of
    // 2.03 goes on from 0.03. At most one copy is made per frame, so a long frame is caught up
    // over the next ones.
    spawnByTimeCounter -= spawnByTime;
}

void Spawner::Spawn(bool setActive) {
    if (pool) return void(pool->SpawnObject(spawnPoint));
    const engine::Ref<Spawnable> copy = engine::Clone(prefabObject);
    if (spawnPoint) copy->GetNode().SetPosition(spawnPoint->Position());
    copy->GetNode().SetParent(GetNode());
    // Lets the holder of a copy ask for its replacement, as OceanTurtle does.
    copy->spawner = this;
    copy->GetNode().SetActive(setActive);
    copy->OnSpawn();
}

}  // namespace Ruvek
