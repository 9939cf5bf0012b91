// Looking for a help file beside the program, along PATH and among the installed files.
#include "helpfile/help_file_location.h"

#include "platform/dos_file.h"
#include "platform/program_dir.h"

#ifndef KALMO_DATA_FROM_BIN
#define KALMO_DATA_FROM_BIN "../share/kalmo"
#endif

namespace kalmo {

namespace {

bool CanRead(const std::string& path) {
  platform::DosFile file;
  return file.Open(path, platform::OpenMode::Read) == platform::kDosOk;
}

std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(name);
}

}  // namespace

std::string InstalledHelpDirectory() { return InDirectory(platform::ExecutableDirectory(), KALMO_DATA_FROM_BIN) + "/"; }

std::string LocateHelpFile(std::string_view name, bool alongPath) {
  const std::string home = platform::ProgramDirectory();
  if (!home.empty() && CanRead(InDirectory(home, name))) return InDirectory(home, name);
  if (alongPath) {
    const std::string path = platform::GetEnvironment("PATH");
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      const std::string_view directory = std::string_view(path).substr(start, end - start);
      if (!directory.empty()) {
        const std::string candidate = InDirectory(directory, name);
        if (CanRead(candidate)) return candidate;
      }
      start = end + 1;
    }
  }
  // A program whose KALMO_HOME holds no help still finds the help files built or installed
  // with it: beside the executable (a build tree), then among the installed files.
  const std::string withProgram = InDirectory(platform::ExecutableDirectory(), name);
  if (CanRead(withProgram)) return withProgram;
  const std::string installed = InDirectory(InstalledHelpDirectory(), name);
  return CanRead(installed) ? installed : std::string();
}

}  // namespace kalmo
