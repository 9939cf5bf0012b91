// Toolkit-wide switches that the programs set once on their console from their settings at
// start (Console::ApplySettings): whether windows "explode" onto the screen (grow from their
// centre in a few steps), the pause between those steps, and whether each step makes a short
// tick. Every window that may explode reads them when it opens; windows on a headless console
// never animate.
#pragma once

namespace kalmo::toolkit {

struct ToolkitSettings {
  bool explodingWindows = false;
  int explodeDelay = 1;         // milliseconds between the steps, 1..20
  bool explosionNoise = false;  // a tick per step
};

inline constexpr int kMinExplodeDelay = 1;
inline constexpr int kMaxExplodeDelay = 20;

}  // namespace kalmo::toolkit
