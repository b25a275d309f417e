#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ruvek {

/// How the log and the diagnostic panels spell a flag.
constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

namespace Alphabets {

inline constexpr std::string_view ENGLISH = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view FRENCH = "aàâæäbcçdeéèêëfghiîïjklmnoôœöpqrstuùûüvwxyÿz";
inline constexpr std::string_view GERMAN = "aäbcdefghijklmnoöpqrsßtuüvwxyz";
inline constexpr std::string_view CZECH = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
inline constexpr std::string_view RUSSIAN = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

}  // namespace Alphabets

namespace DataUtils {

using Bytes = std::vector<std::uint8_t>;

Bytes GetBytes(std::string_view value);
std::string GetString(std::span<const std::uint8_t> value);
Bytes Combine(std::initializer_list<std::span<const std::uint8_t>> arrays);

}  // namespace DataUtils

/// For names in code, so letters are those of ASCII.
namespace IN2dStringUtils {

std::string UppercaseWords(std::string value);
/// "levelName" gives "Level Name".
std::string CamelCaseToReadable(std::string_view input);
/// Keeps letters, digits, underscores and full stops.
std::string RemoveSpecialCharacters(std::string text);
/// Drops the leading digits, then keeps letters, digits and underscores.
std::string GetCodeFriendlyName(std::string text);

}  // namespace IN2dStringUtils
}  // namespace Ruvek
