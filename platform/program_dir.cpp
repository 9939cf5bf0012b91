// The program path, the program directory by its rule ($KALMO_HOME, ~/.config/kalmo of an
// installed program, the executable's directory), its check on disk, and environment lookup.
#include "platform/program_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kalmo::platform {

namespace {

// Compared with regard to letter case and as a whole path component, so "sbin" does not count.
constexpr std::string_view kInstalledBinName = "bin";
constexpr std::string_view kConfigSubdirectory = "kalmo/";
constexpr mode_t kConfigDirectoryMode = 0700;

// Used by ProgramPath only when /proc gives no path.
std::string g_argv0;

// The path of the running executable, or "" when /proc does not tell.
std::string ExecutablePathFromProc() {
  std::string buffer(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path without telling and adds no terminator. A result that fills all 4096
  // bytes may have been cut, so it counts as unknown; 4095 bytes is the longest path taken.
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

std::string WithSlash(std::string_view directory) {
  std::string result(directory);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

// "/usr/bin/" and "/usr/local/bin" are installed places; "build/" is not.
bool IsInstalledBinDirectory(std::string_view directory) {
  while (directory.size() > 1 && directory.back() == '/') directory.remove_suffix(1);
  // The loop above has turned "/usr/bin/" into "/usr/bin", so the last component is "bin" and not
  // an empty string.
  const size_t slash = directory.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? directory : directory.substr(slash + 1);
  return last == kInstalledBinName;
}

// The directory without its trailing "/", as a variable's value is written.
std::string Bare(const std::string& directory) {
  // The root stays "/", since removing its only character would leave nothing to show.
  return directory.size() > 1 && directory.back() == '/' ? directory.substr(0, directory.size() - 1) : directory;
}

// How the sysop names the place in a message: "KALMO_HOME=/srv/kalmo" or the path itself.
std::string PlaceName(const ProgramHome& home) {
  return home.source == ProgramHomeSource::KalmoHome ? "KALMO_HOME=" + Bare(home.directory)
                                                     : Bare(home.directory);
}

// True when a file can be made in the directory: a hidden name made and removed at once.
bool CanMakeFileIn(const std::string& directory) {
  // The directory must end in "/", as ProgramHome holds it. The process number keeps two programs
  // checking at the same time from meeting on one name.
  const std::string probe = directory + ".kalmo-write-check-" + std::to_string(getpid());
  // O_EXCL fails on a name that already exists, so the unlink below removes only a file made by
  // this call.
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

}  // namespace

void SetProgramPath(std::string_view argv0) { g_argv0 = std::string(argv0); }

std::string ProgramPath() {
  // /proc is asked first because argument 0 may be a bare name found through PATH, which says
  // nothing about the directory.
  std::string executable = ExecutablePathFromProc();
  return executable.empty() ? g_argv0 : executable;
}

std::string ExecutableDirectory() { return DirectoryWithSlash(ProgramPath()); }

ProgramHome ProgramHomeFor(std::string_view kalmoHome, std::string_view xdgConfigHome,
                           std::string_view home, std::string_view executableDirectory) {
  if (!kalmoHome.empty()) return {ProgramHomeSource::KalmoHome, WithSlash(kalmoHome)};
  // Only a program in a bin directory gets as far as XDG_CONFIG_HOME and HOME; a build tree never
  // touches the user's settings.
  if (!IsInstalledBinDirectory(executableDirectory))
    return {ProgramHomeSource::BesideExecutable, WithSlash(executableDirectory)};
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
    return {ProgramHomeSource::UserConfig, WithSlash(xdgConfigHome) + std::string(kConfigSubdirectory)};
  // With HOME "/home/sysop" and no usable XDG_CONFIG_HOME this gives "/home/sysop/.config/kalmo/".
  // A relative XDG_CONFIG_HOME ends up here too.
  if (!home.empty()) return {ProgramHomeSource::UserConfig, WithSlash(home) + ".config/" + std::string(kConfigSubdirectory)};
  return {ProgramHomeSource::Nowhere, std::string()};
}

ProgramHome FindProgramHome() {
  return ProgramHomeFor(GetEnvironment("KALMO_HOME"), GetEnvironment("XDG_CONFIG_HOME"),
                        GetEnvironment("HOME"), ExecutableDirectory());
}

std::string ProgramDirectory() { return FindProgramHome().directory; }

ProgramHomeState CheckProgramHome(const ProgramHome& home, bool forWriting) {
  if (home.source == ProgramHomeSource::Nowhere) return ProgramHomeState::NoHome;
  struct stat info {};
  if (stat(home.directory.c_str(), &info) != 0) {
    // The directory is written with a trailing "/", and stat on a plain file spelled that way
    // fails with ENOTDIR instead of succeeding.
    if (errno == ENOTDIR) return ProgramHomeState::NotADirectory;
    // An absent user configuration directory is normal before the first save, while a KALMO_HOME
    // that is absent was named by the sysop and is reported.
    return home.source == ProgramHomeSource::UserConfig ? ProgramHomeState::NotMadeYet
                                                        : ProgramHomeState::Missing;
  }
  if (!S_ISDIR(info.st_mode)) return ProgramHomeState::NotADirectory;
  // Tried last because it writes to the disk, and only once the path is known to be a directory.
  if (forWriting && !CanMakeFileIn(home.directory)) return ProgramHomeState::NotWritable;
  return ProgramHomeState::Usable;
}

std::string ProgramHomeProblemText(const ProgramHome& home, ProgramHomeState state) {
  // For Nowhere this is an empty string; the text for NoHome does not use it.
  const std::string place = PlaceName(home);
  const std::string fix = home.source == ProgramHomeSource::KalmoHome
                              ? "point KALMO_HOME at the directory of KALMO.CTL"
                              : "set KALMO_HOME to the directory of KALMO.CTL";
  switch (state) {
    case ProgramHomeState::Usable:
    case ProgramHomeState::NotMadeYet:
      return "";
    case ProgramHomeState::NoHome:
      return "HOME is not set, so there is no ~/.config/kalmo: set KALMO_HOME to the directory of KALMO.CTL";
    case ProgramHomeState::Missing:
      return place + " does not exist: make that directory or " + fix;
    case ProgramHomeState::NotADirectory:
      return place + " is not a directory: " + fix;
    case ProgramHomeState::NotWritable:
      return place + " is not writable: the settings are saved there; make it writable or " +
             (home.source == ProgramHomeSource::KalmoHome ? "point KALMO_HOME at another directory"
                                                          : "set KALMO_HOME to another directory");
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

DosError MakeProgramHome(const ProgramHome& home) {
  // A directory named by KALMO_HOME or holding the executable is never created, and kDosOk here
  // does not say that it exists.
  if (home.source != ProgramHomeSource::UserConfig) return kDosOk;
  const std::string& directory = home.directory;
  // Each directory on the way, from the first one below the root.
  for (size_t slash = directory.find('/', 1); slash != std::string::npos; slash = directory.find('/', slash + 1)) {
    // For "/home/sysop/.config/kalmo/" the steps are "/home", "/home/sysop", "/home/sysop/.config"
    // and "/home/sysop/.config/kalmo". The search starts at index 1 to pass over the root, and the
    // trailing "/" is what brings in the last directory.
    const std::string step = directory.substr(0, slash);
    // Directories already there are passed over and keep their mode; 0700 applies only to those
    // made here.
    if (mkdir(step.c_str(), kConfigDirectoryMode) != 0 && errno != EEXIST) return DosErrorFromErrno(errno);
  }
  struct stat info {};
  // EEXIST is also what mkdir says when a file has the name, so the end result is looked at once
  // more.
  if (stat(directory.c_str(), &info) != 0) return DosErrorFromErrno(errno);
  return S_ISDIR(info.st_mode) ? kDosOk : kDosAccessDenied;
}

std::string GetEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a view does not promise, hence the copy. A variable
  // set to nothing reads the same as an unset one.
  const char* value = std::getenv(std::string(name).c_str());
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace kalmo::platform
