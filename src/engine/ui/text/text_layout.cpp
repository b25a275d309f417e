/*
 * Turns a text into letters with advances in ems, then cuts them into lines. SetText looks up the
 * glyphs once, and Wrap can follow any number of times with other widths. The lines are views into
 * the letters, so SetText drops them, and Wrap has to run before there are lines to read again.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/characters.h"

namespace engine {
namespace {

// A text given exactly the width it asked for must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.001f;

}  // namespace

void TextLayout::SetText(std::string_view text, FontWeight weight) {
    letters.clear();
    lines.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character == U'\r') continue;
        // Tabs, newlines and other control characters borrow the glyph of a space but keep their
        // own code, by which Wrap finds the newlines and the break rules tell a no-break space
        // from a plain one.
        const bool drawnAsSpace = character < U' ' || character == U'\u00A0';
        const Glyph glyph = Fonts::Get().Find(drawnAsSpace ? U' ' : character, weight);
        // The letter before takes up the kerning, so adding up advances is enough to place letters
        // and measure lines.
        if (!letters.empty()) letters.back().advance += Fonts::Get().Kerning(letters.back().glyph, glyph);
        letters.push_back({character, glyph, glyph.advance});
    }
}

void TextLayout::Wrap(float width) {
    lines.clear();
    splitsWord = false;
    for (auto first = letters.begin(); first != letters.end();) {
        const auto last = std::ranges::find(first, letters.end(), U'\n', &Letter::character);
        WrapParagraph({first, last}, width + kWidthTolerance);
        // The newline itself is skipped. Two in a row give an empty line between them, but one at
        // the very end adds none.
        first = last == letters.end() ? last : last + 1;
    }
}

float TextLayout::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

void TextLayout::WrapParagraph(Letters rest, float width) {
    // The body runs at least once, so an empty paragraph still gets its line.
    do {
        const std::size_t count = CountFitting(rest, width);
        AddLine(rest.first(count));
        rest = rest.subspan(count);
    } while (!rest.empty());
}

std::size_t TextLayout::CountFitting(Letters rest, float width) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0 && MayBreakBetween(rest[i - 1].character, rest[i].character)) lastBreak = i;
        pen += rest[i].advance;
        // The first letter is taken however narrow the width is, or WrapParagraph would never move
        // on. Spaces may pass the edge, as AddLine trims them from the end.
        if (pen <= width || i == 0 || IsBreakingSpace(rest[i].character)) continue;
        // If "hello world" runs out of width at its ninth letter, the last break is 6 and the line
        // takes "hello " with its space.
        if (lastBreak > 0) return lastBreak;
        splitsWord = true;
        return i;
    }
    return rest.size();
}

void TextLayout::AddLine(Letters line) {
    while (!line.empty() && IsBreakingSpace(line.back().character)) line = line.first(line.size() - 1);
    // Added up after the trimming, so spaces at the end do not push an aligned line aside.
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    lines.push_back({line, width});
}

}  // namespace engine
