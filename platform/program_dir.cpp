// The program path and the program directory ($KALMO_HOME, else where the executable lives),
// and environment lookup.
#include "platform/program_dir.h"

#include <unistd.h>

#include <cstdlib>

namespace kalmo::platform {

namespace {

std::string g_argv0;

// The path of the running executable, or "" when /proc does not tell.
std::string ExecutablePath() {
  std::string buffer(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return std::string();
  buffer.resize(static_cast<size_t>(length));
  return buffer;
}

// The directory of a native path with a trailing "/" ("./" for a bare name).
std::string DirectoryWithSlash(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

}  // namespace

void SetProgramPath(std::string_view argv0) { g_argv0 = std::string(argv0); }

std::string ProgramPath() {
  std::string executable = ExecutablePath();
  return executable.empty() ? g_argv0 : executable;
}

std::string ProgramDirectory() {
  std::string home = GetEnvironment("KALMO_HOME");
  if (!home.empty()) {
    if (home.back() != '/') home += '/';
    return home;
  }
  std::string executable = ExecutablePath();
  return DirectoryWithSlash(executable.empty() ? g_argv0 : executable);
}

std::string GetEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace kalmo::platform
