// The program directory: what DOS found beside the executable (KALMO.CTL, areafile.klm,
// headtext.klm, OKFILE.KLM, KALMO.HLP, KMBAT.BAT) is looked for in $KALMO_HOME when that is set,
// otherwise in the directory of the running executable.
#pragma once

#include <string>
#include <string_view>

namespace kalmo::platform {

// Remembers argument 0 of the program (called once at start).
void SetProgramPath(std::string_view argv0);

// The program path as the programs report it (at most 79 characters are used by callers).
std::string ProgramPath();

// The program directory with a trailing "/" (native form; usable wherever a DOS path is).
std::string ProgramDirectory();

// Environment lookup; empty when unset.
std::string GetEnvironment(std::string_view name);

}  // namespace kalmo::platform
