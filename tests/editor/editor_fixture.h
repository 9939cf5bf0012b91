// The editor on a small board made in a temporary directory: a RemoteAccess 2.xx database with
// two areas (C:\FILES\UTILS\ and C:\FILES\GAMES\, drive C: mapped to the directory), the
// editor window open on the first area's FILES.BBS, and helpers that feed keys through the
// headless backend into the editor's main loop, so that loading and saving really happen on
// disk.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "areas/area_pick.h"
#include "editor/editor_loop.h"
#include "editor/editor_menu.h"
#include "editor/editor_view.h"
#include "platform/fault_injection.h"
#include "platform/text.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "tools/board_maker.h"

namespace kalmo::testing {

// Colours that tell every part of the editor screen apart.
inline constexpr uint8_t kEditScreen = 0x1E;
inline constexpr uint8_t kEditBorder = 0x1F;
inline constexpr uint8_t kTaggedLine = 0x4E;
inline constexpr uint8_t kCursorLine = 0x2F;

// count lines " line 1" .. " line <count>".
inline std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(" line " + std::to_string(i));
  return lines;
}

// Lines joined with CR LF, each ended by one.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class EditorTest : public ::testing::Test {
 protected:
  explicit EditorTest(int rows = 25) : t_(std::make_unique<TestApp>(rows)) {}

  void SetUp() override {
    std::vector<PlannedArea> areas(2);
    areas[0].area.name = "General Utilities";
    areas[0].area.downloadPath = DownloadPathFor("UTILS");
    areas[0].directory = "UTILS";
    areas[1].area.name = "Games";
    areas[1].area.downloadPath = DownloadPathFor("GAMES");
    areas[1].directory = "GAMES";
    std::string error;
    ASSERT_TRUE(WriteBoardFrame(dir_.path(), BbsKind::RemoteAccess2, areas, &error)) << error;
    setenv("KALMO_DRIVE_C", dir_.path().c_str(), 1);
    setenv("KALMO_HOME", dir_.path().c_str(), 1);
    SetupRecord& setup = t_->setup;
    setup.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess2));
    setup.SetText(Setting::PathToBbsFiles, "C:\\BBS\\");
    setup.SetFlag(Setting::DisplayFileInfo, false);
    setup.SetColour(Colour::EditScreen, kEditScreen);
    setup.SetColour(Colour::EditBorder, kEditBorder);
    setup.SetColour(Colour::TaggedLine, kTaggedLine);
    setup.SetColour(Colour::CursorLine, kCursorLine);
    ASSERT_TRUE(EnsureAreaList(t_->ui, t_->areas));
    t_->areas.current = 0;
  }

  void TearDown() override {
    view_.reset();
    session_.reset();
    platform::ClearFaults();
    unsetenv("KALMO_DRIVE_C");
    unsetenv("KALMO_HOME");
  }

  SetupRecord& setup() { return t_->setup; }
  Ui& ui() { return t_->ui; }
  BoardAreas& areas() { return t_->areas; }
  EditorMemory& memory() { return t_->editorMemory; }
  TestApp& screen() { return *t_; }
  toolkit::HeadlessBackend& backend() { return t_->backend; }
  EditorSession& session() { return *session_; }
  EditorView& view() { return *view_; }
  FilesBbsDocument& document() { return t_->document; }
  EditorState& state() { return session_->State(); }

  // Native path of a file in an area's download directory.
  std::string AreaFile(std::string_view name, int area = 0) const {
    return dir_ / ((area == 0 ? "FILES/UTILS/" : "FILES/GAMES/") + std::string(name));
  }
  std::string FilesBbs(int area = 0) const { return AreaFile("FILES.BBS", area); }

  // Writes the first area's FILES.BBS and opens the editor on it.
  void OpenBytes(std::string_view bytes) {
    WriteFile(FilesBbs(), bytes);
    OpenEditor();
  }
  void Open(const std::vector<std::string>& lines) { OpenBytes(CrLf(lines)); }

  void OpenEditor() {
    view_.reset();
    session_ = std::make_unique<EditorSession>(ui(), areas(), document(), memory());
    view_ = std::make_unique<EditorView>(*session_);
    ASSERT_TRUE(view_->Open());
    ASSERT_EQ(session_->LoadCurrentArea(), LoadResult::Loaded);
    view_->DrawScrollBar();
    session_->RefreshScreen();
    backend().ClearTones();
  }

  // Runs the editor's main loop over the queued input, then shows the screen as the loop
  // would before its next key.
  void Run() {
    while (backend().PendingInput() > 0 || state().PendingEvent.kind != toolkit::InputEvent::Kind::None) {
      if (state().QuitRequested) break;
      RunEditorTurn(*session_);
    }
    session_->RefreshScreen();
  }
  void Press(std::initializer_list<toolkit::KeyCode> keys) {
    backend().QueueKeys(keys);
    Run();
  }
  void Press(toolkit::KeyCode key, int times = 1) {
    for (int i = 0; i < times; ++i) backend().QueueKey(key);
    Run();
  }
  void Type(std::string_view text) {
    backend().QueueText(text);
    Run();
  }
  void Click(toolkit::MouseButton button, int column, int row) {
    backend().QueueClick(button, column, row);
    Run();
  }

  std::string Line(int line) { return std::string(document().GetText(static_cast<uint32_t>(line))); }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (uint32_t line = 1; line <= document().LineCount(); ++line) lines.emplace_back(document().GetText(line));
    return lines;
  }
  int CurrentLine() { return static_cast<int>(document().CurrentLine); }
  int Column() { return state().CursorColumn; }
  int Row() { return state().CursorRow; }

  // A text as a window row shows it: padded or cut to 78 columns.
  static std::string Shown(std::string_view text) { return platform::Fit(text, kViewWidth); }
  // The text a window row shows (78 columns) and its attribute.
  std::string RowText(int row) { return screen().Text(2, row + 2, kViewWidth); }
  uint8_t RowAttr(int row) { return screen().Attr(2, row + 2); }

  // True when the tones played hold the edge blip (500 Hz then 1000 Hz).
  bool Blipped() const {
    const auto& tones = t_->backend.Tones();
    for (size_t i = 0; i + 1 < tones.size(); ++i)
      if (tones[i].hertz == 500 && tones[i + 1].hertz == 1000) return true;
    return false;
  }
  bool InvalidKeySounded() const {
    for (const toolkit::Tone& tone : t_->backend.Tones())
      if (tone.hertz == 50) return true;
    return false;
  }

  TempDir dir_;
  std::unique_ptr<TestApp> t_;
  std::unique_ptr<EditorSession> session_;
  std::unique_ptr<EditorView> view_;
};

}  // namespace kalmo::testing
