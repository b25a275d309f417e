/*
 * Wraps FreeType: Find maps a character to a glyph and its advance, Kerning adjusts a pair, and
 * Rasterise draws a glyph as coverage values. Advances and kerning are read unscaled and divided
 * by the units per em, so a layout built on them holds at any size. The three faces are shared,
 * and Rasterise changes the face's size and its glyph slot, so its result has to be used up before
 * another glyph is drawn.
 */
#include "engine/ui/text/fonts.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/static.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
constexpr const char* kRegularFile = "quicksand/Quicksand-Medium.ttf";
constexpr const char* kBoldFile = "quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "droid/DroidSansFallbackFull.ttf";

// The fallback has one weight only, so its bold is drawn thicker by this share of the em.
constexpr float kFallbackBoldness = 0.025f;

Static<Fonts> fonts;

FT_F26Dot6 ToFixed(float pixels) {
    // FreeType's 26.6 format counts 64ths of a pixel: 12.25 becomes 784.
    return std::lround(pixels * 64);
}

}  // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType could not start");
    }
    // This also closes the faces opened from the library, so they need no release of their own.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Face Open(const char* file) const {
        const std::string path = std::string(kFontFolder) + file;
        FT_Face face = nullptr;
        if (FT_New_Face(handle, path.c_str(), 0, &face) != 0)
            throw std::runtime_error(fmt::format("The font {} is missing; scripts/setup installs it", path));
        return face;
    }

    FT_Face FaceOf(const Glyph& glyph) const {
        if (glyph.fromFallback) return fallback;
        return glyph.weight == FontWeight::Bold ? bold : regular;
    }

    FT_Library handle = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    FT_Face fallback = nullptr;
};

Fonts& Fonts::Get() {
    return *fonts;
}

Fonts::Fonts() : library(std::make_unique<Library>()) {
    library->regular = library->Open(kRegularFile);
    library->bold = library->Open(kBoldFile);
    library->fallback = library->Open(kFallbackFile);
}

// Library is complete only in this file, and the unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, FontWeight weight) {
    Glyph glyph{.weight = weight};
    glyph.index = FT_Get_Char_Index(library->FaceOf(glyph), character);
    if (glyph.index == 0) {
        glyph.index = FT_Get_Char_Index(library->fallback, character);
        // The fallback is chosen only if it has the character. Otherwise index 0 stays with the
        // face of the asked weight, whose box is then measured and drawn.
        glyph.fromFallback = glyph.index != 0;
    }
    const FT_Face face = library->FaceOf(glyph);
    FT_Fixed advance = 0;
    // Without scaling the advance comes in font units: 600 at 1000 units to the em gives 0.6.
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    return glyph;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const {
    const FT_Face face = library->FaceOf(left);
    // A glyph index has a meaning only within its own face, so a pair from two faces cannot be
    // looked up.
    if (face != library->FaceOf(right)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterise(const Glyph& glyph, float pixelSize, float shift) {
    const FT_Face face = library->FaceOf(glyph);
    // A width of 0 follows the height, and resolutions of 0 make the height count in pixels
    // instead of points.
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL,
                            .width = 0,
                            .height = ToFixed(pixelSize),
                            .horiResolution = 0,
                            .vertResolution = 0};
    // Light hinting fits only heights to the pixels, so the advances stay those that the layout measured.
    if (FT_Request_Size(face, &size) != 0) return {};
    // Bitmaps embedded in the font are refused, because the steps below work on the outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlot slot = face->glyph;
    if (glyph.fromFallback && glyph.weight == FontWeight::Bold)
        FT_Outline_Embolden(&slot->outline, ToFixed(pixelSize * kFallbackBoldness));
    // The outline moves before it is rendered, so a part of a pixel shows in the coverage of its
    // edges.
    FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // The coverage points into the face's slot and is not copied. Rows lie pitch bytes apart,
    // which need not equal the width.
    return {.width = static_cast<int>(bitmap.width),
            .height = static_cast<int>(bitmap.rows),
            .pitch = bitmap.pitch,
            .left = slot->bitmap_left,
            .top = slot->bitmap_top,
            .coverage = {bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}};
}

}  // namespace engine
