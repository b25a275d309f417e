#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace Ruvek {

class Spawnable;
class Spawner;

/// Copies of a template that are switched on and off in place of being made and destroyed. It grows when all are in
/// use.
class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    /// Switches the template off and makes the copies. The pool is shared so that they can tell when it is gone.
    static std::shared_ptr<ObjectPool> Create(engine::Ref<Spawnable> prefabObject, engine::Ref<engine::Node> parent,
                                              int objectCount, engine::Ref<Spawner> spawner);

    /// One more copy, in the template's place.
    engine::Ref<Spawnable> AddObject(bool spawn, engine::Ref<Spawner> owner);
    /// Without a spawn point, the copy appears where it was parked.
    engine::Ref<Spawnable> SpawnObject(const engine::Ref<engine::Node>& spawnPoint);
    /// Takes a copy back and parks it in the template's place.
    void DestroyObject(Spawnable& copy);
    /// Destroys a copy for good, if it is one of this pool's.
    void RemoveObject(Spawnable& copy);

    engine::List<engine::Ref<Spawnable>> objects;

private:
    engine::Ref<Spawnable> prefabObject;
    engine::Ref<engine::Node> parent;
    engine::Ref<Spawner> spawner;
};

}  // namespace Ruvek
