// The editor stand-in of the disk, file and search command tests.
#include "tests/editor/disk_session_double.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "areadb/bbs_kind.h"
#include "filesbbs/filesbbs_io.h"
#include "filesbbs/line_operations.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/fault_injection.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "settings/setup_file.h"
#include "tools/board_maker.h"

namespace kalmo::testing {

// Keeps each presented screen as one string, every row ended by a newline. Only the characters are
// kept, not the colours.
void RecordingBackend::Present(const toolkit::Screen& screen) {
  HeadlessBackend::Present(screen);
  if (!keepFrames) return;
  std::string all;
  for (int row = 1; row <= screen.Rows(); ++row) all += screen.RowText(row) + "\n";
  frames.push_back(std::move(all));
}

// Looks through all frames kept since the last clear, so a message already painted over is still
// found. A text that runs on from one row to the next is not.
bool RecordingBackend::Showed(std::string_view text) const {
  for (const std::string& frame : frames) {
    if (frame.find(text) != std::string::npos) return true;
  }
  return false;
}

// Rows count from 1: for row 3 the loop steps past two newlines. A row beyond the frame, or no
// frame at all, gives an empty string.
std::string RecordingBackend::LastFrameRow(int row) const {
  if (frames.empty() || row < 1) return "";
  size_t start = 0;
  for (int i = 1; i < row; ++i) {
    start = frames.back().find('\n', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  return frames.back().substr(start, frames.back().find('\n', start) - start);
}

TestBoard::TestBoard(std::vector<std::string> names) : TestBoard(std::move(names), {}) {}

// An area without a name of its own is called after its directory: "UTILS" becomes "Area UTILS".
TestBoard::TestBoard(std::vector<std::string> dirs, const std::vector<std::string>& names)
    : directories(std::move(dirs)) {
  std::vector<PlannedArea> planned;
  for (size_t i = 0; i < directories.size(); ++i) {
    const std::string& directory = directories[i];
    PlannedArea area;
    area.directory = directory;
    area.area.name = i < names.size() ? names[i] : "Area " + directory;
    area.area.downloadPath = DownloadPathFor(directory);
    area.area.level = 10;
    planned.push_back(area);
  }
  std::string error;
  // A constructor cannot use the ASSERT macros, which return from the function, so a failed write
  // is recorded and construction goes on.
  if (!WriteBoardFrame(temp.path(), BbsKind::RemoteAccess1, planned, &error)) ADD_FAILURE() << error;
  // The variable belongs to the whole process, so one board at a time can be drive C:, and it must
  // exist before a TestEditor is made.
  setenv("KALMO_DRIVE_C", temp.path().c_str(), 1);
}

TestBoard::~TestBoard() { unsetenv("KALMO_DRIVE_C"); }

// Gives the host's path, not a DOS one. An empty name gives the area's directory itself, and an
// area out of range throws.
std::string TestBoard::File(int area, std::string_view name) const {
  return temp / ("FILES/" + directories.at(static_cast<size_t>(area)) + "/" + std::string(name));
}

void TestBoard::Put(int area, std::string_view name, std::string_view bytes) const {
  WriteFile(File(area, name), bytes);
}

// The file must have been Put already. A failed ASSERT here leaves only this function; the calling
// test runs on.
void TestBoard::Stamp(int area, std::string_view name, const platform::DateTime& when) const {
  platform::DosFile file;
  ASSERT_EQ(file.Open(File(area, name), platform::OpenMode::ReadWrite), 0) << name;
  ASSERT_EQ(file.SetStamp(platform::ToDosStamp(when)), 0) << name;
}

// The fixed clock makes dates predictable: text that takes in today's date reads 12-20-26 in
// month-first order.
TestEditor::TestEditor(int rows)
    : BasicTestApp<RecordingBackend>(rows),
      session(ui, areas, document, editorMemory),
      state(session.State()),
      clock({2026, 12, 20, 10, 30, 0, 0}) {
  session.SetView(*this);
  platform::InstallClock(&clock);
  // Reads the areas from drive C:, and without a board there the list stays empty and loaded is
  // false.
  areas.list.Create(BbsKind::RemoteAccess1, "C:\\BBS\\");
  areas.list.ReadAll();
  areas.loaded = areas.list.AreaCount() > 0;
}

TestEditor::~TestEditor() {
  // The installed clock is a member of this object, so the global pointer to it must go before the
  // object does. Faults are global too and would otherwise reach the next test.
  platform::InstallClock(nullptr);
  platform::ClearFaults();
}

bool TestEditor::Open(int area) { return session.SwitchToArea(area); }

std::vector<std::string> TestEditor::Lines() const {
  std::vector<std::string> lines;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) lines.emplace_back(document.GetText(line));
  return lines;
}

void TestEditor::RedrawWindow() {
  ++redraws;
  const int top = static_cast<int>(document.CurrentLine) - state.CursorRow;
  for (int row = 1; row <= session.WindowHeight(); ++row) DrawRow(row, top + row);
}

void TestEditor::DrawRow(int row, int line) {
  const uint32_t number = line >= 1 ? static_cast<uint32_t>(line) : 0;  // 0 reads as empty
  const std::string_view text = document.GetText(number);
  const bool tagged = document.IsTagged(number);
  // Window row 1 is screen row 3, and the text takes 78 columns from column 2.
  ui.screen().PutText(2, row + 2, platform::Fit(text, 78), ui.Colour(tagged ? Colour::TaggedLine : Colour::EditScreen));
}

void TestEditor::RedrawCurrentRow() { DrawRow(state.CursorRow, static_cast<int>(document.CurrentLine)); }

void TestEditor::ShowKeyHints() {
  ++keyHints;
  // The qualified name is needed: a plain ShowKeyHints would find this member and hide the free
  // function.
  kalmo::ShowKeyHints(ui);
}

void TestEditor::ForgetFileInfo() {
  ++infoForgotten;
  state.LastInfoName.clear();
  state.LastInfoText.clear();
}

toolkit::InputEvent TestEditor::StatusUntilKey(std::string_view text, int column) {
  // Recorded before the wait, so tests can check which messages asked for a key. The event read is
  // taken from the input, and the caller decides whether it has a further use.
  waitedMessages.emplace_back(text);
  StatusMessageAt(ui, column, text);
  return ReadEvent(ui);
}

}  // namespace kalmo::testing
