// The program-wide toolkit switches.
#include "toolkit/toolkit_settings.h"

#include <algorithm>

namespace kalmo::toolkit {

namespace {
ToolkitSettings& Installed() {
  // Built on the first call, so a read before ApplyToolkitSettings gets the default switches.
  static ToolkitSettings settings;
  return settings;
}
}  // namespace

const ToolkitSettings& CurrentToolkitSettings() { return Installed(); }

void ApplyToolkitSettings(const ToolkitSettings& settings) {
  ToolkitSettings& installed = Installed();
  installed = settings;
  // Replaces the delay just copied with one in range: 0 becomes 1, 50 becomes 20.
  installed.explodeDelay = std::clamp(settings.explodeDelay, kMinExplodeDelay, kMaxExplodeDelay);
}

}  // namespace kalmo::toolkit
