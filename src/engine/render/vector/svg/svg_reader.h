#pragma once

#include <string_view>

#include "engine/render/vector/artwork.h"

namespace engine {

inline constexpr float kSvgUnitsPerWorldUnit = 100;

/// The shapes of an SVG file, in world units with y up. Throws a `ContentError` naming `file` and the line for
/// anything malformed or not supported.
Artwork ReadSvg(std::string_view xml, std::string_view file);

}  // namespace engine
