/*
 * Shapes, wraps, shrinks and paints one text. Shape rebuilds the letters only when the text or
 * weight has changed, and Fit then wraps at smaller and smaller sizes until the text fits,
 * remembering its input to skip the work next time. The layout is measured in ems, so widths are
 * divided by the size before wrapping and results multiplied by it afterwards. Measure and Fit
 * share that one layout, so Measure has to forget the remembered input, or Paint would use lines
 * wrapped for another size.
 */
#include "engine/ui/text/text_box.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/text/characters.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
// The blank above and below the letters of a line may stick out of the rectangle, in ems.
constexpr float kLeading = Fonts::kLineHeight - 1;
constexpr float kFitTolerance = 0.01f;
// Text that moves freely is drawn a little too large, at one of a few sizes, so that zooming does not fill the atlas.
constexpr float kLooseSizesPerDoubling = 4;
constexpr float kSmallestLooseSize = 8;

float LooseSize(float pixelSize) {
    // Rounds up to a quarter power of two: 20 has the logarithm 4.32, times 4 is 17.29, which goes
    // up to 18, and 2^4.5 = 22.6 rounds to 23.
    const float steps = std::ceil(std::log2(std::max(pixelSize, kSmallestLooseSize)) * kLooseSizesPerDoubling);
    return std::min(Round(std::exp2(steps / kLooseSizesPerDoubling)), GlyphAtlas::kLargestSize);
}

}  // namespace

RUVEK_REGISTER(TextBox);

void TextBox::Describe(Type<TextBox>& type) {
    type.Base<Visual>()
        .Field("text", &TextBox::text)
        .Field("size", &TextBox::size)
        .Field("minSize", &TextBox::minSize)
        .Field("bold", &TextBox::bold)
        .Field("align", &TextBox::align)
        .Field("lineSpacing", &TextBox::lineSpacing)
        .Field("wrap", &TextBox::wrap)
        .Field("maxWidth", &TextBox::maxWidth);
}

float TextBox::FittedSize() {
    Fit();
    return fittedSize;
}

int TextBox::LineCount() {
    Fit();
    return static_cast<int>(layout.Lines().size());
}

bool TextBox::Overflows() {
    // Fit stops at the smallest size whether the text fits or not, so the final size is tested
    // once more. A split word alone does not count as overflowing.
    return !FitsAt(FittedSize(), Area().Size());
}

std::optional<SizeWish> TextBox::Measure(int axis) {
    Shape();
    fitInput.reset();
    if (axis == kHorizontal) {
        WrapAt(maxWidth > 0 ? maxWidth : kInfinity, size);
        return SizeWish{.preferred = layout.Width() * size};
    }
    // The height depends on the width that the node has now, so the horizontal axis has to be
    // settled before this one is measured.
    WrapAt(Area().Width(), size);
    return SizeWish{.preferred = LinesHeight() * size};
}

void TextBox::Paint(CanvasPainter& painter) {
    if (text.empty() || color.a <= 0 || FittedSize() <= 0) return;
    const float sizeOnScreen = fittedSize * painter.PixelsPerUnit();
    const bool snap = painter.IsPixelAligned() && sizeOnScreen <= GlyphAtlas::kLargestSize;
    const float pixelSize = snap ? sizeOnScreen : LooseSize(sizeOnScreen);
    // The mesh is built in pixels and drawn through the inverse of this, which also scales a loose
    // size back down to the fitted one.
    const Affine toPixels = snap ? painter.ToScreen() : Affine::Scaling(Vec2(pixelSize / fittedSize));
    const Rect room = toPixels.MapRect(Area().LocalRect());

    GlyphAtlas& atlas = GlyphAtlas::Get();
    Geometry& mesh = painter.BlankMesh();
    if (!AddGlyphs(mesh, room, pixelSize, snap)) {
        // What was painted before may still use glyphs that Clear is about to wipe, so it has to
        // be drawn first.
        painter.Flush();
        atlas.Clear();
        // The quads built so far hold texture coordinates of the old atlas. Should the second
        // attempt run out of room too, the letters added by then are drawn.
        mesh.Clear();
        AddGlyphs(mesh, room, pixelSize, snap);
    }
    painter.Draw(mesh, {.material = material.Get(), .texture = atlas.GetTexture().Get()}, toPixels.Inverse());
}

