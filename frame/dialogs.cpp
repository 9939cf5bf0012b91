// Message windows, the two choice menus and the file dialogs of kalmo.
#include "frame/dialogs.h"

#include <cstdlib>
#include <vector>

#include "frame/key_input.h"
#include "platform/text.h"
#include "toolkit/console_text.h"
#include "toolkit/hidden_cursor.h"
#include "toolkit/input_field.h"
#include "toolkit/row_menu.h"

namespace kalmo {

using toolkit::RowMenu;
using toolkit::RowMenuEntry;
using toolkit::RowMenuLayout;
using toolkit::Window;
using toolkit::WindowLayout;

namespace {

// "┤ ERROR ├" and friends: code page 437 180 and 195 around a word.
std::string FrameTitle(std::string_view word) {
  return std::string("\xB4 ") + std::string(word) + " \xC3";
}

std::unique_ptr<Window> OpenWindow(KalmoApp& app, WindowLayout layout) {
  auto window = toolkit::OpenedWindow(app.console, std::move(layout));
  if (!window) OutOfMemoryStop(app);
  return window;
}

toolkit::MenuColours ChoiceColours(KalmoApp& app) {
  toolkit::MenuColours colours;
  colours.normal = app.Colour(Colour::YesNoWindow);
  colours.frame = app.Colour(Colour::YesNoWindow);
  colours.hot = app.Colour(Colour::YesNoHiChar);
  colours.highlight = app.Colour(Colour::MenuSelectBar);
  return colours;
}

// Runs a one-row choice menu; the index of the entry chosen with Enter, hot letter or click,
// or -1 when the menu was left.
int RunChoice(KalmoApp& app, int left, int top, std::vector<RowMenuEntry> entries, int start,
              std::string help) {
  RowMenuLayout layout;
  layout.outer = RowMenuLayout::OuterAt(left, top, 0, entries);
  layout.entries = std::move(entries);
  layout.start = start;
  layout.colours = ChoiceColours(app);
  layout.helpLine = toolkit::HelpLine{toolkit::kStatusRow, 0, app.Colour(Colour::StatusLine)};
  layout.help = std::move(help);
  RowMenu menu(app.console, std::move(layout));
  toolkit::RowMenuResult result = menu.Run();
  return result.chosen ? result.index : -1;
}

}  // namespace

std::unique_ptr<Window> OpenMessageWindow(KalmoApp& app, int left, int top, int right,
                                          int bottom, std::string_view title) {
  WindowLayout layout = WindowLayout::Outer(left, top, right, bottom)
                          .Colours(app.Colour(Colour::MessageWindow), app.Colour(Colour::MessageFrame));
  if (!title.empty()) layout.WithTitle(std::string(title));
  return OpenWindow(app, std::move(layout));
}

std::unique_ptr<Window> OpenMenuWindow(KalmoApp& app, int left, int top, int right, int bottom,
                                       std::string_view title) {
  WindowLayout layout = WindowLayout::Outer(left, top, right, bottom);
  if (!title.empty()) layout.WithTitle(std::string(title));
  return OpenMenuWindow(app, std::move(layout));
}

std::unique_ptr<Window> OpenMenuWindow(KalmoApp& app, WindowLayout layout) {
  layout.Colours(app.Colour(Colour::MenuNormal), app.Colour(Colour::MenuBorder));
  return OpenWindow(app, std::move(layout));
}

void ErrorMessage(KalmoApp& app, int left, int top, int right, int bottom, std::string_view title,
                  std::initializer_list<CentredLine> lines) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, left, top, right, bottom, title);
  for (const CentredLine& line : lines) window->WriteCentred(line.row, line.text);
  ErrorSound(app);
  WaitForKeyMessage(app);
}

toolkit::MenuBarLayout MenuBarInMenuColours(const KalmoApp& app) {
  toolkit::MenuBarLayout layout;
  layout.row = 1;
  layout.colours.normal = app.Colour(Colour::MenuNormal);
  layout.colours.frame = app.Colour(Colour::MenuBorder);
  layout.colours.highlight = app.Colour(Colour::MenuSelectBar);
  layout.colours.hot = app.Colour(Colour::MenuHiCharacter);
  layout.help = toolkit::HelpLine{toolkit::kStatusRow, 0, app.Colour(Colour::StatusLine)};
  return layout;
}

