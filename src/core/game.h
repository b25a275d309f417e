#pragma once

namespace Ruvek {

inline constexpr const char* kGameTitle = "Ruvekland";
/// Loaded at start-up and never unloaded; levels are added to it.
inline constexpr const char* kFirstScene = "start";

}  // namespace Ruvek
