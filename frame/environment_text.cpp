// Environment line from uname().
#include "frame/environment_text.h"

#include <sys/utsname.h>

namespace kalmo {

namespace {
constexpr char kSquare = static_cast<char>(254);
constexpr size_t kMaxEnvironmentText = 70;
}  // namespace

std::string EnvironmentText() {
  std::string system = "Linux";
  utsname names{};
  if (uname(&names) == 0) {
    system = names.sysname;
    std::string release = names.release;
    // "6.1.0-18-amd64" -> "6.1.0": the distribution's build suffix says nothing to a sysop.
    size_t dash = release.find('-');
    if (dash != std::string::npos) release.resize(dash);
    if (!release.empty()) system += " " + release;
  }
  std::string text = std::string(1, kSquare) + " Running under " + system + " " + kSquare;
  if (text.size() > kMaxEnvironmentText) text.resize(kMaxEnvironmentText);
  return text;
}

}  // namespace kalmo
