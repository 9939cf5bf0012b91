// The message windows and choice menus of kalmo: the common look of its framed message
// windows, the two one-row choice menus, the dialogs for a missing files.bbs, a missing
// directory, too many open files, denied access and a failed save, the setup error box, the
// information box shown while area data is read, and the out-of-memory stop.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "filesbbs/filesbbs_io.h"
#include "frame/ui.h"
#include "platform/dos_error.h"
#include "toolkit/menu_bar.h"
#include "toolkit/window.h"

namespace kalmo {

// A framed message window at an outer rectangle (frame included), inside in "Message Window",
// frame and title in "Message Frame", the title centred in the top frame. Open on return; it
// closes when destroyed. An empty title: none.
std::unique_ptr<toolkit::Window> OpenMessageWindow(Ui& ui, int left, int top, int right,
                                                   int bottom, std::string_view title = {});
// The same in "Menu Normal" with a "Menu Border" frame.
std::unique_ptr<toolkit::Window> OpenMenuWindow(Ui& ui, int left, int top, int right,
                                                int bottom, std::string_view title = {});
// A window of any layout (a title, rows that follow ScreenRows) in those colours.
std::unique_ptr<toolkit::Window> OpenMenuWindow(Ui& ui, toolkit::WindowLayout layout);

// A message window (title optional) with lines centred on their rows, the error sound and a
// wait for a key; the text cursor is hidden meanwhile and the window closed on return.
struct CentredLine {
  int row;
  std::string_view text;
};
void ErrorMessage(Ui& ui, int left, int top, int right, int bottom, std::string_view title,
                  std::initializer_list<CentredLine> lines);

// A menu bar on row 1 in the menu colours ("Menu Normal", "Menu Border", "Menu Select bar",
// "Menu Hi character") with the help of its entries on the status line in "Status Line"; the
// caller adds the titles.
toolkit::MenuBarLayout MenuBarInMenuColours(const Ui& ui);

// One-row menu at column 30, row 12: "Yes" (highlighted first) and "No". True only when "Yes"
// was chosen with Enter (or its hot letter or a click).
bool YesNoChoice(Ui& ui);

enum class QuitAnswer { No, Yes, SaveAndExit };
// One-row menu at column 25, row 12: "Yes", "No", "Save & Exit" (highlighted first).
QuitAnswer QuitChoice(Ui& ui);

// files.bbs not found (DOS error 2): asks whether to create it; "Yes" creates it with the lines
// of headtext.klm from the program directory. True when the file was created.
bool FilesBbsMissingDialog(Ui& ui, const std::string& filesBbsPath);
// A directory is missing: asks whether to create it. True when it was created.
bool PathMissingDialog(Ui& ui, const std::string& path);
void TooManyFilesDialog(Ui& ui, std::string_view name);
void AccessDeniedDialog(Ui& ui, std::string_view name);
// DOS error e while saving to path: the new name the operator entered, or empty (Escape).
std::string SaveErrorDialog(Ui& ui, const std::string& path, platform::DosError e);
// The files.bbs at path changed on disk since it was loaded: asks whether to write over it.
// True for "Yes".
bool ChangedOnDiskDialog(Ui& ui, const std::string& path);
// The files.bbs just loaded had lines longer than 150 characters: says how many, where the
// first is, and that each goes on in continuation lines; waits for a key.
void LongLinesKeptDialog(Ui& ui, const std::string& path, int count, uint32_t firstLine);
// The files.bbs at path needs more memory than a document may take (memoryLimit bytes): "File
// is too long to edit with KALMO", the room there is, the file and what to do; waits for a key.
void TooLongToEditDialog(Ui& ui, const std::string& path, uint64_t memoryLimit);
// The work file of an older or interrupted save is beside files.bbs: says so (it is kept) and
// waits for a key.
void WorkFileLeftOverDialog(Ui& ui, const std::string& path);
// The message, the problem under it (wrapped, naming the file or setting and the fix) and
// "Please, correct the setup and try again."; keys typed before are discarded after a second.
// Without a problem the box goes by itself then; with one it stays until a key.
void SetupErrorBox(Ui& ui, std::string_view message, std::string_view problem = {});

// The information box (columns 10-45, rows 11-15, "Menu Normal" / "Menu Border"), message
// centred on row 2; stays on the screen while it lives.
class InfoBox {
 public:
  InfoBox(Ui& ui, std::string_view message);
  toolkit::Window& window() { return *window_; }

 private:
  std::unique_ptr<toolkit::Window> window_;
};

// "■ Sorry, Insufficient Memory" on the console after the screen is given back (and a line on
// standard error); exit code 1.
[[noreturn]] void OutOfMemoryStop(Ui& ui);

// The dialogs as the files.bbs loader and saver ask for them.
class EditorFileDialogs : public FilesBbsDialogs {
 public:
  explicit EditorFileDialogs(Ui& ui) : ui_(ui) {}
  bool FilesBbsMissing(const std::string& path) override;
  bool PathMissing(const std::string& path) override;
  void TooManyFiles(const std::string& name) override;
  void AccessDenied(const std::string& name) override;
  std::string SaveError(const std::string& path, platform::DosError e) override;
  void LoadingStarted(const std::string& path) override;
  bool ChangedOnDisk(const std::string& path) override;
  void WorkFileLeftOver(const std::string& path) override;
  void LongLinesKept(const std::string& path, int count, uint32_t firstLine) override;

 private:
  Ui& ui_;
};

}  // namespace kalmo
