// A kalmo program state around a headless console, for screen tests: default settings, the
// built-in key table, a scripted keyboard, and readable dumps of the screen for failure
// messages. Header-only: a test that uses it links kalmo_testapp.
#pragma once

#include <string>

#include "frame/kalmo_app.h"
#include "settings/setup_file.h"
#include "toolkit/console.h"
#include "toolkit/headless_backend.h"

namespace kalmo::testing {

class TestApp {
 public:
  explicit TestApp(int rows = 25) : backend(80, rows), console(backend, rows), app(console) {
    SetDefaultSetup(&app.setup);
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

  toolkit::HeadlessBackend backend;
  toolkit::Console console;
  KalmoApp app;
};

}  // namespace kalmo::testing
