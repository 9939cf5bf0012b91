// Where the help subsystem joins kalset: KALSET.HLP opened at start, the help window that F1
// opens on a topic, and the help compiler of "cOmpile help".
#include "programs/kalset_help_hooks.h"

#include <memory>
#include <string>
#include <string_view>

#include "helpc/compile_job.h"
#include "helpc/setup_help.h"
#include "helpfile/help_file.h"
#include "helpfile/help_file_location.h"
#include "platform/dos_file.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

constexpr const char* kHelpFileName = "KALSET.HLP";
constexpr std::string_view kBrokenHelp = "Help File is Broken, erase or get a new one";

// What F1 shows instead of a topic when KALSET.HLP is damaged: the message until a key.
void ShowBrokenHelp(KalsetState& state) {
  toolkit::Window window(state.console, KalsetWindow(state, 14, 11, 66, 13, " Help "));
  if (!window.Open()) return;
  window.WriteAt(1 + (51 - static_cast<int>(kBrokenHelp.size())) / 2, 2, kBrokenHelp);
  KalsetBell(state);
  toolkit::HiddenCursor cursor(state.screen());
  state.console.ReadEvent();
  window.Close();
}

// KALSET.HLP in kalset's directory (the one of a /S: settings file), else where help files
// are found (the program directory, the installed files); "" when there is none.
std::string KalsetHelpPath(const KalsetState& state) {
  const std::string beside = state.filesDirectory + kHelpFileName;
  platform::DosFile file;
  if (file.Open(beside, platform::OpenMode::Read) == platform::kDosOk) return beside;
  return LocateHelpFile(kHelpFileName, false);
}

}  // namespace

HelpFileState InstallKalsetHelp(KalsetState& state) {
  state.compileHelp = [&state] {
    const HelpCompilerColours colours{state.Colour(Colour::MenuNormal), state.Colour(Colour::MenuBorder)};
    CompileKalmoHelp(state.console, state.liveKeys, colours);  // failures are shown in its window
    return true;
  };
  const std::string path = KalsetHelpPath(state);
  if (path.empty()) return HelpFileState::Missing;
  auto help = std::make_shared<HelpFile>();
  switch (help->Open(path)) {
    case HelpFileStatus::Ok: break;
    case HelpFileStatus::CannotOpen: return HelpFileState::Missing;
    case HelpFileStatus::Broken:
      // kalset works without its help; only asking for help says that the file is broken.
      state.helpAvailable = true;
      state.showHelpTopic = [&state](int) { ShowBrokenHelp(state); };
      return HelpFileState::Broken;
  }
  state.helpAvailable = true;
  state.showHelpTopic = [&state, help](int topic) {
    const SetupHelpColours colours{state.Colour(Colour::MenuNormal), state.Colour(Colour::MenuBorder),
                                   state.Colour(Colour::MenuHiCharacter), state.Colour(Colour::MenuSelectBar)};
    toolkit::RunHelpViewer(state.console, *help, static_cast<uint16_t>(topic),
                           SetupHelpLook(colours, state.ScreenRows()));
  };
  return HelpFileState::Opened;
}

}  // namespace kalmo
