/*
 * Consumes attribute text from the front of `rest`, and `Skip` is the one place that shortens it.
 * `Skip` also drops the separators that follow, so between calls `rest` is either empty or begins
 * with something to read, and `AtNumber` need not look past blanks.
 */
#include "engine/render/vector/svg/svg_scanner.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr std::size_t kQuotedLength = 16;

}  // namespace

SvgScanner::SvgScanner(std::string_view text) : rest(text) {
    Skip(0);
}

bool SvgScanner::AtNumber() const {
    return rest.find_first_of("0123456789+-.") == 0;
}

bool SvgScanner::Accept(std::string_view text) {
    if (!rest.starts_with(text)) return false;
    Skip(text.size());
    return true;
}

void SvgScanner::Expect(std::string_view text) {
    if (!Accept(text)) Fail(fmt::format("'{}'", text));
}

void SvgScanner::ExpectEnd() const {
    if (!AtEnd()) Fail("nothing more");
}

char SvgScanner::Letter() {
    if (AtEnd() || AtNumber()) Fail("a letter");
    const char letter = rest.front();
    Skip(1);
    return letter;
}

// `from_chars` takes no leading plus, so that is stepped over. It stops where the number does:
// "1.5.5" gives 1.5 and leaves ".5" for the next call.
float SvgScanner::Number() {
    if (!AtNumber()) Fail("a number");
    double number = 0;
    const auto [end, error] = std::from_chars(rest.data() + rest.starts_with('+'), rest.data() + rest.size(), number);
    // The negated comparison also turns away NaN, which a plain `>` would let through.
    if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) Fail("a number of at most a million");
    Skip(end - rest.data());
    return static_cast<float>(number);
}

Vec2 SvgScanner::Point() {
    const float x = Number();
    return {x, Number()};
}

bool SvgScanner::Flag() {
    if (Accept("1")) return true;
    if (!Accept("0")) Fail("0 or 1");
    return false;
}

void SvgScanner::Fail(std::string_view expected) const {
    if (AtEnd()) throw SvgFault(fmt::format("expected {} at the end", expected));
    throw SvgFault(fmt::format("expected {} at '{}'", expected, rest.substr(0, kQuotedLength)));
}

// If only separators remain, the search gives `npos`, and `min` cuts that to all of `rest`.
void SvgScanner::Skip(std::size_t count) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n,", count), rest.size()));
}

}  // namespace engine
