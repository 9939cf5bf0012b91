// Start-up sequence and end of kalmo.
#include "programs/kalmo_main.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/hurl_file.h"
#include "frame/command_line.h"
#include "frame/environment_text.h"
#include "frame/kalmo_settings.h"
#include "frame/ui.h"
#include "frame/version_screen.h"
#include "frame/welcome_screen.h"
#include "lists/list_run.h"
#include "platform/dos_path.h"
#include "platform/file_limits.h"
#include "platform/program_dir.h"
#include "platform/text.h"
#include "programs/kalmo_check.h"
#include "programs/kalmo_find.h"
#include "programs/kalmo_settings.h"
#include "programs/main_menu.h"
#include "settings/date_format.h"
#include "settings/setup_file.h"
#include "toolkit/console_text.h"
#include "toolkit/display_code_page.h"
#include "toolkit/headless_backend.h"
#include "toolkit/screen_rows.h"
#include "toolkit/terminal_backend.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo {

namespace {

// The exit status of a command line kalmo does not take (EX_USAGE of sysexits.h).
constexpr int kUsageStatus = 64;

std::string SetupFilePath(const StartupOptions& options) {
  if (!platform::Trim(options.setupFileName).empty()) return options.setupFileName;
  return platform::ProgramDirectory() + "KALMO.CTL";
}

// Where areafile.klm and headtext.klm are: beside settings named with /S:, else in the program
// directory.
std::string SettingsDirectory(const StartupOptions& options) {
  if (!platform::Trim(options.setupFileName).empty()) return platform::DirectoryPart(options.setupFileName);
  return platform::ProgramDirectory();
}

// Why kalmo cannot take the terminal, in one line.
std::string NoTerminalLine(toolkit::TerminalProblem problem) {
  switch (problem) {
    case toolkit::TerminalProblem::TermNotSet:
      return "kalmo needs a terminal it can draw on, and TERM is not set: set TERM to the "
             "terminal's type (for example TERM=xterm-256color).";
    case toolkit::TerminalProblem::DumbTerminal:
      return "kalmo needs a terminal it can draw on, and TERM=dumb cannot show a full screen: "
             "run it in a terminal such as xterm.";
    default:
      return "kalmo needs a terminal, and neither standard input and output nor /dev/tty is one; "
             "only the list letters F, N and C and /CHECK run without one.";
  }
}

void ApplyWindowSwitches(const SetupRecord& setup, toolkit::Console& console) {
  toolkit::ToolkitSettings switches;
  switches.explodingWindows = setup.Flag(Setting::ExplodingWindows);
  switches.explodeDelay = setup.Number(Setting::DelayWhenExplode);
  switches.explosionNoise = setup.Flag(Setting::NoiseWhenExplode);
  console.ApplySettings(switches);
}

}  // namespace

