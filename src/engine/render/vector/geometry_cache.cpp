#include "engine/render/vector/geometry_cache.h"

#include "engine/render/vector/artwork_mesher.h"

namespace engine {
namespace {

constexpr float kClassesPerDoubling = 2;

// Limits on the window's diagonal in pixels, so that a picture shrinking to nothing stops making new classes.
constexpr float kSmallestSize = 8;
constexpr float kLargestSize = 131072;

}  // namespace

const Geometry& GeometryCache::For(const Artwork& artwork, const Rect& window, float pixelsPerUnit) {
    const float diagonal = std::max(Length(window.Size()), kTinyLength);
    pixelsPerUnit = Clamp(pixelsPerUnit, kSmallestSize / diagonal, kLargestSize / diagonal);
    const int sizeClass = RoundToInt(std::log2(pixelsPerUnit) * kClassesPerDoubling);
    const auto [entry, isNew] = bySizeClass.try_emplace(sizeClass);
    if (isNew) entry->second = Tessellate(artwork, std::exp2(-sizeClass / kClassesPerDoubling), window);
    return entry->second;
}

}  // namespace engine