void TextBox::Shape() {
    if (text == shapedText && bold == shapedBold) return;
    shapedText = text;
    shapedBold = bold;
    layout.SetText(text, bold ? FontWeight::Bold : FontWeight::Regular);
    fitInput.reset();
}

void TextBox::WrapAt(float width, float em) {
    layout.Wrap(wrap ? width / em : kInfinity);
}

void TextBox::Fit() {
    Shape();
    const FitInput input{Area().Size(), size, minSize, lineSpacing, wrap};
    // Stores the new input and compares the old one in a single step. Text and weight are not part
    // of it, because Shape resets it when they change, and an empty one equals nothing.
    if (std::exchange(fitInput, input) == input) return;
    // The floor of 1 gives the loop an end even when minSize is 0 or negative. A size that is
    // already below the floor is used as it is.
    const float smallest = std::max(minSize, 1.f);
    fittedSize = size;
    // The test wraps at each size it tries, so the layout is left wrapped for the size chosen.
    // From 32 the next sizes are 30.72 and 29.49.
    while (!(FitsAt(fittedSize, input.room) && !layout.SplitsWord()) && fittedSize > smallest)
        fittedSize = std::max(fittedSize * kShrinkStep, smallest);
}

bool TextBox::FitsAt(float em, Vec2 room) {
    WrapAt(room.x, em);
    // A single line is 1.25 ems high but needs only 1 em here, so a size of 32 fits a height of
    // 32.
    const Vec2 needed(layout.Width(), LinesHeight() - kLeading);
    return glm::all(glm::lessThanEqual((needed - kFitTolerance) * em, room));
}

float TextBox::LinesHeight() const {
    const float count = layout.Lines().size();
    // Spacing counts only between lines: three lines at 1.2 take 1.25 * (1 + 2 * 1.2) = 4.25 ems.
    return count == 0 ? 0 : Fonts::kLineHeight * (1 + (count - 1) * lineSpacing);
}

bool TextBox::AddGlyphs(Geometry& mesh, const Rect& room, float pixelSize, bool snap) const {
    const Vec2 share = SpareShareBefore(align);
    // The y axis points up, so the block hangs from the top edge. Spare room is negative when the
    // text is too tall, and the block then sticks out by the same shares.
    const float top = room.Max().y - (room.height - LinesHeight() * pixelSize) * share.y;
    float baseline = top - Fonts::kBaseline * pixelSize;
    for (const TextLayout::Line& line : layout.Lines()) {
        float pen = room.x + (room.width - line.width * pixelSize) * share.x;
        for (const TextLayout::Letter& letter : line.letters) {
            // A snapped letter starts on a whole pixel and leaves the rest to the atlas: a pen at
            // 10.6 gives an origin of 10 and a shift of 0.6. Otherwise the quad itself keeps the
            // fraction and the shift is 0.
            const Vec2 origin = snap ? Vec2(std::floor(pen), Round(baseline)) : Vec2(pen, baseline);
            const float shift = pen - origin.x;
            pen += letter.advance * pixelSize;
            // The pen has moved on already, so a space keeps its room without taking any in the
            // atlas.
            if (IsBreakingSpace(letter.character)) continue;
            const GlyphAtlas::Entry* entry = GlyphAtlas::Get().Find(letter.glyph, pixelSize, shift);
            if (!entry) return false;
            mesh.AddQuad(Affine::Moving(origin).MapRect(entry->quad), ToColor32(color), entry->textureRect);
        }
        baseline -= Fonts::kLineHeight * lineSpacing * pixelSize;
    }
    return true;
}

}  // namespace engine
