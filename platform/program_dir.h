// The program directory: what DOS found beside the executable (KALMO.CTL, areafile.klm,
// headtext.klm, OKFILE.KLM, KALMO.HLP, KMBAT.BAT). Both programs look for it by one rule:
//   1. $KALMO_HOME when it is set;
//   2. for an installed program (the executable in a directory named bin, as in /usr/bin or
//      /usr/local/bin), ${XDG_CONFIG_HOME:-$HOME/.config}/kalmo -- made on the first save;
//   3. otherwise the directory of the running executable (a build tree, a portable copy).
// The help files installed with the programs are still found in share/kalmo beside bin/
// (helpfile/help_file_location.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

// Remembers argument 0 of the program (called once at start).
void SetProgramPath(std::string_view argv0);

// The program path as the programs report it (at most 79 characters are used by callers).
std::string ProgramPath();

// The directory of the running executable with a trailing "/" ("./" when nothing tells).
std::string ExecutableDirectory();

// Which step of the rule gave the program directory.
enum class ProgramHomeSource : uint8_t {
  KalmoHome,         // $KALMO_HOME
  UserConfig,        // ${XDG_CONFIG_HOME:-$HOME/.config}/kalmo of an installed program
  BesideExecutable,  // the executable's own directory
  Nowhere,           // an installed program with neither XDG_CONFIG_HOME nor HOME set
};

struct ProgramHome {
  ProgramHomeSource source = ProgramHomeSource::BesideExecutable;
  std::string directory;  // native, with a trailing "/"; "" for Nowhere
};

// The rule on given values, touching nothing: the variables as the environment holds them
// ("" when unset) and the executable's directory. An XDG_CONFIG_HOME that is not an absolute
// path is ignored, as the XDG rules say.
ProgramHome ProgramHomeFor(std::string_view kalmoHome, std::string_view xdgConfigHome,
                           std::string_view home, std::string_view executableDirectory);
// The rule on this process's environment and executable.
ProgramHome FindProgramHome();

// The program directory with a trailing "/" (native form; usable wherever a DOS path is);
// "" when there is none (ProgramHomeSource::Nowhere; the programs refuse to start then).
std::string ProgramDirectory();

// What stands in the way of using the program directory.
enum class ProgramHomeState : uint8_t {
  Usable,         // a directory (writable, when that was asked for)
  NotMadeYet,     // the ~/.config/kalmo of an installed program, made on the first save
  NoHome,         // Nowhere: HOME (and XDG_CONFIG_HOME) unset
  Missing,        // KALMO_HOME names nothing that exists
  NotADirectory,  // it names a file (or anything but a directory)
  NotWritable,    // no file can be made in it (asked only with forWriting)
};

// Looks at the directory on disk. forWriting also tries whether a file can be made in it (a
// hidden file made and removed at once, so that a read-only file system or a directory the
// user may not write is found even where the permission bits do not tell).
ProgramHomeState CheckProgramHome(const ProgramHome& home, bool forWriting);

// The state in the sysop's words, saying the fix; "" for Usable and NotMadeYet:
//   HOME is not set, so there is no ~/.config/kalmo: set KALMO_HOME to the directory of KALMO.CTL
//   KALMO_HOME=/srv/kalmo does not exist: make that directory or point KALMO_HOME at the
//   directory of KALMO.CTL
//   KALMO_HOME=/srv/kalmo is not a directory: point KALMO_HOME at the directory of KALMO.CTL
//   KALMO_HOME=/srv/kalmo is not writable: the settings are saved there; make it writable or
//   point KALMO_HOME at another directory
std::string ProgramHomeProblemText(const ProgramHome& home, ProgramHomeState state);

// Makes the directory of a UserConfig home with its parents (mode 0700, as the XDG rules ask
// for directories they make); nothing for the other sources.
//   0 made or already there; the DOS error of making it.
DosError MakeProgramHome(const ProgramHome& home);

// Environment lookup; empty when unset.
std::string GetEnvironment(std::string_view name);

}  // namespace kalmo::platform
