// Frame styles of windows and the code page 437 characters that draw them. Single-line frames
// are ┌ ┐ └ ┘ ─ │, double-line frames ╔ ╗ ╚ ╝ ═ ║; a blank frame uses character 255 (a
// blank that still counts as a frame); a window without frame has no border rows at all.
#pragma once

#include <cstdint>

namespace kalmo::toolkit {

enum class FrameStyle : uint8_t { None, Single, Double, Blank };

struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

inline constexpr FrameChars kSingleFrame{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
inline constexpr FrameChars kDoubleFrame{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
inline constexpr FrameChars kBlankFrame{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Pieces that callers put into single frames themselves: ┤ ├ around frame texts, ┬ ┴ marks.
inline constexpr uint8_t kFrameLeftTee = 0xB4;    // ┤
inline constexpr uint8_t kFrameRightTee = 0xC3;   // ├
inline constexpr uint8_t kFrameDownTee = 0xC2;    // ┬
inline constexpr uint8_t kFrameUpTee = 0xC1;      // ┴

// The characters of a framed style (None gives the blank frame; it is never drawn).
constexpr const FrameChars& FrameCharsOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::Single: return kSingleFrame;
    case FrameStyle::Double: return kDoubleFrame;
    case FrameStyle::Blank:
    case FrameStyle::None: break;
  }
  return kBlankFrame;
}

// Width of the border on each side: 1 for every style except None.
constexpr int FrameThickness(FrameStyle style) { return style == FrameStyle::None ? 0 : 1; }

}  // namespace kalmo::toolkit
