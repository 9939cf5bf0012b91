// Looking for a file by (part of) its name. The local search goes down from the cursor through
// the document; when it finds nothing the operator may scan the files.bbs of every area of the
// board, pick one of the (at most 100) hits and jump there, loading the other area.
//
// The scan reads each files.bbs through the buffered line reader and keeps only the hit
// records, never a whole document. The search text and the hits of the last scan live for the
// whole run of the program.
#include "editor/search_commands.h"

#include <string>

#include "areadb/area_number.h"
#include "areadb/area_problems.h"
#include "filesbbs/line_grammar.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/problem_dialogs.h"
#include "platform/clock.h"
#include "platform/line_reader.h"
#include "toolkit/input_field.h"
#include "toolkit/pick_list.h"
#include "toolkit/text_console.h"
#include "toolkit/window.h"

namespace kalmo {

namespace {

// "┤ " + text + " ├".
std::string FrameLabel(std::string_view text) {
  return std::string("\xB4 ") + std::string(text) + " \xC3";
}

// Watches the keyboard during the scan. Asking the terminal costs a system call, so it is
// asked after a line only when a millisecond has passed since it was last asked; the screen is
// shown now and then so that the operator sees the scan go on.
class ScanWatch {
 public:
  explicit ScanWatch(toolkit::Console& console) : console_(console) {}

  bool KeyWaiting() {
    if (pressed_) return true;
    int64_t now = platform::MonotonicMilliseconds();
    if (asked_ && now - lastAsked_ < kAskIntervalMs) return false;
    asked_ = true;
    lastAsked_ = now;
    if (now - lastShown_ >= kShowIntervalMs) {
      console_.Flush();
      lastShown_ = now;
    }
    pressed_ = console_.KeyWaiting();
    return pressed_;
  }

