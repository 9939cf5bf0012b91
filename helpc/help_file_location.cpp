// Looking for a help file beside the program, along PATH and among the installed files.
#include "helpc/help_file_location.h"

#include "platform/dos_file.h"
#include "platform/program_dir.h"

#ifndef KALMO_DATA_FROM_BIN
// Taken relative to the program's own directory: InstalledHelpDirectory appends it there, so a
// build that sets another value must keep it relative.
#define KALMO_DATA_FROM_BIN "../share/kalmo"
#endif

namespace kalmo {

namespace {

// Tries a real open, so a file that exists but cannot be read is passed over and the search goes
// on.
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

std::string InstalledHelpDirectory() {
  const std::string program = platform::ProgramPath();
  const size_t slash = program.rfind('/');
  // "/usr/bin/kalmo" gives "/usr/bin/", hence "/usr/bin/../share/kalmo/" by default; a path
  // without a slash counts from the current directory.
  const std::string bin = slash == std::string::npos ? "./" : program.substr(0, slash + 1);
  return InDirectory(bin, KALMO_DATA_FROM_BIN) + "/";
}

std::string LocateHelpFile(std::string_view name, bool alongPath) {
  const std::string beside = InDirectory(platform::ProgramDirectory(), name);
  if (CanRead(beside)) return beside;
  if (alongPath) {
    const std::string path = platform::GetEnvironment("PATH");
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      const std::string_view directory = std::string_view(path).substr(start, end - start);
      // An empty PATH entry would leave the bare name, which means the current directory, so it is
      // skipped.
      if (!directory.empty()) {
        const std::string candidate = InDirectory(directory, name);
        if (CanRead(candidate)) return candidate;
      }
      start = end + 1;
    }
  }
  const std::string installed = InDirectory(InstalledHelpDirectory(), name);
  // An empty result means no readable file was found in any place searched.
  return CanRead(installed) ? installed : std::string();
}

}  // namespace kalmo
