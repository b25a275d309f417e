#pragma once

#include "engine/math/vector.h"

namespace Ruvek {

/// Something that can be put at a point at once.
class ITeleportable {
public:
    virtual void Teleport(engine::Vec2 position) = 0;

protected:
    ~ITeleportable() = default;
};

}  // namespace Ruvek
