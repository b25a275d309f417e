/*
 * Caches drawn glyphs in one square texture. Find rounds size and shift to steps and looks them
 * up; on a miss it rasterises the glyph, reserves room and copies it in. Room is taken from left
 * to right on shelves stacked along y. Single glyphs are not removed, so after a null the caller
 * has to Clear, which voids all entries and texture coordinates given out before.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
// A clear pixel around each glyph lets its edge blend when it is stretched.
constexpr int kBorder = 1;
// Copy writes only the alpha, so the colour must be white already, also where an edge blends into
// the clear border.
constexpr Color32 kClear{255, 255, 255, 0};
constexpr int kShiftSteps = 4;
// In larger text nobody sees where within a pixel a letter stands.
constexpr float kLargestShiftedSize = 48;

Static<GlyphAtlas> atlas;

std::uint64_t KeyOf(const Glyph& glyph, std::uint64_t sizeSteps, std::uint64_t shiftSteps) {
    const std::uint64_t face = static_cast<std::uint64_t>(glyph.weight) * 2 + glyph.fromFallback;
    // The index fills the low 16 bits, the face (0 to 3) starts at bit 16, the shift at 24 and the
    // size at 32, so no two parts overlap.
    return sizeSteps << 32 | shiftSteps << 24 | face << 16 | glyph.index;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    if (!atlas->texture) atlas->Clear();
    return *atlas;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Glyph& glyph, float pixelSize, float shift) {
    const int sizeSteps = std::max(RoundToInt(pixelSize / kSizeStep), 1);
    // A shift of 0.6 becomes step 2 and is drawn at 0.5.
    const int shiftSteps = pixelSize > kLargestShiftedSize ? 0 : FloorToInt(shift * kShiftSteps);
    const std::uint64_t key = KeyOf(glyph, sizeSteps, shiftSteps);
    if (const auto found = entries.find(key); found != entries.end()) return &found->second;

    const GlyphBitmap bitmap =
        Fonts::Get().Rasterise(glyph, sizeSteps * kSizeStep, static_cast<float>(shiftSteps) / kShiftSteps);
    glm::ivec2 corner;
    if (!Reserve(glm::ivec2(bitmap.width, bitmap.height) + 2 * kBorder, corner)) return nullptr;
    return &(entries[key] = Copy(bitmap, corner + kBorder));
}

void GlyphAtlas::Clear() {
    // The side goes from 0 to 512, 1024 and 2048; after that, clearing only empties the atlas.
    side = Clamp(side * 2, kFirstSide, kLargestSide);
    if (!texture) texture = Texture::Create({}, "Glyphs");
    texture->Edit() = Image(side, side, kClear);
    entries.clear();
    cursor = {0, 0};
    shelfHeight = 0;
}

bool GlyphAtlas::Reserve(glm::ivec2 size, glm::ivec2& corner) {
    // A full shelf is closed: the next one starts at x 0, past the old one's height, and has no
    // height yet.
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    // The width is tested again because a glyph wider than the whole texture does not fit on a new
    // shelf either.
    if (cursor.x + size.x > side || cursor.y + size.y > side) return false;
    corner = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return true;
}

GlyphAtlas::Entry GlyphAtlas::Copy(const GlyphBitmap& bitmap, glm::ivec2 corner) {
    Image& image = texture->Edit();
    // The rows are flipped: row 0, the top one, goes to the highest y.
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x)
            image.At(corner.x + x, corner.y + bitmap.height - 1 - row).a = bitmap.coverage[row * bitmap.pitch + x];
    }
    const Vec2 size(bitmap.width, bitmap.height);
    // The top is counted up from the baseline, so 10 rows with a top of 8 reach from -2 to 8.
    const Vec2 fromPen(bitmap.left, bitmap.top - bitmap.height);
    const Rect pixels = Rect::FromCorners(corner, Vec2(corner) + size).Grown(kBorder);
    return {Rect::FromCorners(fromPen, fromPen + size).Grown(kBorder),
            Rect::FromCorners(pixels.Min() / Vec2(side), pixels.Max() / Vec2(side))};
}

}  // namespace engine
