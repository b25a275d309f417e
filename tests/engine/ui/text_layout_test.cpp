/*
 * Checks where text breaks into lines and which glyphs the fonts supply. The wrapping cases
 * measure a ruler string and wrap the text to that width, so they hold no pixel sizes.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/characters.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;
using Lines = std::vector<std::u32string>;

// Wraps `text` at the width that `ruler` has.
Lines Wrapped(std::string_view text, std::string_view ruler) {
    TextLayout layout;
    layout.SetText(ruler, FontWeight::Regular);
    // Without a limit the ruler stays on one line, so Width() is its full length.
    layout.Wrap(kInfinity);
    const float width = layout.Width();
    layout.SetText(text, FontWeight::Regular);
    layout.Wrap(width);
    Lines lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        lines.emplace_back();
        for (const TextLayout::Letter& letter : line.letters) lines.back() += letter.character;
    }
    return lines;
}

TEST_F(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
    // A hyphen stays on the upper line, and \r\n counts as one break. An empty ruler gives width
    // 0, yet each line still takes one letter. In "ほねだ。はい" three letters fit, but 。 may not begin
    // a line, so だ moves down with it.
    const struct {
        const char* text;
        const char* ruler;
        Lines lines;
    } cases[] = {
        {"good dog  good dog", "good dog", {U"good dog", U"good dog"}},
        {"one\r\n\ntwo", "a long line", {U"one", U"", U"two"}},
        {"ice-cream", "ice-crea", {U"ice-", U"cream"}},
        {"pes v\u00A0lese", "pes v les", {U"pes", U"v\u00A0lese"}},
        {"mmmmm", "mm", {U"mm", U"mm", U"m"}},
        {"ab", "", {U"a", U"b"}},
        {"いぬのゆめです", "あああ", {U"いぬの", U"ゆめで", U"す"}},
        {"ほねだ。はい", "あああ", {U"ほね", U"だ。は", U"い"}},
        {"その「ほね」", "あああ", {U"その", U"「ほ", U"ね」"}},
        {"", "a", {}},
    };
    for (const auto& [text, ruler, lines] : cases) EXPECT_EQ(Wrapped(text, ruler), lines) << text;
}

TEST_F(TextLayoutTest, MalformedBytesCostOnlyThemselves) {
    // E3 81 is the start of a three-byte letter, so both bytes become one U+FFFD and the z after
    // them survives.
    EXPECT_EQ(Wrapped("a\x80z\xE3\x81z\xC5", "a very long line"), Lines{U"a\uFFFDz\uFFFDz\uFFFD"});
}

TEST_F(TextLayoutTest, TheFontsCoverTheGamesLanguages) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (const char32_t letter : std::u32string_view(U"ěščřžýáíéúůďťňŘŠŽČäöüßñç¿„“…")) {
            const Glyph glyph = Fonts::Get().Find(letter, weight);
            // Index 0 means no glyph. These letters must also come from the main font, while the
            // Japanese ones below may use a fallback.
            EXPECT_TRUE(glyph.index != 0 && !glyph.fromFallback) << static_cast<int>(letter);
        }
        for (const char32_t letter : std::u32string_view(U"骨ほホ。！"))
            EXPECT_NE(Fonts::Get().Find(letter, weight).index, 0);
    }
}

}  // namespace
}  // namespace engine
