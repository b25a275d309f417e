#pragma once

#include <string_view>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/render/vector/path.h"

/// The small languages of SVG's attribute values. Each function throws an `SvgFault` for a malformed one.
namespace engine::SvgValues {

/// A number, in pixels if it has a unit.
float ReadLength(std::string_view text);

/// A number, or a percentage of `whole`.
float ReadShare(std::string_view text, float whole = 1);
Color ReadColor(std::string_view text);
Affine ReadTransform(std::string_view text);
List<Vec2> ReadPoints(std::string_view text);
Path ReadPath(std::string_view text);

}  // namespace engine::SvgValues
