#pragma once

#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Where a texture lies on a plane.
struct UVTransform {
    static void Describe(engine::Type<UVTransform>& type);

    engine::Affine Matrix() const { return engine::Affine::Compose(position, rotation, scale); }

    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
};

}  // namespace Ruvek
