// The spine of kalset: the command line, the settings file, the screen, the main menu until
// the operator leaves, and the leaving line "■ Version ..." on standard output.
#pragma once

#include <string>
#include <vector>

#include "setup/kalset_state.h"

namespace kalmo {

inline constexpr const char* kKalsetVersion = "1.96";
// What the command line asks for. Besides /S: it takes "?", --help and -h (the usage) and
// --version; any other argument is refused.
struct KalsetOptions {
  bool showUsage = false;         // an argument holds "?", or is --help or -h
  bool showVersion = false;       // --version
  bool unknown = false;           // an argument that is none of these: unknownArgument
  std::string unknownArgument;
  std::string settingsPath;       // the KALMO.CTL to read and save
  std::string filesDirectory;     // where areafile.klm, KALSET.HLP and HEADTEXT.KLM are
  bool namedSettingsFile = false; // /S: named the settings file (and so that directory)
};
// programDirectory ends in a separator; a /S: file's directory is used for the other files.
KalsetOptions ParseKalsetArguments(const std::vector<std::string>& args, const std::string& programDirectory);

// The usage: the command line, where the settings live (the rule of the program directory,
// KALMO_HOME first) and the settings file this start would save to.
std::vector<std::string> KalsetUsageLines(const KalsetOptions& options);

// Takes the settings as ReadSetupFile gave them (defaults when the file was unusable) as the
// live ones, and their checksum as the saved one.
void StartKalset(KalsetState& state, const KalsetOptions& options, const SetupRecord& live,
                 const KeyDefinitionTable& keys);
// Paints the screen, runs the main menu until the operator leaves and clears the screen (the
// help is joined in before, by InstallKalsetHelp).
void RunKalsetSession(KalsetState& state);

// Runs kalset; the result is the program's exit code.
int RunKalset(int argc, char** argv);

}  // namespace kalmo
