/*
 * Lends out copies of a template and takes them back, using each node's own active switch as the
 * record of what is free. SpawnObject takes the first copy that is switched off, and DestroyObject
 * frees one by switching it off, so switching a copy off by other means also offers it for reuse.
 */
#include "scripting/spawning/object_pool.h"

#include "scripting/spawning/spawnable.h"

namespace Ruvek {

using engine::Ref;

std::shared_ptr<ObjectPool> ObjectPool::Create(Ref<Spawnable> prefabObject, Ref<engine::Node> parent, int objectCount,
                                               Ref<Spawner> spawner) {
    // The pool must be owned by a shared pointer before AddObject runs, as `weak_from_this` would
    // otherwise give the copies an empty link.
    const auto pool = std::make_shared<ObjectPool>();
    pool->prefabObject = prefabObject;
    pool->parent = parent;
    pool->spawner = spawner;
    prefabObject->GetNode().SetActive(false);
    for (int i = 0; i < objectCount; ++i) pool->AddObject(false, spawner);
    return pool;
}

Ref<Spawnable> ObjectPool::AddObject(bool spawn, Ref<Spawner> owner) {
    const engine::Node& original = prefabObject->GetNode();
    const Ref<Spawnable> copy =
        engine::Clone(prefabObject, {.position = original.Position(), .rotation = original.Rotation()});
    copy->GetNode().SetParent(parent);
    copy->spawner = owner;
    copy->objectPool = weak_from_this();
    objects.push_back(copy);
    if (spawn) {
        copy->GetNode().SetActive(true);
        copy->OnSpawn();
    }
    return copy;
}

Ref<Spawnable> ObjectPool::SpawnObject(const Ref<engine::Node>& spawnPoint) {
    // Empty references, left by copies destroyed elsewhere, are skipped.
    const auto idle =
        std::ranges::find_if(objects, [](const auto& copy) { return copy && !copy->GetNode().IsSwitchedOn(); });
    // With ten copies all in use, the next request makes an eleventh, which then stays in the
    // pool.
    const Ref<Spawnable> copy = idle != objects.end() ? *idle : AddObject(false, spawner);
    copy->GetNode().SetActive(true);
    if (spawnPoint) copy->GetNode().SetPosition(spawnPoint->Position());
    // Raised last, so listeners find the copy active and in place.
    copy->OnSpawn();
    return copy;
}

void ObjectPool::DestroyObject(Spawnable& copy) {
    copy.GetNode().SetActive(false);
    copy.GetNode().SetPosition(prefabObject->GetNode().Position());
    // The copy is already free here, so a listener that spawns may be given this very one.
    copy.onDestroy();
}

void ObjectPool::RemoveObject(Spawnable& copy) {
    if (objects.Remove(copy)) engine::Destroy(copy.GetNode());
}

}  // namespace Ruvek
