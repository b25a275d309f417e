#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/fonts.h"

namespace engine {

/// A text as glyphs in lines. All lengths are in ems, so one layout serves every size and every screen.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
        /// The glyph's advance with the kerning towards the next letter.
        float advance = 0;
    };

    struct Line {
        /// Without the spaces at its end.
        std::span<const Letter> letters;
        float width = 0;
    };

    /// Takes a UTF-8 text. It has no lines until the next `Wrap`.
    void SetText(std::string_view text, FontWeight weight);

    /// Breaks the text at its line feeds and wherever a line would grow wider than `width`.
    void Wrap(float width);

    std::span<const Line> Lines() const { return lines; }
    float Width() const;

    /// Whether the last `Wrap` had to cut through a word that was wider than a line.
    bool SplitsWord() const { return splitsWord; }

private:
    using Letters = std::span<const Letter>;

    void WrapParagraph(Letters rest, float width);
    std::size_t CountFitting(Letters rest, float width);
    void AddLine(Letters line);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    bool splitsWord = false;
};

}  // namespace engine