int RunKalmo(int argc, char** argv) {
  platform::SetProgramPath(argc > 0 ? argv[0] : "kalmo");
  platform::LetOverlargeWritesFail();

  StartupOptions options;
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLineResult parsed = ParseCommandLine(arguments, &options);
  switch (parsed) {
    case CommandLineResult::ShowHelp:
      ShowLines(HelpLines());
      return 0;
    case CommandLineResult::ShowVersion:
      ShowLines(VersionLines());
      return 0;
    case CommandLineResult::Unknown:
      ShowUnknownArgument(options.unknownArgument);
      return kUsageStatus;
    case CommandLineResult::ShowUsage:
    case CommandLineResult::Run:
      break;
  }
  if (options.check) return RunSetupCheck(SetupFilePath(options), SettingsDirectory(options));
  if (options.find) {
    if (options.findText.empty()) {
      WriteErrorLine("kalmo: /FIND: wants the text to look for, as in /FIND:pkzip or --find=pkzip");
      return kUsageStatus;
    }
    return RunFind(SetupFilePath(options), options.findText);
  }

  // The start-up line is for a sysop watching; runs from cron (no terminal on standard
  // output) stay silent.
  if (isatty(STDOUT_FILENO)) WriteConsoleLine("\r\nKalmo startup => DPMI");
  if (parsed == CommandLineResult::ShowUsage) {
    ShowUsage();
    return 0;
  }
  const toolkit::CodePage* codePage = ChooseDisplayCodePage("kalmo");
  if (!codePage) return 1;

  // A batch run tells cron by its exit status; an interactive start always ends with 0.
  const int batchFailure = options.AnyListRequested() ? 1 : 0;
  // A program directory or settings that cannot be used: say what to mend, and stop before
  // anything is written. The parts of the program are built here once and handed to the
  // screens that use them.
  auto settings = std::make_unique<KalmoSettings>();
  bool fileRefused = false;
  const std::string setupProblem = LoadKalmoSettings(SetupFilePath(options), options.monochromeColours,
                                                     &settings->setup, &settings->keys, &fileRefused);
  if (!setupProblem.empty()) {
    if (fileRefused)
      for (std::string_view line : kSetupProblemLines) WriteConsoleLine(line);
    WriteErrorLine("kalmo: " + setupProblem);
    return batchFailure;
  }
  settings->environmentText = EnvironmentText();
  if (!platform::Trim(options.setupFileName).empty())
    settings->settingsDirectory = platform::DirectoryPart(options.setupFileName);
  settings->dateFormat = HostDateFormat();

  // The screen: the terminal, or -- for an unattended list run -- a screen nobody sees.
  toolkit::TerminalProblem problem = toolkit::TerminalProblem::None;
  std::unique_ptr<toolkit::TerminalBackend> terminal = toolkit::TerminalBackend::Open(nullptr, &problem);
  if (terminal) terminal->SetCodePage(*codePage);
  std::unique_ptr<toolkit::Backend> backend = std::move(terminal);
  if (!backend) {
    if (!options.AnyListRequested()) {
      WriteErrorLine(NoTerminalLine(problem));
      return 1;
    }
    backend = std::make_unique<toolkit::HeadlessBackend>(80, 25);
  }
  const int videoMode = settings->setup.Number(Setting::VideoMode);
  toolkit::Console console(*backend, toolkit::ScreenRowsFor(videoMode, backend->Rows()));
  console.SetRowsRule([videoMode](int terminalRows) { return toolkit::ScreenRowsFor(videoMode, terminalRows); });
  // Ctrl-Z suspends kalmo as it does every full-screen program, unless the key table binds it.
  if (LookupCommand(settings->keys, toolkit::kKeyCtrlZ) == 0) console.SetSuspendKey(toolkit::kKeyCtrlZ);
  ApplyWindowSwitches(settings->setup, console);

  Ui ui(console, *settings);
  ui.debugMode = options.debugMode;
  BoardAreas areas;

  console.screen().SetCursorShape(toolkit::CursorShape::Hidden);
  PaintWelcomeScreen(ui);
  toolkit::ScreenPainterScope welcome(console, [&ui] { PaintWelcomeScreen(ui); });
  console.DrainKeys();

  int batchStatus = 0;
  BatchLog batchLog;
  if (options.hasArguments && CreateFileListsBatch(ui, areas, batchLog, options, &batchStatus)) {
    areas.list.Done();
    return batchStatus;
  }

  // The document and the editor's memory live as long as the program: the editor reuses them
  // each time an area is opened.
  auto document = std::make_unique<FilesBbsDocument>();
  EditorMemory editorMemory;
  MainMenu menu(ui, areas, *document, editorMemory);
  ShowVersionScreen(ui, false);
  TellWaitingHurlAtStart(ui);
  if (ui.setup.Flag(Setting::InAreaListWhenStart)) console.PushKey(toolkit::kKeyEnter);
  menu.Loop();

  menu.Remove();
  areas.list.Done();
  return 0;
}

}  // namespace kalmo
