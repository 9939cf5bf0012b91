// kalmo's parts around a headless console, for screen tests, as the program builds them: the
// settings (the defaults, which a test may change before it runs a screen), the Ui, the board's
// areas, the document and the editor's memory, a batch log and the command line's options; a
// scripted keyboard, and readable dumps of the screen for failure messages. Header-only: a test
// that uses it links kalmo_testapp.
#pragma once

#include <string>

#include "batchlog/batch_log.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "frame/board_areas.h"
#include "frame/command_line.h"
#include "frame/kalmo_settings.h"
#include "frame/ui.h"
#include "settings/setup_file.h"
#include "toolkit/console.h"
#include "toolkit/headless_backend.h"

namespace kalmo::testing {

// Backend: the headless backend or one derived from it (that keeps more of what it shows).
template <typename Backend>
class BasicTestApp {
 public:
  explicit BasicTestApp(int rows = 25) : backend(80, rows), console(backend, rows), ui(console, settings) {
    SetDefaultSetup(&settings.setup);
  }

  std::string Row(int row) const { return console.screen().RowText(row); }
  std::string Text(int column, int row, int length) const {
    return console.screen().Text(column, row, length);
  }
  uint8_t Attr(int column, int row) const { return console.screen().AttrAt(column, row); }

  // Every row of the screen, numbered, for failure messages.
  std::string Dump() const {
    std::string all;
    for (int row = 1; row <= console.screen().Rows(); ++row) {
      if (row < 10) all += ' ';
      all += std::to_string(row) + "|" + Row(row) + "|\n";
    }
    return all;
  }

  Backend backend;
  toolkit::Console console;
  KalmoSettings settings;
  SetupRecord& setup = settings.setup;
  Ui ui;
  BoardAreas areas;
  FilesBbsDocument document;
  EditorMemory editorMemory;
  BatchLog batchLog;
  StartupOptions options;
};

using TestApp = BasicTestApp<toolkit::HeadlessBackend>;

}  // namespace kalmo::testing
