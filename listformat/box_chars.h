// Code page 437 line-drawing characters used in the lists (written to the files as these bytes).
#pragma once

#include <string>

namespace kalmo::box {

inline constexpr char kHorizontal = '\xC4';        // ─
inline constexpr char kVertical = '\xB3';          // │
inline constexpr char kCross = '\xC5';             // ┼
inline constexpr char kTeeDown = '\xC2';           // ┬
inline constexpr char kTeeUp = '\xC1';             // ┴
inline constexpr char kDoubleHorizontal = '\xCD';  // ═
inline constexpr char kDoubleVertical = '\xBA';    // ║

// n copies of a character.
inline std::string Run(size_t n, char c) { return std::string(n, c); }

}  // namespace kalmo::box
