/*
 * Ends the life of spawned things, by returning them to their pool or destroying them.
 * SpawnableDestroyTrigger filters what enters its zone and calls Spawnable::Destroy, which makes
 * that choice.
 */
#include "scripting/spawning/spawnable.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "scripting/spawning/object_pool.h"

namespace Ruvek {

RUVEK_REGISTER(Spawnable);
RUVEK_REGISTER(SpawnableDestroyTrigger);

void Spawnable::Describe(engine::Type<Spawnable>& type) {
    type.Field("onSpawn", &Spawnable::onSpawn)
        .Field("onDestroy", &Spawnable::onDestroy)
        .Operation("OnSpawn", &Spawnable::OnSpawn)
        .Operation("Destroy", &Spawnable::Destroy);
}

void SpawnableDestroyTrigger::Describe(engine::Type<SpawnableDestroyTrigger>& type) {
    type.Field("approveLayers", &SpawnableDestroyTrigger::approveLayers)
        .Field("approveTags", &SpawnableDestroyTrigger::approveTags);
}

void Spawnable::Destroy() {
    // The lock fails both for a copy that never had a pool and for one whose pool is gone. Only
    // then is the node really destroyed.
    if (const auto pool = objectPool.lock()) return pool->DestroyObject(*this);
    engine::Destroy(GetNode());
}

void SpawnableDestroyTrigger::OnOverlapBegin(engine::Collider& other) {
    // Layer and tag are those of the collider's own node, while the Spawnable is looked up on its
    // body, so a child collider is judged by its own settings.
    const engine::Node& node = other.GetNode();
    if (!IsEnabled() || !approveLayers.Contains(node.Layer())) return;
    if (!approveTags.empty() && !approveTags.Contains(node.tag)) return;
    if (const auto spawnable = other.GetOnBody<Spawnable>()) spawnable->Destroy();
}

}  // namespace Ruvek
