// Message windows, the two choice menus and the file dialogs of kalmo.
#include "frame/dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frame/key_input.h"
#include "platform/text.h"
#include "settings/date_format.h"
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

// OutOfMemoryStop ends the program, so the pointer returned is never null and callers use it
// untested.
std::unique_ptr<Window> OpenWindow(Ui& ui, WindowLayout layout) {
  auto window = toolkit::OpenedWindow(ui.console, std::move(layout));
  if (!window) OutOfMemoryStop(ui);
  return window;
}

toolkit::MenuColours ChoiceColours(Ui& ui) {
  toolkit::MenuColours colours;
  colours.normal = ui.Colour(Colour::YesNoWindow);
  colours.frame = ui.Colour(Colour::YesNoWindow);
  colours.hot = ui.Colour(Colour::YesNoHiChar);
  colours.highlight = ui.Colour(Colour::MenuSelectBar);
  return colours;
}

// Runs a one-row choice menu; the index of the entry chosen with Enter, hot letter or click,
// or -1 when the menu was left.
int RunChoice(Ui& ui, int left, int top, std::vector<RowMenuEntry> entries, int start,
              std::string help) {
  RowMenuLayout layout;
  // The outline is measured from the entries, so this must come before they are moved into the
  // layout.
  layout.outer = RowMenuLayout::OuterAt(left, top, 0, entries);
  layout.entries = std::move(entries);
  layout.start = start;
  layout.colours = ChoiceColours(ui);
  layout.helpLine = toolkit::HelpLine{toolkit::kStatusRow, 0, ui.Colour(Colour::StatusLine)};
  layout.help = std::move(help);
  RowMenu menu(ui.console, std::move(layout));
  toolkit::RowMenuResult result = menu.Run();
  // The index follows the order of the entries passed in, so YesNoChoice and QuitChoice depend on
  // the order of their lists.
  return result.chosen ? result.index : -1;
}

}  // namespace

// The caller owns the window and must keep the pointer for as long as the message is to be held.
// An empty title leaves the layout without one.
std::unique_ptr<Window> OpenMessageWindow(Ui& ui, int left, int top, int right,
                                          int bottom, std::string_view title) {
  WindowLayout layout = WindowLayout::Outer(left, top, right, bottom)
                            .Colours(ui.Colour(Colour::MessageWindow), ui.Colour(Colour::MessageFrame));
  if (!title.empty()) layout.WithTitle(std::string(title));
  return OpenWindow(ui, std::move(layout));
}

std::unique_ptr<Window> OpenMenuWindow(Ui& ui, int left, int top, int right, int bottom,
                                       std::string_view title) {
  WindowLayout layout = WindowLayout::Outer(left, top, right, bottom);
  if (!title.empty()) layout.WithTitle(std::string(title));
  return OpenMenuWindow(ui, std::move(layout));
}

// The overload taking coordinates ends here too, so the menu colours are set in this one place,
// after whatever the caller put in the layout.
std::unique_ptr<Window> OpenMenuWindow(Ui& ui, WindowLayout layout) {
  layout.Colours(ui.Colour(Colour::MenuNormal), ui.Colour(Colour::MenuBorder));
  return OpenWindow(ui, std::move(layout));
}

void ErrorMessage(Ui& ui, int left, int top, int right, int bottom, std::string_view title,
                  std::initializer_list<CentredLine> lines) {
  // Declared before the window, so it is destroyed after it: the cursor guard outlasts the
  // message. The other dialogs keep the same order.
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, left, top, right, bottom, title);
  for (const CentredLine& line : lines) window->WriteCentred(line.row, line.text);
  ErrorSound(ui);
  WaitForKeyMessage(ui);
}

// Fills in the row, the colours and the help line only; what the bar offers is left to the caller.
toolkit::MenuBarLayout MenuBarInMenuColours(const Ui& ui) {
  toolkit::MenuBarLayout layout;
  layout.row = 1;
  layout.colours.normal = ui.Colour(Colour::MenuNormal);
  layout.colours.frame = ui.Colour(Colour::MenuBorder);
  layout.colours.highlight = ui.Colour(Colour::MenuSelectBar);
  layout.colours.hot = ui.Colour(Colour::MenuHiCharacter);
  layout.help = toolkit::HelpLine{toolkit::kStatusRow, 0, ui.Colour(Colour::StatusLine)};
  return layout;
}

