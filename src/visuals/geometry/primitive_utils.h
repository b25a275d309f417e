#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Mesh;
}

namespace Ruvek::PrimitiveUtils {

/// Four black vertices that reach `size` to each side of the origin.
engine::Ref<engine::Mesh> Quad(float size = 1);
engine::Ref<engine::Mesh> Quad(engine::Vec2 size);

/// A grid that is `size` across in all, centred on `anchorOffset`, row by row from the bottom.
engine::Ref<engine::Mesh> Quad(engine::Vec2 size, int hSegments, int vSegments, engine::Vec3 anchorOffset = {},
                               engine::Color32 color = {});

/// These scale each entry, then add `offset`, in place.
engine::List<engine::Vec2>& TranslateUV(engine::List<engine::Vec2>& uv, engine::Vec2 offset, engine::Vec2 scale);
engine::List<engine::Vec3>& TranslateVertices(engine::List<engine::Vec3>& vertices, engine::Vec3 offset,
                                              engine::Vec3 scale);

}  // namespace Ruvek::PrimitiveUtils
