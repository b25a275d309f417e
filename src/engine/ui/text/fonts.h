#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

enum class FontWeight : std::uint8_t { Regular, Bold };

/// One letter form of one typeface.
struct Glyph {
    std::uint16_t index = 0;
    FontWeight weight = FontWeight::Regular;
    bool fromFallback = false;
    /// How far the pen moves on, in ems.
    float advance = 0;
};

/// A glyph as coverage values, top row first. `left` and `top` lead from the pen to its upper left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;
    int top = 0;
    std::span<const std::uint8_t> coverage;
};

/// The typefaces of the interface: Quicksand, and Droid Sans Fallback for the characters that it lacks.
class Fonts {
public:
    /// The height of a line and the place of its baseline below its top, in ems. Capitals sit in the line's middle.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kBaseline = 0.975f;

    /// Opens the fonts on first use, and throws when one is not installed.
    static Fonts& Get();

    Fonts();
    ~Fonts();

    /// A character that no typeface has gives the glyph with index 0, a box.
    Glyph Find(char32_t character, FontWeight weight);

    /// What to add to the advance of `left` when `right` follows it, in ems.
    float Kerning(const Glyph& left, const Glyph& right) const;

    /// Draws a glyph `pixelSize` pixels to the em, `shift` pixels right of the pen. Valid until the next call.
    GlyphBitmap Rasterise(const Glyph& glyph, float pixelSize, float shift);

private:
    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace engine