// Starts on Yes, so Enter alone agrees. Leaving the menu gives -1 and counts as No. The menu opens
// at row 12, below the question windows of this file, which end at row 9, so the question stays
// readable.
bool YesNoChoice(Ui& ui) {
  int chosen = RunChoice(ui, 30, 12, {{"Yes", 3, 1, 1, ""}, {"No", 10, 1, 2, ""}}, 0,
                         "Use arrowkeys to change option. Escape escapes. Enter choose.");
  return chosen == 0;
}

// Starts on entry 2, Save & Exit, so Enter alone saves. Entry 1 (No) and -1 (menu left) both end
// in QuitAnswer::No, which makes Escape the answer that does not quit.
QuitAnswer QuitChoice(Ui& ui) {
  int chosen = RunChoice(ui, 25, 12,
                         {{"Yes", 3, 1, 1, ""}, {"No", 10, 1, 2, ""}, {"Save & Exit", 15, 1, 3, ""}},
                         2, "Use arrowKeys to change option. Escape escapes. Enter choose.");
  if (chosen == 0) return QuitAnswer::Yes;
  if (chosen == 2) return QuitAnswer::SaveAndExit;
  return QuitAnswer::No;
}

// True only when the file was created just now, so the caller can go on with it. A No returns
// false at once; a failed attempt is reported first and then returns false too.
bool FilesBbsMissingDialog(Ui& ui, const std::string& filesBbsPath) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 6, 4, 76, 9, FrameTitle("ERROR"));
  ErrorSound(ui);
  window->WriteCentred(2, "Kalmo couldn't find files.bbs.");
  window->WriteCentred(3, "Do you wish to try to create it?");
  if (!YesNoChoice(ui)) return false;
  // The file name is joined on directly, so SettingsDirectory() has to end in a path separator.
  platform::DosError error =
      CreateFilesBbsFromHeadText(filesBbsPath, ui.settings.SettingsDirectory() + "headtext.klm");
  if (error == platform::kDosOk) return true;
  // The failure is shown in the window that asked the question, so the old text has to go first.
  window->ClearInside();
  window->WriteAt(1, 1, platform::DosErrorText(error));
  window->WriteCentred(2, "Couldn't create files.bbs.");
  WaitForKeyMessage(ui);
  return false;
}

// Same contract as FilesBbsMissingDialog: true means that the directory was made on the operator's
// Yes. The error code is not shown here, only that the attempt failed.
bool PathMissingDialog(Ui& ui, const std::string& path) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 10, 3, 70, 9);
  window->WriteCentred(2, "The following path does not exist");
  window->WriteCentred(3, path);
  ErrorSound(ui);
  window->WriteCentred(4, "Do you wish to try to create the path?");
  if (!YesNoChoice(ui)) return false;
  if (CreateAreaDirectory(path) == platform::kDosOk) return true;
  window->ClearInside();
  window->WriteCentred(2, "Operation was unsuccesful. Path Could not be created.");
  window->WriteCentred(3, "Please correct this problem before continuing.");
  WaitForKeyMessage(ui);
  return false;
}

// Only informs: it offers no choice and returns nothing, so whatever follows the failed open is up
// to the caller. AccessDeniedDialog works the same way.
void TooManyFilesDialog(Ui& ui, std::string_view name) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 10, 76, 16, "[ ERROR ]");
  ErrorSound(ui);
  window->WriteCentred(2, "To many open files.");
  window->WriteCentred(3, "Can't open " + std::string(name));
  window->WriteCentred(4, "Increase FILES=XX in Config.Sys and reboot.");
  WaitForKeyMessage(ui);
}

void AccessDeniedDialog(Ui& ui, std::string_view name) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 6, 10, 76, 17, "[ Access denied ]");
  ErrorSound(ui);
  window->WriteCentred(2, "Access denied to " + std::string(name));
  window->WriteCentred(4, "It is probably in use by another process.");
  window->WriteCentred(5, "Wait a second then try again.");
  WaitForKeyMessage(ui);
}

