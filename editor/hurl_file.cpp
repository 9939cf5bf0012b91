// HURLTMP.KLM kept until the placed descriptions are saved: finding what waits in it, telling
// the sysop, offering to place it, and taking the placed lines out after the save.
#include "editor/hurl_file.h"

#include <algorithm>

#include "filesbbs/line_grammar.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/temporary_files.h"
#include "platform/dos_file.h"
#include "platform/line_reader.h"
#include "platform/text_writer.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

// The start notice, the offer and the clean-up after a save each read HURLTMP.KLM afresh through
// FindWaitingHurl, so the file on disk is the state they share. OfferWaitingHurl compares its
// lines with the open document and, on "Yes", either deletes the file or goes on to AwaitPlace.
// AwaitPlace sets HurlInProgress, the flag that the quit and switch commands test.
// FinishPlacedHurl must run only after the document with the placed lines is on disk, because it
// removes them from the file.
std::string DescriptionsText(const WaitingHurl& waiting) {
  const int count = waiting.Descriptions();
  return count == 1 ? "1 hurled description waits" : std::to_string(count) + " hurled descriptions wait";
}

// Every waiting line stands in the document already.
bool AllInDocument(const WaitingHurl& waiting, const FilesBbsDocument& document) {
  std::vector<std::string_view> present;
  present.reserve(document.LineCount());
  for (uint32_t line = 1; line <= document.LineCount(); ++line) present.push_back(document.GetText(line));
  // binary_search below needs sorted input; sorting once spares a walk through the whole document
  // for each waiting line.
  std::sort(present.begin(), present.end());
  return std::all_of(waiting.lines.begin(), waiting.lines.end(), [&](const std::string& line) {
    return std::binary_search(present.begin(), present.end(), line);
  });
}

}  // namespace

// A file line followed by two continuation lines counts as 1; three continuation lines alone count
// as 3, so lines that wait never show as zero.
int WaitingHurl::Descriptions() const {
  const auto files = std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return IsFileLine(line); });
  return static_cast<int>(files > 0 ? files : static_cast<long>(lines.size()));
}

WaitingHurl FindWaitingHurl(const SetupRecord& setup) {
  WaitingHurl waiting;
  // The path is set before the open, so callers can name or delete the file even when no line was
  // read.
  waiting.path = TemporaryFilePath(setup, kHurlFileName);
  platform::LineReader reader;
  if (reader.Open(waiting.path) != platform::kDosOk) return waiting;
  std::string line;
  while (reader.ReadLine(&line) == platform::kDosOk && !reader.AtEnd()) waiting.lines.push_back(line);
  reader.Close();
  return waiting;
}

void TellWaitingHurlAtStart(Ui& ui) {
  const WaitingHurl waiting = FindWaitingHurl(ui.setup);
  if (!waiting.Any()) return;
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 9, 76, 17, "\xB4 WARNING \xC3");
  ErrorSound(ui);
  window->WriteCentred(2, DescriptionsText(waiting) + " in :");
  window->WriteCentred(3, waiting.path);
  window->WriteCentred(4, "A hurl was not finished: these descriptions were never placed.");
  window->WriteCentred(6, "Open the area they belong to: Kalmo offers to place them there.");
  WaitForKeyMessage(ui);
}

void AwaitPlace(EditorSession& session, CommandId command) {
  Ui& ui = session.ui();
  session.StatusHandingKeyOn("Move to the position you want your hurled files and press " +
                             CommandKeyName(ui.keys, command) + " again",
                             4);
  // Set only after the prompt has returned; from here on QuitGuard and SwitchAreaCommand refuse.
  session.State().HurlInProgress = true;
}

bool OfferWaitingHurl(EditorSession& session) {
  Ui& ui = session.ui();
  const WaitingHurl waiting = FindWaitingHurl(ui.setup);
  if (!waiting.Any()) return false;
  const bool placedAlready = AllInDocument(waiting, session.Document());
  bool yes = false;
  {
    // The inner block destroys the window and the cursor guard before the key hints or the next
    // prompt are drawn.
    toolkit::HiddenCursor cursor(ui.screen());
    auto window = OpenMessageWindow(ui, 5, 4, 76, 10, "\xB4 WARNING \xC3");
    ErrorSound(ui);
    window->WriteCentred(2, DescriptionsText(waiting) + " to be placed, in :");
    window->WriteCentred(3, waiting.path);
    if (placedAlready) {
      window->WriteCentred(4, "Every one of them stands in this files.bbs already. Remove the file?");
    } else {
      window->WriteCentred(4, "Do you wish to place them in this area?");
      window->WriteCentred(5, "(\"No\" keeps them for later; no new hurl runs until they are placed.)");
    }
    yes = YesNoChoice(ui);
  }
  session.view().ShowKeyHints();
  if (yes && placedAlready) {
    platform::DeleteFile(waiting.path);
  } else if (yes) {
    AwaitPlace(session, kCmdHurlFiles);
  }
  // True says that lines waited at the check, whatever the answer was, even if the file has just
  // been removed.
  return true;
}

platform::DosError FinishPlacedHurl(const SetupRecord& setup, uint32_t placed) {
  const WaitingHurl waiting = FindWaitingHurl(setup);
  // With 5 waiting lines, placed = 5 deletes the file, while placed = 3 writes lines[3] and
  // lines[4] back. A file that is already gone counts as done.
  if (placed >= waiting.lines.size()) {
    const platform::DosError error = platform::DeleteFile(waiting.path);
    return error == platform::kDosFileNotFound ? platform::kDosOk : error;
  }
  platform::TextWriter writer;
  platform::DosError error = writer.CreateReplacing(waiting.path);
  for (size_t line = placed; line < waiting.lines.size() && error == platform::kDosOk; ++line)
    error = writer.WriteLine(waiting.lines[line]);
  if (error != platform::kDosOk) {
    // The rewrite is given up at the first error, so that a partial list does not take the place
    // of the waiting lines.
    writer.Abandon();
    return error;
  }
  return writer.Close();
}

}  // namespace kalmo
