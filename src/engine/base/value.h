#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// What travels through bindings, messages and animation tracks: a simple value of a kind known only at run time.
struct Value {
    /// `None` stands for everything else (records, lists), which cannot travel. Enumerations are `Int`.
    enum class Kind { None, Bool, Int, Float, Vec2, Vec3, Vec4, Color, Text, Object };

    template <class T>
    static constexpr Kind KindOf();
    template <class T>
    static Value From(const T& source);

    /// Whether a value of kind `from` can be given where `to` is wanted.
    static bool Converts(Kind from, Kind to);

    Kind kind = Kind::None;
    int integer = 0;  ///< Bool and Int.
    Vec4 numbers{0};  ///< Float, the vectors and Color.
    std::string text;
    RefBase object;
};

template <class T>
constexpr Value::Kind Value::KindOf() {
    if (std::is_same_v<T, bool>) return Kind::Bool;
    if (std::is_integral_v<T> || std::is_enum_v<T>) return Kind::Int;
    if (std::is_floating_point_v<T>) return Kind::Float;
    if (std::is_same_v<T, Vec2>) return Kind::Vec2;
    if (std::is_same_v<T, Vec3>) return Kind::Vec3;
    if (std::is_same_v<T, Vec4>) return Kind::Vec4;
    if (std::is_same_v<T, Color>) return Kind::Color;
    if (std::is_convertible_v<const T&, std::string_view>) return Kind::Text;
    if (std::is_convertible_v<const T&, RefBase>) return Kind::Object;
    return Kind::None;
}

template <class T>
Value Value::From(const T& source) {
    constexpr Kind kKind = KindOf<T>();
    Value value{kKind};
    if constexpr (kKind == Kind::Bool || kKind == Kind::Int) value.integer = static_cast<int>(source);
    if constexpr (kKind == Kind::Float) value.numbers.x = static_cast<float>(source);
    if constexpr (kKind == Kind::Vec2) value.numbers = {source, 0, 0};
    if constexpr (kKind == Kind::Vec3) value.numbers = {source, 0};
    if constexpr (kKind == Kind::Vec4) value.numbers = source;
    if constexpr (kKind == Kind::Color) value.numbers = {source.r, source.g, source.b, source.a};
    if constexpr (kKind == Kind::Text) value.text = source;
    if constexpr (kKind == Kind::Object) value.object = source;
    return value;
}

inline bool Value::Converts(Kind from, Kind to) {
    if (from == to) return from != Kind::None;
    return (from == Kind::Int && to == Kind::Float) || (from == Kind::Vec2 && to == Kind::Vec3) ||
           (from == Kind::Vec3 && to == Kind::Vec2);
}

}  // namespace engine
