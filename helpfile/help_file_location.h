// Where the programs find their help files (KALMO.HLP, KALSET.HLP) and the help source.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

// The directory of the files installed with the programs: share/kalmo/ beside the bin/ that
// holds the executable (with a trailing "/").
std::string InstalledHelpDirectory();

// The first place where a file of this name can be opened for reading: the program directory
// (platform/program_dir.h), then, with alongPath, each directory of PATH, then
// beside the executable and last the installed files, so that a fresh install (or a build
// tree) has help before the sysop compiles his own.
// "" when there is none.
std::string LocateHelpFile(std::string_view name, bool alongPath);

}  // namespace kalmo
