/*
 * Splits a line into words and hands them out through a cursor that only moves forward. Take and
 * TakeNumber leave the cursor in place when nothing fits, so a caller can try one form after
 * another. The demanding calls throw through Fail, which names what stood there instead.
 */
#include "words.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace playtest {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Skipping blanks before the end is tested keeps trailing spaces from adding an empty word. As
    // `#` is looked for only here, "a#b" stays one word.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        Token& token = words.emplace_back();
        // Remembered because reading strips the quotes: a quoted "12" or "screen" can then still
        // be a name, as Take and TakeNumber refuse it.
        token.quoted = stream.peek() == '"';
        stream >> std::quoted(token.text);
    }
}

bool Words::Take(std::string_view phrase) {
    // Moves a copy of the cursor, so a half match costs nothing: "at least" tried on "at rest"
    // fails on the second word and leaves "at" unread.
    std::size_t at = next;
    while (!phrase.empty()) {
        const std::string_view word = phrase.substr(0, phrase.find(' '));
        if (at == words.size() || words[at].quoted || words[at].text != word) return false;
        ++at;
        // The last word has no space after it, so the step is cut to what is left.
        phrase.remove_prefix(std::min(phrase.size(), word.size() + 1));
    }
    next = at;
    return true;
}

void Words::Expect(std::string_view phrase) {
    if (!Take(phrase)) Fail(fmt::format("'{}'", phrase));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) Fail("the end of the line");
}

std::string Words::Word() {
    if (AtEnd()) Fail("a word");
    return words[next++].text;
}

std::optional<float> Words::TakeNumber() {
    if (AtEnd() || words[next].quoted) return {};
    const std::string& text = words[next].text;
    float number = 0;
    // The number must fill the whole word: "12px" stops after two characters and is no number.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ptr != text.data() + text.size()) return {};
    ++next;
    return number;
}

float Words::Number() {
    if (const auto number = TakeNumber()) return *number;
    Fail("a number");
}

float Words::Option(std::string_view phrase, float fallback) {
    // Once the phrase is there, a number must follow; the fallback does not cover a missing one.
    return Take(phrase) ? Number() : fallback;
}

void Words::Fail(std::string_view wanted) const {
    throw std::runtime_error(
        fmt::format("expected {}, found {}", wanted, AtEnd() ? "nothing" : "'" + words[next].text + "'"));
}

}  // namespace playtest
