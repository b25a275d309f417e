/*
 * Exposes a texture placement's position, rotation and scale as named fields to the engine's type
 * description.
 */
#include "visuals/surfaces/uv_transform.h"

#include "engine/content/type.h"

namespace Ruvek {

void UVTransform::Describe(engine::Type<UVTransform>& type) {
    type.Field("position", &UVTransform::position)
        .Field("rotation", &UVTransform::rotation)
        .Field("scale", &UVTransform::scale);
}

}  // namespace Ruvek
