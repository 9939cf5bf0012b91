// kalset's state around a headless 80x25 console for screen tests: factory settings, the
// built-in key table, KALMO.CTL and the other files in a fresh temporary directory, a
// scripted keyboard, and readable screen dumps for failure messages. A test that uses it links
// kalmo_kalsettest.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/fault_injection.h"
#include "settings/setup_file.h"
#include "setup/kalset_state.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "toolkit/console.h"
#include "toolkit/headless_backend.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo::testing {

class KalsetTest : public ::testing::Test {
 protected:
  explicit KalsetTest(int rows = 25) : backend(80, rows), console(backend, rows), state(console) {
    // The drives of the factory settings (D:\RA\) and of the tests' boards (C:) are mapped, so
    // that path fields left on them give no warning unless a test takes a mapping away.
    environment.Set("KALMO_DRIVE_C", dir.path());
    environment.Set("KALMO_DRIVE_D", dir.path());
    SetDefaultSetup(&state.live);
    state.settingsPath = dir / "KALMO.CTL";
    state.filesDirectory = dir.path();
    state.savedChecksum = state.LiveChecksum();
    state.BeginWorking();
  }
  ~KalsetTest() override { platform::ClearFaults(); }

  void Keys(std::initializer_list<toolkit::KeyCode> keys) { backend.QueueKeys(keys); }
  void Type(std::string_view text) { backend.QueueText(text); }
  static toolkit::KeyCode Char(char ch) { return toolkit::KeyForCharacter(static_cast<uint8_t>(ch)); }

  std::string Row(int row) const { return console.screen().RowText(row); }
  std::string Text(int column, int row, int length) const { return console.screen().Text(column, row, length); }
  uint8_t Attr(int column, int row) const { return console.screen().AttrAt(column, row); }
  static std::string DumpOf(const toolkit::Screen& screen) {
    std::string all;
    for (int row = 1; row <= screen.Rows(); ++row) {
      char number[16];
      std::snprintf(number, sizeof number, "%2d|", row);
      all += number + screen.RowText(row) + "|\n";
    }
    return all;
  }
  std::string Dump() const { return DumpOf(console.screen()); }
  // True when some screen presented while keys were read showed text on the row.
  bool Showed(int row, std::string_view text) const {
    for (const toolkit::Screen& screen : backend.Screens())
      if (screen.RowText(row).find(text) != std::string::npos) return true;
    return false;
  }
  bool ShowedAnywhere(std::string_view text) const {
    for (const toolkit::Screen& screen : backend.Screens())
      for (int row = 1; row <= screen.Rows(); ++row)
        if (screen.RowText(row).find(text) != std::string::npos) return true;
    return false;
  }

  TempDir dir;
  ScopedEnvironment environment;
  toolkit::HeadlessBackend backend;
  toolkit::Console console;
  KalsetState state;
};

}  // namespace kalmo::testing
