// Looking for a file by (part of) its name, or by a text in its description. The local search
// goes down from the cursor through the document; when it finds nothing the operator may scan
// the files.bbs of every area of the board, pick one of the (at most 100) hits and jump there,
// loading the other area.
//
// The scan reads each files.bbs through the buffered line reader and keeps only the hit
// records, never a whole document. The search texts and the hits of the last scan live for the
// whole run of the program.
#include "editor/search_commands.h"

#include <string>

#include "areadb/area_number.h"
#include "areadb/area_problems.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/problem_dialogs.h"
#include "platform/clock.h"
#include "platform/line_reader.h"
#include "settings/key_table.h"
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
  bool Pressed() const { return pressed_; }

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
// keys waiting then are discarded. True when it was stopped so.
bool RunGlobalScan(Ui& ui, const AreaList& areas, SearchMemory& memory) {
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
  hooks.areaPassedOver = [&](int area, platform::DosError) { passedOver.push_back(area); };
  hooks.hitFound = [&](const SearchHit& hit, std::string_view) { out.WriteLine("   " + hit.fileName, hitColour); };
  hooks.stopRequested = [&] { return watch.KeyWaiting(); };
  memory.globalHits = ScanAreas(areas, memory.kind, memory.Text(), hooks);
  window.Close();
  ui.console.DrainKeys();
  // Areas on a drive that cannot be used were not searched: the sysop learns which, and the
  // variable to set, before the hits.
  const RunProblems problems = GatherDriveProblems(areas, passedOver);
  if (!problems.Empty()) {
    std::vector<std::string> paragraphs{"These areas were not searched:", ""};
    for (std::string& line : problems.Lines()) paragraphs.push_back(std::move(line));
    ShowMessageLines(ui, "ERROR", paragraphs);
  }
  return watch.Pressed();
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

// The text that no area holds, in the window of the question, until a key.
void NotFoundAnywhere(Ui& ui, const std::string& text) {
  auto window = OpenMessageWindow(ui, 23, 17, 73, 21);
  window->WriteAt(2, 1, text);
  window->WriteAt(2, 2, "not found in any area");
  WaitForKeyMessage(ui);
}

void GlobalSearch(EditorSession& session) {
  Ui& ui = session.ui();
  SearchMemory& memory = session.memory().search;
  if (!AskForGlobalSearch(ui, memory.Text())) return;
  const AreaList& areas = session.areas().list;
  const bool stopped = !memory.globalScanDone && RunGlobalScan(ui, areas, memory);
  if (memory.globalHits.empty()) {
    // A scan the operator stopped has not looked everywhere.
    if (!stopped) NotFoundAnywhere(ui, memory.Text());
    session.view().ShowKeyHints();
    return;
  }
  int chosen = 0;
  bool picked = ChooseHit(ui, areas, memory.globalHits, &chosen);
  session.view().ShowKeyHints();
  if (picked) JumpToHit(session, memory.globalHits[static_cast<size_t>(chosen)]);
}

}  // namespace

std::vector<SearchHit> ScanAreas(const AreaList& areas, SearchKind kind, std::string_view text,
                                 const ScanHooks& hooks, size_t maxHits) {
  std::vector<SearchHit> hits;
  if (text.empty()) return hits;
  platform::LineReader reader;
  std::string line;
  bool stopped = false;
  for (int area = 0; area < areas.AreaCount() && !stopped; ++area) {
    if (const platform::DosError error = reader.Open(areas.AreaFilesBbs(area)); error != platform::kDosOk) {
      if (hooks.areaPassedOver) hooks.areaPassedOver(area, error);
      continue;
    }
    if (hooks.areaStarted) hooks.areaStarted(area);
    LineSearch search(kind, std::string(text));
    uint32_t number = 0;
    uint32_t entryWithHit = 0;  // one hit per entry: its first line the search finds
    while (!reader.AtEnd() && reader.ReadLine(&line) == platform::kDosOk) {
      ++number;
      if (search.Next(line) && search.EntryNumber() != entryWithHit) {
        entryWithHit = search.EntryNumber();
        hits.push_back({search.EntryName(), static_cast<uint16_t>(area), number});
        if (hooks.hitFound) hooks.hitFound(hits.back(), line);
      }
      if ((maxHits != 0 && hits.size() >= maxHits) || (hooks.stopRequested && hooks.stopRequested())) {
        stopped = true;
        break;
      }
    }
    reader.Close();
  }
  return hits;
}

namespace {

// The search window: a label over an input field that offers the text looked for last (the
// first character typed replaces it).
struct SearchWindow {
  SearchKind kind;
  int left;
  std::string_view label;
  std::string statusLine;
  size_t maxLength;
};

// Asks for the text of a new search of the window's kind; Enter remembers it and searches from
// the cursor down, Escape leaves the text and the hits as they were.
void NewSearch(EditorSession& session, const SearchWindow& layout) {
  Ui& ui = session.ui();
  SearchMemory& memory = session.memory().search;
  std::string& text = layout.kind == SearchKind::Description ? memory.descriptionText : memory.searchText;
  auto window = OpenMessageWindow(ui, layout.left, 13, 75, 18);
  window->WriteAt(3, 1, layout.label);
  StatusMessageAt(ui, 7, layout.statusLine);
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(3);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = static_cast<int>(layout.maxLength);
  field.maxLength = static_cast<int>(layout.maxLength);
  field.text = text;
  field.replaceOnFirstKey = true;
  toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  window->Close();
  session.view().ShowKeyHints();
  if (!answer.accepted()) return;
  text = answer.text.substr(0, layout.maxLength);
  memory.kind = layout.kind;
  memory.globalScanDone = false;
  SearchAgain(session);
}

// The file whose entry the line above line belongs to ("" for none): the nearest line above
// that is no continuation line, when it is a file line.
std::string EntryAbove(const FilesBbsDocument& document, uint32_t line) {
  uint32_t above = line - 1;
  while (above >= 1 && IsContinuationLine(document.GetText(above))) --above;
  return above >= 1 ? document.LineFileName(above) : std::string();
}

}  // namespace

void SearchForMatch(EditorSession& session) {
  NewSearch(session, {SearchKind::FileName, 40, "Filename to Search For...",
                      "Enter Name to Search For. Enter to Search. Alt-I to Search again", kMaxSearchText});
}

void SearchDescriptions(EditorSession& session) {
  const std::string again = CommandKeyName(session.ui().keys, kCmdSearchAgain);
  NewSearch(session, {SearchKind::Description, 20, "Text to Search For in the Descriptions...",
                      "Enter Text to Search For. Enter to Search. " + again + " to Search again",
                      kMaxDescriptionSearchText});
}

void SearchAgain(EditorSession& session) {
  SearchMemory& memory = session.memory().search;
  if (memory.Text().empty()) return;
  FilesBbsDocument& document = session.Document();
  const uint32_t start = document.CurrentLine + 1;
  LineSearch search(memory.kind, memory.Text());
  search.StartInEntry(EntryAbove(document, start));
  for (uint32_t line = start; line <= document.LineCount(); ++line) {
    if (!search.Next(document.GetText(line))) continue;
    session.GoToLine(static_cast<int>(line), session.State().CursorRow);
    session.view().RedrawWindow();
    return;
  }
  GlobalSearch(session);
}

}  // namespace kalmo