// Returns the path to save to next, or an empty string to skip the save. Accepting an emptied
// field therefore has the same effect as Escape.
std::string SaveErrorDialog(Ui& ui, const std::string& path, platform::DosError e) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 10, 76, 20, FrameTitle("ERROR"));
  ErrorSound(ui);
  window->WriteAt(3, 2, "DOS Reports error " + platform::DosErrorText(e) + " while saving : ");
  window->WriteAt(3, 3, path);
  window->WriteAt(3, 4, "Enter new name and path to save elsewhere or <ESC> to skip save.");
  window->WriteAt(3, 5, "After this You better check why Kalmo was unable to save the file.");
  toolkit::InputFieldLayout field;
  // The field is placed by screen position, not by position in the window, so both coordinates are
  // converted. Sixty columns from inside column 3 end at column 62, within the 70 columns between
  // the frame sides at 5 and 76.
  field.column = window->ScreenColumn(3);
  field.row = window->ScreenRow(7);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = 60;
  // The text may be longer than the 60 columns of the field.
  field.maxLength = 79;
  // Starting from the path that failed lets the operator change part of it; Enter without a change
  // returns the same path.
  field.text = path;
  toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  return answer.accepted() ? answer.text : std::string();
}

// True means overwrite the file on disk. Leaving the menu counts as No, so Escape never agrees to
// the overwrite.
bool ChangedOnDiskDialog(Ui& ui, const std::string& path) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 6, 4, 76, 9, FrameTitle("WARNING"));
  ErrorSound(ui);
  window->WriteCentred(2, "This files.bbs was changed on disk after Kalmo loaded it :");
  window->WriteCentred(3, path);
  window->WriteCentred(4, "Do you wish to overwrite it with your work?");
  return YesNoChoice(ui);
}

void LongLinesKeptDialog(Ui& ui, const std::string& path, int count, uint32_t firstLine) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 10, 76, 18, FrameTitle("WARNING"));
  ErrorSound(ui);
  const std::string lines = count == 1 ? "1 line of" : std::to_string(count) + " lines of";
  window->WriteCentred(2, lines + " this files.bbs " + (count == 1 ? "is" : "are") + " longer than 150 characters :");
  window->WriteCentred(3, path);
  window->WriteCentred(4, (count == 1 ? "It is line " : "The first of them is line ") + std::to_string(firstLine) + ".");
  window->WriteCentred(6, "Nothing is cut: the rest goes on in continuation lines below,");
  window->WriteCentred(7, "which a save writes as they stand.");
  WaitForKeyMessage(ui);
}

void TooLongToEditDialog(Ui& ui, const std::string& path, uint64_t memoryLimit) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 10, 76, 18, FrameTitle("ERROR"));
  ErrorSound(ui);
  constexpr uint64_t kKilobyte = 1000;
  constexpr uint64_t kMegabyte = 1000 * kKilobyte;
  // Units are decimal and fractions are dropped: 2,500,000 shows as 2 MB and 640,000 as 640 KB.
  // Below 1000 bytes the division gives 0, which is raised to 1 so that the message never speaks
  // of 0 KB.
  const std::string room = memoryLimit >= kMegabyte
                               ? GroupedNumber64(memoryLimit / kMegabyte, 0) + " MB"
                               : GroupedNumber64(std::max<uint64_t>(memoryLimit / kKilobyte, 1), 0) + " KB";
  window->WriteCentred(2, "File is too long to edit with KALMO");
  window->WriteCentred(3, "Kalmo only has room for " + room + " of lines");
  window->WriteCentred(5, path);
  window->WriteCentred(6, "Split the area, or edit it on a machine with more memory.");
  WaitForKeyMessage(ui);
}

// Touches no file itself. The text promises that the work file is left alone, so any cleaning up
// added here would make the message untrue.
void WorkFileLeftOverDialog(Ui& ui, const std::string& path) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 10, 76, 18, FrameTitle("WARNING"));
  ErrorSound(ui);
  window->WriteCentred(2, "A work file of an earlier save is still there :");
  window->WriteCentred(3, path);
  window->WriteCentred(5, "It may hold the only whole copy of an older files.bbs.");
  window->WriteCentred(6, "Kalmo leaves it alone. Compare it with files.bbs, then delete it.");
  WaitForKeyMessage(ui);
}

