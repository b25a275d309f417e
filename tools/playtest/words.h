#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The words of one line of a script, read from left to right. Reading what is not there throws.
class Words {
public:
    /// Quotes keep a name with spaces together; a `#` that starts a word ends the line.
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    /// Skips the phrase, one or more words, if it comes next.
    bool Take(std::string_view phrase);
    void Expect(std::string_view phrase);
    void ExpectEnd() const;

    std::string Word();
    float Number();
    std::optional<float> TakeNumber();
    /// The number after `phrase` if that comes next, else `fallback`.
    float Option(std::string_view phrase, float fallback);

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    [[noreturn]] void Fail(std::string_view wanted) const;

    std::vector<Token> words;
    std::size_t next = 0;
};

}  // namespace playtest
