#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class MouseButton { Left, Right, Middle };

inline constexpr int kMouseButtonCount = 3;

/// One thing a player can push, from 0 at rest to 1: a key, a button, a trigger, or one side of a stick's axis.
struct Control {
    enum class Kind { Key, Mouse, PadButton, PadAxisPositive, PadAxisNegative };

    /// Reads "key Space", "mouse left", "pad a" or "pad -leftx". Keys go by their place on a US keyboard.
    static std::optional<Control> Parse(std::string_view text);
    static Control Of(MouseButton button) { return {Kind::Mouse, static_cast<int>(button)}; }

    /// The text that `Parse` reads.
    std::string ToString() const;
    bool IsOnPad() const { return kind != Kind::Key && kind != Kind::Mouse; }

    bool operator==(const Control&) const = default;

    Kind kind = Kind::Key;
    int code = 0;
};

}  // namespace engine
