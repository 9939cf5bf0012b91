// The windows of a list run: the scanning window that names each area as it is read (and says
// when a list cannot be created), and the small progress window of a batch run that shows
// which lists are being made.
#pragma once

#include <memory>
#include <string_view>

#include "frame/ui.h"
#include "toolkit/text_console.h"
#include "toolkit/window.h"

namespace kalmo {

// Framed from column 2, row 3 to column 53, row ScreenRows - 3, titled
// "┤ Scanning areas and creating list ├", in "Menu Normal" with a "Menu Border" frame. It is
// written like a console: each area's name on a line of its own, scrolling at the bottom.
class ScanningWindow {
 public:
  explicit ScanningWindow(Ui& ui);  // opens the window
  ~ScanningWindow();

  // The area's name, on a new line unless it is the first area of the area list (index 0).
  void ShowArea(int index, std::string_view name);
  // On a new line: the bell and " ■ Couldn't Create " + name; then one second's wait.
  void CouldNotCreate(std::string_view name);
  // The same with " ■ Couldn't Write " + name: the list could not be written to its end (the
  // old list stays).
  void CouldNotWrite(std::string_view name);
  // The same with " ■ Couldn't read any area, lists kept": not one area of the lists could be
  // read, so no list was replaced.
  void NothingRead();
  void Close();

 private:
  void Complain(std::string_view what, std::string_view name);

  Ui& ui_;
  std::unique_ptr<toolkit::Window> window_;
  std::unique_ptr<toolkit::TextConsole> console_;
};

// Framed, columns 54 to 78, rows 2 to 8, no title, "Menu Normal" and "Menu Border": in column 3
// "Creating filelist(s)" on row 1 and, on rows 3 to 5, "√ Total files", "√ New files",
// "√ Condensed files", with two blanks in place of the check mark for a list not asked for.
class BatchProgressWindow {
 public:
  BatchProgressWindow(Ui& ui, bool makeTotal, bool makeNews, bool makeCondensed);
  ~BatchProgressWindow();
  void Close();

 private:
  Ui& ui_;
  std::unique_ptr<toolkit::Window> window_;
};

}  // namespace kalmo
