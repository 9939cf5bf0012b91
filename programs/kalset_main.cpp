// Start and end of kalset.
#include "programs/kalset_main.h"

#include <memory>

#include "platform/dos_path.h"
#include "platform/program_dir.h"
#include "platform/text.h"
#include "programs/kalset_help_hooks.h"
#include "programs/kalset_menu.h"
#include "settings/setup_file.h"
#include "setup/kalset_screen.h"
#include "toolkit/console_text.h"
#include "toolkit/display_code_page.h"
#include "toolkit/screen_rows.h"
#include "toolkit/terminal_backend.h"

namespace kalmo {

namespace {

// The exit status of a command line kalset does not take (EX_USAGE of sysexits.h).
constexpr int kUsageStatus = 64;

// The length test keeps a bare "/S:" from counting as a named file; "/s:x", four characters long,
// counts, since the prefix is compared in upper case.
bool NamesSettingsFile(const std::string& argument) {
  return platform::UpperCase(argument).compare(0, 3, "/S:") == 0 && argument.size() > 3;
}

void WriteLines(const std::vector<std::string>& lines, bool toStandardError) {
  for (const std::string& line : lines) {
    if (toStandardError) {
      WriteErrorLine(line);
    } else {
      WriteConsoleLine(line);
    }
  }
}

}  // namespace

// Goes through all arguments without stopping and only records what it saw; RunKalset decides the
// precedence, usage before version before the refusal. A bare "/S:" is neither refused nor taken
// as naming a file.
KalsetOptions ParseKalsetArguments(const std::vector<std::string>& args, const std::string& programDirectory) {
  KalsetOptions options;
  bool named = false;
  for (const std::string& argument : args) {
    const std::string upper = platform::UpperCase(argument);
    // The "?" is looked for anywhere in the argument and ahead of the /S: test, so "/S:what?.ctl"
    // shows the usage.
    if (argument.find('?') != std::string::npos || upper == "--HELP" || upper == "-H") {
      options.showUsage = true;
    } else if (upper == "--VERSION") {
      // Only the first unknown argument is kept for the message; later ones fall through without
      // effect.
      options.showVersion = true;
    } else if (!upper.starts_with("/S:") && !options.unknown) {
      options.unknown = true;
      options.unknownArgument = argument;
    }
    // Stands outside the chain above, so a /S: argument that also asks for the usage still sets
    // the directory the usage speaks of.
    if (NamesSettingsFile(argument)) named = true;
  }
  options.namedSettingsFile = named;
  options.settingsPath = SetupFileNameFromArgs(args, programDirectory);
  // Needs settingsPath from the line before. The directory has to end in a separator, because
  // KalsetHelpPath appends the help file's name to it directly.
  options.filesDirectory = named ? platform::DirectoryPart(options.settingsPath) : programDirectory;
  return options;
}

std::vector<std::string> KalsetUsageLines(const KalsetOptions& options) {
  return {
      "Usage: kalset [/S:settings-file]   (default: KALMO.CTL in the program directory)",
      "       kalset --help | --version",
      "The program directory holds KALMO.CTL, areafile.klm, HEADTEXT.KLM and KALSET.HLP:",
      "  $KALMO_HOME when it is set; else, for an installed kalset (in the bin/ directory of a",
      "  prefix such as /usr or /usr/local), ${XDG_CONFIG_HOME:-$HOME/.config}/kalmo; else the",
      "  directory of the kalset executable. With /S:file, areafile.klm and HEADTEXT.KLM are",
      "  beside that file.",
      "This start saves the settings to " + options.settingsPath,
  };
}

void StartKalset(KalsetState& state, const KalsetOptions& options, const SetupRecord& live,
                 const KeyDefinitionTable& keys) {
  state.settingsPath = options.settingsPath;
  state.filesDirectory = options.filesDirectory;
  state.live = live;
  state.liveKeys = keys;
  // Taken once live and liveKeys are filled: an earlier checksum would describe the state before
  // loading, and unchanged settings would then differ from the saved mark.
  state.savedChecksum = state.LiveChecksum();
  state.BeginWorking();
  ApplyWindowSwitches(state);
}

void RunKalsetSession(KalsetState& state) {
  state.screen().SetCursorShape(toolkit::CursorShape::Hidden);
  PaintKalsetScreen(state);
  RunKalsetMenu(state);
  // The title window is closed and released before the screen is cleared, so that closing it
  // cannot draw on the cleared screen.
  if (state.titleWindow) state.titleWindow->Close();
  state.titleWindow.reset();
  state.screen().Clear(0x07);
  state.screen().SetCursor(1, 1);
  state.screen().SetCursorShape(toolkit::CursorShape::Underline);
}

int RunKalset(int argc, char** argv) {
  // Comes before FindProgramHome, which may need the executable's directory to find the program
  // directory.
  platform::SetProgramPath(argc > 0 ? argv[0] : "kalset");
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const platform::ProgramHome home = platform::FindProgramHome();
  // The home directory is used here before it is checked, so --help and --version still answer
  // when it is unusable.
  const KalsetOptions options = ParseKalsetArguments(arguments, home.directory);
  if (options.showUsage) {
    WriteLines(KalsetUsageLines(options), false);
    return 0;
  }
  if (options.showVersion) {
    WriteLines({std::string("Kalset ") + kKalsetVersion + ", the setup program of kalmo",
                "Licensed under the MIT licence; see the file LICENSE."},
               false);
    return 0;
  }
  if (options.unknown) {
    WriteErrorLine("kalset: unknown argument '" + options.unknownArgument + "'");
    WriteLines(KalsetUsageLines(options), true);
    return kUsageStatus;
  }
  // kalset saves into its program directory (unless /S: names another place): one it cannot
  // use is said before the screen is taken, naming the variable to mend, and nothing is
  // written anywhere else.
  const std::string homeProblem =
      platform::ProgramHomeProblemText(home, platform::CheckProgramHome(home, !options.namedSettingsFile));
  if (!homeProblem.empty()) {
    WriteErrorLine("kalset: " + homeProblem);
    return 1;
  }
  const toolkit::CodePage* codePage = ChooseDisplayCodePage("kalset");
  if (!codePage) return 1;

  std::string reason;
  std::unique_ptr<toolkit::TerminalBackend> backend = toolkit::TerminalBackend::Open(&reason);
  if (!backend) {
    WriteErrorLine("kalset needs a terminal (" + reason + ")");
    return 1;
  }
  backend->SetCodePage(*codePage);
  // The screen size follows "Video mode", so the settings come first.
  auto live = std::make_unique<SetupRecord>();
  KeyDefinitionTable keys = DefaultKeyTable();
  // The result is not looked at: with an unusable file kalset goes on with defaults, where kalmo
  // would stop, and the operator can still reach the menu.
  ReadSetupFile(options.settingsPath, live.get(), &keys);
  const int rows = toolkit::ScreenRowsFor(live->Number(Setting::VideoMode), backend->Rows());
  // Console and state refer to what is declared above them, so the order backend, console, state
  // also makes them end in the reverse order.
  toolkit::Console console(*backend, rows);
  auto state = std::make_unique<KalsetState>(console);
  // Must run before InstallKalsetHelp, which looks for KALSET.HLP in the filesDirectory set here.
  StartKalset(*state, options, *live, keys);
  console.DrainKeys();
  // The returned state is ignored, as a missing or broken help file does not keep the menu from
  // running.
  InstallKalsetHelp(*state);
  RunKalsetSession(*state);
  // The screen is given up first, so that the leaving lines are ordinary output.
  console.Suspend();
  WriteConsoleLine(std::string("\xFE Version ") + kKalsetVersion);
  if (!state->savedTo.empty()) WriteConsoleLine("Settings saved in " + state->savedTo);
  return 0;
}

}  // namespace kalmo
