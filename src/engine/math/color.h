#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/scalar.h"

namespace engine {

/// Channels from 0 to 1, not multiplied by alpha. Arithmetic takes in all four, and does not clamp.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator-=(Color c) { return *this = *this - c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    constexpr Color& operator*=(float k) { return *this = *this * k; }
    friend constexpr Color operator*(float k, Color c) { return c * k; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A colour as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

constexpr Color ToColor(Color32 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

/// Clamps and rounds each channel.
constexpr Color32 ToColor32(Color c) {
    constexpr auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// A blend that goes on past its ends when `t` leaves 0..1.
constexpr Color Mix(Color from, Color to, float t) {
    return from + (to - from) * t;
}

/// A blend that stops at its ends.
constexpr Color Lerp(Color from, Color to, float t) {
    return t >= 1 ? to : Mix(from, to, Clamp01(t));
}

/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
