#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

/// Something in an SVG file that is malformed, or beyond what we draw.
struct SvgFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the numbers and words of an attribute's value. Spaces and commas between them are skipped.
/// Whatever is asked for and not there throws an `SvgFault`.
class SvgScanner {
public:
    explicit SvgScanner(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    bool AtNumber() const;

    /// Passes over `text` if it comes next.
    bool Accept(std::string_view text);
    void Expect(std::string_view text);
    void ExpectEnd() const;

    char Letter();
    float Number();
    Vec2 Point();

    /// A lone 0 or 1, which needs nothing to part it from the next number.
    bool Flag();

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    void Skip(std::size_t count);

    std::string_view rest;
};

}  // namespace engine
