// The editor's help command and its fallback window.
#include "editor/help_command.h"

#include <array>
#include <string_view>

#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/dos_file.h"
#include "platform/program_dir.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

constexpr std::string_view kHelpFileName = "KALMO.HLP";

constexpr std::array<std::string_view, 7> kNoHelpLines = {
    "I went to fetch some help for you,",
    "through every PATH the system knew;",
    "I knocked on doors, I searched each shelf,",
    "and found you'll have to help yourself.",
    "",
    "Could it be that KALMO.HLP has gone missing?",
    "",
};

bool CanRead(const std::string& path) {
  platform::DosFile file;
  return file.Open(path, platform::OpenMode::Read) == platform::kDosOk;
}

// A directory of PATH with the help file's name behind it.
std::string InDirectory(std::string_view directory) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(kHelpFileName);
}

void ShowNoHelpWindow(EditorSession& session) {
  KalmoApp& app = session.App();
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 10, 2, 70, 12);
  for (size_t i = 0; i < kNoHelpLines.size(); ++i) {
    window->WriteCentred(static_cast<int>(i) + 2, kNoHelpLines[i]);
  }
  ErrorSound(app);
  WaitForKeyMessage(app);
}

}  // namespace

std::string FindHelpFile() {
  const std::string beside = platform::ProgramDirectory() + std::string(kHelpFileName);
  if (CanRead(beside)) return beside;
  const std::string path = platform::GetEnvironment("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view directory = std::string_view(path).substr(start, end - start);
    if (!directory.empty()) {
      const std::string candidate = InDirectory(directory);
      if (CanRead(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

void OnLineHelpCommand(EditorSession& session) {
  // The viewer for KALMO.HLP (FindHelpFile) comes with the compiled help format; until then
  // the window for a help file that cannot be opened stands for it.
  ShowNoHelpWindow(session);
  session.ShowKeyHints();
}

}  // namespace kalmo
