#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/text/fonts.h"

namespace engine {

class Texture;

/// One texture with the glyphs in use, each drawn at the very size it has on the screen.
class GlyphAtlas {
public:
    /// Sizes are kept to this fraction of a pixel, and larger ones than `kLargestSize` have to be stretched.
    static constexpr float kSizeStep = 0.25f;
    static constexpr float kLargestSize = 256;

    struct Entry {
        /// In pixels from the pen on the baseline.
        Rect quad;
        Rect textureRect;
    };

    static GlyphAtlas& Get();

    /// `shift` is how far the pen stands into its pixel, from 0 to 1. Null when the atlas is full.
    const Entry* Find(const Glyph& glyph, float pixelSize, float shift);

    /// Starts afresh, with more room if it may still grow.
    void Clear();

    const Ref<Texture>& GetTexture() const { return texture; }

private:
    /// Takes room for a bitmap on the open shelf or on a new one.
    bool Reserve(glm::ivec2 size, glm::ivec2& corner);
    Entry Copy(const GlyphBitmap& bitmap, glm::ivec2 corner);

    Ref<Texture> texture;
    int side = 0;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace engine