bool YesNoChoice(KalmoApp& app) {
  int chosen = RunChoice(app, 30, 12, {{"Yes", 3, 1, 1, ""}, {"No", 10, 1, 2, ""}}, 0,
                         "Use arrowkeys to change option. Escape escapes. Enter choose.");
  return chosen == 0;
}

QuitAnswer QuitChoice(KalmoApp& app) {
  int chosen = RunChoice(app, 25, 12,
                         {{"Yes", 3, 1, 1, ""}, {"No", 10, 1, 2, ""}, {"Save & Exit", 15, 1, 3, ""}},
                         2, "Use arrowKeys to change option. Escape escapes. Enter choose.");
  if (chosen == 0) return QuitAnswer::Yes;
  if (chosen == 2) return QuitAnswer::SaveAndExit;
  return QuitAnswer::No;
}

bool FilesBbsMissingDialog(KalmoApp& app, const std::string& filesBbsPath) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 6, 4, 76, 9, FrameTitle("ERROR"));
  ErrorSound(app);
  window->WriteCentred(2, "Kalmo couldn't find files.bbs.");
  window->WriteCentred(3, "Do you wish to try to create it?");
  if (!YesNoChoice(app)) return false;
  platform::DosError error =
      CreateFilesBbsFromHeadText(filesBbsPath, app.SettingsDirectory() + "headtext.klm");
  if (error == platform::kDosOk) return true;
  window->ClearInside();
  window->WriteAt(1, 1, platform::DosErrorText(error));
  window->WriteCentred(2, "Couldn't create files.bbs.");
  WaitForKeyMessage(app);
  return false;
}

bool PathMissingDialog(KalmoApp& app, const std::string& path) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 10, 3, 70, 9);
  window->WriteCentred(2, "The following path does not exist");
  window->WriteCentred(3, path);
  ErrorSound(app);
  window->WriteCentred(4, "Do you wish to try to create the path?");
  if (!YesNoChoice(app)) return false;
  if (CreateAreaDirectory(path) == platform::kDosOk) return true;
  window->ClearInside();
  window->WriteCentred(2, "Operation was unsuccesful. Path Could not be created.");
  window->WriteCentred(3, "Please correct this problem before continuing.");
  WaitForKeyMessage(app);
  return false;
}

void TooManyFilesDialog(KalmoApp& app, std::string_view name) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 5, 10, 76, 16, "[ ERROR ]");
  ErrorSound(app);
  window->WriteCentred(2, "To many open files.");
  window->WriteCentred(3, "Can't open " + std::string(name));
  window->WriteCentred(4, "Increase FILES=XX in Config.Sys and reboot.");
  WaitForKeyMessage(app);
}

void AccessDeniedDialog(KalmoApp& app, std::string_view name) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 6, 10, 76, 17, "[ Access denied ]");
  ErrorSound(app);
  window->WriteCentred(2, "Access denied to " + std::string(name));
  window->WriteCentred(4, "It is probably in use by another process.");
  window->WriteCentred(5, "Wait a second then try again.");
  WaitForKeyMessage(app);
}

std::string SaveErrorDialog(KalmoApp& app, const std::string& path, platform::DosError e) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 5, 10, 76, 20, FrameTitle("ERROR"));
  ErrorSound(app);
  window->WriteAt(3, 2, "DOS Reports error " + platform::DosErrorText(e) + " while saving : ");
  window->WriteAt(3, 3, path);
  window->WriteAt(3, 4, "Enter new name and path to save elsewhere or <ESC> to skip save.");
  window->WriteAt(3, 5, "After this You better check why Kalmo was unable to save the file.");
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(7);
  field.fieldAttr = app.Colour(Colour::MenuSelectBar);
  field.width = 60;
  field.maxLength = 79;
  field.text = path;
  toolkit::InputResult answer = toolkit::InputField(app.console, field).Run();
  return answer.accepted() ? answer.text : std::string();
}

bool ChangedOnDiskDialog(KalmoApp& app, const std::string& path) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 6, 4, 76, 9, FrameTitle("WARNING"));
  ErrorSound(app);
  window->WriteCentred(2, "This files.bbs was changed on disk after Kalmo loaded it :");
  window->WriteCentred(3, path);
  window->WriteCentred(4, "Do you wish to overwrite it with your work?");
  return YesNoChoice(app);
}

