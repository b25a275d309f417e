/*
 * Registers a CorePlatform extended by an edge collider, a size and an offset, and gives it no
 * behavior of its own.
 */
#include "platforms/one_way_platform.h"

#include "engine/content/type.h"
#include "engine/physics/edge_collider.h"

namespace Ruvek {

RUVEK_REGISTER(OneWayPlatform);

void OneWayPlatform::Describe(engine::Type<OneWayPlatform>& type) {
    type.Base<CorePlatform>()
        .Field("edgeCollider", &OneWayPlatform::edgeCollider)
        .Field("size", &OneWayPlatform::size)
        .Field("offset", &OneWayPlatform::offset);
}

}  // namespace Ruvek