void SetupErrorBox(Ui& ui, std::string_view message, std::string_view problem) {
  // The window has 61 columns between its frame sides at 10 and 72, so lines of 59 leave a blank
  // on either side.
  constexpr int kTextWidth = 59;
  const std::vector<std::string> lines =
      problem.empty() ? std::vector<std::string>() : platform::WrapLines(problem, kTextWidth);
  // Each wrapped line makes the window one row taller and moves the closing sentence down by one.
  // With two lines the bottom is at 18, the problem fills rows 3 and 4, and the closing sentence
  // stands in row 6.
  const int extra = static_cast<int>(lines.size());
  auto window = OpenMessageWindow(ui, 10, 10, 72, 16 + extra, FrameTitle("error"));
  window->WriteCentred(2, message);
  for (int i = 0; i < extra; ++i) window->WriteCentred(3 + i, lines[static_cast<size_t>(i)]);
  window->WriteCentred(4 + extra, "Please, correct the setup and try again.");
  // The box stays for at least a second, and keys typed up to then are thrown away, so a key
  // pressed ahead cannot dismiss the problem text unread. Without a problem text nothing waits for
  // a key, and the box closes after that second.
  ui.console.Delay(1000);
  ui.console.DrainKeys();
  // What to correct stays until the sysop has read it.
  if (!lines.empty()) WaitForKeyMessage(ui);
  window->Close();
}

// Returns at once instead of waiting for a key, so the caller can work while the message is up;
// window_ holds the window for the object.
InfoBox::InfoBox(Ui& ui, std::string_view message)
    : window_(OpenMenuWindow(ui, 10, 11, 45, 15)) {
  window_->WriteCentred(2, message);
}

// Does not return, which OpenWindow relies on. std::exit runs no destructors of local objects, so
// a HiddenCursor further up the call chain will not undo its work; the screen and the cursor shape
// are therefore put right here by hand.
void OutOfMemoryStop(Ui& ui) {
  ui.screen().Clear(0x07);
  ui.screen().SetCursorShape(toolkit::CursorShape::Underline);
  // The console has to let go of the screen before the plain lines below are written.
  ui.console.Suspend();
  WriteConsoleLine("\xFE Sorry, Insufficient Memory");
  // Said again on standard error, so that the reason is still seen when standard output is
  // redirected.
  WriteErrorLine("kalmo: out of memory for a window: close other programs and start kalmo again");
  std::exit(1);
}

// These methods hold no logic of their own: they add ui_ and pass the call on, so a change to a
// dialog's text or to the meaning of its answer belongs in the function it calls.
bool EditorFileDialogs::FilesBbsMissing(const std::string& path) {
  return FilesBbsMissingDialog(ui_, path);
}
bool EditorFileDialogs::PathMissing(const std::string& path) { return PathMissingDialog(ui_, path); }
void EditorFileDialogs::TooManyFiles(const std::string& name) { TooManyFilesDialog(ui_, name); }
void EditorFileDialogs::AccessDenied(const std::string& name) { AccessDeniedDialog(ui_, name); }
std::string EditorFileDialogs::SaveError(const std::string& path, platform::DosError e) {
  return SaveErrorDialog(ui_, path, e);
}
// Uses the status message instead of a window and asks for no key, so loading is not held up.
void EditorFileDialogs::LoadingStarted(const std::string& path) {
  StatusMessage(ui_, "Loading Files.Bbs : " + path);
}
bool EditorFileDialogs::ChangedOnDisk(const std::string& path) {
  return ChangedOnDiskDialog(ui_, path);
}
void EditorFileDialogs::WorkFileLeftOver(const std::string& path) {
  WorkFileLeftOverDialog(ui_, path);
}
void EditorFileDialogs::LongLinesKept(const std::string& path, int count, uint32_t firstLine) {
  LongLinesKeptDialog(ui_, path, count, firstLine);
}

}  // namespace kalmo
