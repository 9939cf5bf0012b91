// Loading kalmo's settings after the program directory was looked at.
#include "programs/kalmo_settings.h"

#include "platform/program_dir.h"
#include "settings/setup_file.h"

namespace kalmo {

std::string LoadKalmoSettings(const std::string& path, bool monochrome, SetupRecord* setup,
                              KeyDefinitionTable* keys, bool* fileRefused) {
  if (fileRefused) *fileRefused = false;
  // Without a usable program directory nothing can be read from, or written to, the right
  // place: the variable to mend is named before anything else happens.
  const platform::ProgramHome home = platform::FindProgramHome();
  std::string problem = platform::ProgramHomeProblemText(home, platform::CheckProgramHome(home, false));
  if (!problem.empty()) return problem;
  SetupFileProblem refused;
  if (LoadSetupFile(path, monochrome, setup, keys, &refused)) return "";
  if (fileRefused) *fileRefused = true;
  return SetupFileProblemText(path, refused);
}

}  // namespace kalmo