 private:
  static constexpr int64_t kAskIntervalMs = 1;
  static constexpr int64_t kShowIntervalMs = 40;
  toolkit::Console& console_;
  bool asked_ = false;
  bool pressed_ = false;
  int64_t lastAsked_ = 0;
  int64_t lastShown_ = 0;
};

// The scan window: the name of every area read and, under it, its hits. A key stops it; the
// keys waiting then are discarded.
void RunGlobalScan(Ui& ui, const AreaList& areas, SearchMemory& memory) {
  memory.globalHits.clear();
  const uint8_t hitColour = ui.Colour(Colour::MenuBorder);
  toolkit::Window window(
      ui.console,
      toolkit::WindowLayout::Outer(10, 2, 73, 22)
          .Colours(ui.Colour(Colour::MenuNormal), ui.Colour(Colour::MenuBorder))
          .WithText(toolkit::FrameText::At(toolkit::FrameEdge::Top, 2,
                                           FrameLabel("Scanning areas and searching...")))
          .WithText(toolkit::FrameText::At(toolkit::FrameEdge::Bottom, 2,
                                           FrameLabel("Press any key to stop the search"))));
  if (!window.Open()) OutOfMemoryStop(ui);
  memory.globalScanDone = true;

  toolkit::TextConsole out(window);
  ScanWatch watch(ui.console);
  ScanHooks hooks;
  std::vector<int> passedOver;
  hooks.areaStarted = [&](int area) { out.WriteLine(areas.AreaName(area)); };
  hooks.areaPassedOver = [&](int area) { passedOver.push_back(area); };
  hooks.hitFound = [&](const SearchHit& hit) { out.WriteLine("   " + hit.fileName, hitColour); };
  hooks.stopRequested = [&] { return watch.KeyWaiting(); };
  memory.globalHits = ScanAreas(areas, memory.searchText, hooks);
  window.Close();
  ui.console.DrainKeys();
  // Areas on a drive that cannot be used were not searched: the sysop learns which, and the
  // variable to set, before the hits.
  const RunProblems problems = GatherDriveProblems(areas, passedOver);
  if (problems.Empty()) return;
  std::vector<std::string> paragraphs{"These areas were not searched:", ""};
  for (std::string& line : problems.Lines()) paragraphs.push_back(std::move(line));
  ShowMessageLines(ui, "ERROR", paragraphs);
}

// "Search global ?" under the text that was not found. True for "Yes".
bool AskForGlobalSearch(Ui& ui, const std::string& text) {
  auto window = OpenMessageWindow(ui, 23, 17, 73, 21);
  window->WriteAt(2, 1, text);
  window->WriteAt(2, 2, "Search argument not found in this area.");
  window->WriteAt(2, 3, "Search global ?");
  return YesNoChoice(ui);
}

// The pick list of the hits. True when one was chosen; *chosen is its index.
bool ChooseHit(Ui& ui, const AreaList& areas, const std::vector<SearchHit>& hits, int* chosen) {
  StatusMessageAt(ui, 11, "Use arrow keys to change selection - Return to select");
  const bool fullMaximus = ui.setup.Flag(Setting::FullMaximusAreaNumbers);
  toolkit::PickListLayout layout;
  layout.window = toolkit::WindowLayout::Outer(10, 2, 73, 21)
                      .Colours(ui.Colour(Colour::MenuNormal), ui.Colour(Colour::MenuBorder))
                      .WithTitle("[ Choose Area to go to ]");
  layout.count = static_cast<int>(hits.size());
  layout.columns = 1;
  layout.colours.normal = ui.Colour(Colour::MenuNormal);
  layout.colours.highlight = ui.Colour(Colour::MenuSelectBar);
  layout.itemText = [&](int index) {
    const SearchHit& hit = hits[static_cast<size_t>(index)];
    return " " + hit.fileName + " " + AreaNumberDisplay(areas, hit.area, ui.Kind(), fullMaximus) + " " +
           areas.AreaName(hit.area);
  };
  toolkit::PickList list(ui.console, std::move(layout));
  toolkit::PickResult result = list.Run();
  *chosen = result.index;
  return result.end == toolkit::PickEnd::Chosen;
}

// Puts the cursor on the hit's line on the top row, loading the hit's area first when it is
// another one. A modified document is saved first without a question; when that save does not
// succeed the editor stays where it is, so that no change is lost.
void JumpToHit(EditorSession& session, const SearchHit& hit) {
  if (hit.area != session.Area()) {
    if (session.Document().Modified && session.SaveDocument() != platform::kDosOk) return;
    if (!session.SwitchToArea(hit.area)) return;
  }
  session.GoToLine(hit.line, 1);
  session.view().RedrawWindow();
}

void GlobalSearch(EditorSession& session) {
  Ui& ui = session.ui();
  SearchMemory& memory = session.memory().search;
  if (!AskForGlobalSearch(ui, memory.searchText)) return;
  const AreaList& areas = session.areas().list;
  if (!memory.globalScanDone) RunGlobalScan(ui, areas, memory);
  if (memory.globalHits.empty()) return;
  int chosen = 0;
  bool picked = ChooseHit(ui, areas, memory.globalHits, &chosen);
  session.view().ShowKeyHints();
  if (picked) JumpToHit(session, memory.globalHits[static_cast<size_t>(chosen)]);
}

}  // namespace

bool LineMatchesSearch(std::string_view line, std::string_view text) {
  if (text.empty()) return false;
  std::string name = LineFileName(line);
  return !name.empty() && name.find(text) != std::string::npos;
}

std::vector<SearchHit> ScanAreas(const AreaList& areas, std::string_view text,
                                 const ScanHooks& hooks) {
  std::vector<SearchHit> hits;
  if (text.empty()) return hits;
  platform::LineReader reader;
  std::string line;
  bool stopped = false;
  for (int area = 0; area < areas.AreaCount() && !stopped; ++area) {
    if (reader.Open(areas.AreaFilesBbs(area)) != platform::kDosOk) {
      if (hooks.areaPassedOver) hooks.areaPassedOver(area);
      continue;
    }
    if (hooks.areaStarted) hooks.areaStarted(area);
    uint32_t number = 0;
    while (!reader.AtEnd() && reader.ReadLine(&line) == platform::kDosOk) {
      ++number;
      if (LineMatchesSearch(line, text)) {
        hits.push_back({LineFileName(line), static_cast<uint16_t>(area), static_cast<uint16_t>(number)});
        if (hooks.hitFound) hooks.hitFound(hits.back());
      }
      if (hits.size() >= kMaxGlobalHits || (hooks.stopRequested && hooks.stopRequested())) {
        stopped = true;
        break;
      }
    }
    reader.Close();
  }
  return hits;
}

void SearchForMatch(EditorSession& session) {
  Ui& ui = session.ui();
  SearchMemory& memory = session.memory().search;
  auto window = OpenMessageWindow(ui, 40, 13, 75, 18);
  window->WriteAt(3, 1, "Filename to Search For...");
  StatusMessageAt(ui, 7, "Enter Name to Search For. Enter to Search. Alt-I to Search again");
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(3);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = static_cast<int>(kMaxSearchText);
  field.maxLength = static_cast<int>(kMaxSearchText);
  field.text = memory.searchText;
  toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  window->Close();
  session.view().ShowKeyHints();
  if (!answer.accepted()) return;
  memory.searchText = answer.text.substr(0, kMaxSearchText);
  memory.globalScanDone = false;
  SearchAgain(session);
}

void SearchAgain(EditorSession& session) {
  SearchMemory& memory = session.memory().search;
  if (memory.searchText.empty()) return;
  FilesBbsDocument& document = session.Document();
  for (int line = document.CurrentLine + 1; line <= document.LineCount(); ++line) {
    if (!LineMatchesSearch(document.GetText(static_cast<uint16_t>(line)), memory.searchText)) continue;
    session.GoToLine(line, session.State().CursorRow);
    session.view().RedrawWindow();
    return;
  }
  GlobalSearch(session);
}

}  // namespace kalmo