void LongLinesKeptDialog(KalmoApp& app, const std::string& path, int count, uint16_t firstLine) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 5, 10, 76, 18, FrameTitle("WARNING"));
  ErrorSound(app);
  const std::string lines = count == 1 ? "1 line of" : std::to_string(count) + " lines of";
  window->WriteCentred(2, lines + " this files.bbs " + (count == 1 ? "is" : "are") + " longer than 150 characters :");
  window->WriteCentred(3, path);
  window->WriteCentred(4, (count == 1 ? "It is line " : "The first of them is line ") + std::to_string(firstLine) + ".");
  window->WriteCentred(6, "Nothing is cut: the rest goes on in continuation lines below,");
  window->WriteCentred(7, "which a save writes as they stand.");
  WaitForKeyMessage(app);
}

void WorkFileLeftOverDialog(KalmoApp& app, const std::string& path) {
  toolkit::HiddenCursor cursor(app.screen());
  auto window = OpenMessageWindow(app, 5, 10, 76, 18, FrameTitle("WARNING"));
  ErrorSound(app);
  window->WriteCentred(2, "A work file of an earlier save is still there :");
  window->WriteCentred(3, path);
  window->WriteCentred(5, "It may hold the only whole copy of an older files.bbs.");
  window->WriteCentred(6, "Kalmo leaves it alone. Compare it with files.bbs, then delete it.");
  WaitForKeyMessage(app);
}

void SetupErrorBox(KalmoApp& app, std::string_view message, std::string_view problem) {
  constexpr int kTextWidth = 59;
  const std::vector<std::string> lines =
      problem.empty() ? std::vector<std::string>() : platform::WrapLines(problem, kTextWidth);
  const int extra = static_cast<int>(lines.size());
  auto window = OpenMessageWindow(app, 10, 10, 72, 16 + extra, FrameTitle("error"));
  window->WriteCentred(2, message);
  for (int i = 0; i < extra; ++i) window->WriteCentred(3 + i, lines[static_cast<size_t>(i)]);
  window->WriteCentred(4 + extra, "Please, correct the setup and try again.");
  app.console.Delay(1000);
  app.console.DrainKeys();
  // What to correct stays until the sysop has read it.
  if (!lines.empty()) WaitForKeyMessage(app);
  window->Close();
}

InfoBox::InfoBox(KalmoApp& app, std::string_view message)
    : window_(OpenMenuWindow(app, 10, 11, 45, 15)) {
  window_->WriteCentred(2, message);
}

void OutOfMemoryStop(KalmoApp& app) {
  app.screen().Clear(0x07);
  app.screen().SetCursorShape(toolkit::CursorShape::Underline);
  app.console.Suspend();
  WriteConsoleLine("\xFE Sorry, Insufficient Memory");
  WriteErrorLine("kalmo: out of memory for a window: close other programs and start kalmo again");
  std::exit(1);
}

bool EditorFileDialogs::FilesBbsMissing(const std::string& path) {
  return FilesBbsMissingDialog(app_, path);
}
bool EditorFileDialogs::PathMissing(const std::string& path) { return PathMissingDialog(app_, path); }
void EditorFileDialogs::TooManyFiles(const std::string& name) { TooManyFilesDialog(app_, name); }
void EditorFileDialogs::AccessDenied(const std::string& name) { AccessDeniedDialog(app_, name); }
std::string EditorFileDialogs::SaveError(const std::string& path, platform::DosError e) {
  return SaveErrorDialog(app_, path, e);
}
void EditorFileDialogs::LoadingStarted(const std::string& path) {
  StatusMessage(app_, "Loading Files.Bbs : " + path);
}
bool EditorFileDialogs::ChangedOnDisk(const std::string& path) {
  return ChangedOnDiskDialog(app_, path);
}
void EditorFileDialogs::WorkFileLeftOver(const std::string& path) {
  WorkFileLeftOverDialog(app_, path);
}
void EditorFileDialogs::LongLinesKept(const std::string& path, int count, uint16_t firstLine) {
  LongLinesKeptDialog(app_, path, count, firstLine);
}

}  // namespace kalmo
