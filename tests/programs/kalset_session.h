// A whole kalset session for tests: started on KALMO.CTL of the test's temporary directory
// (given with /S:, so kalset's other files are looked for there too) and run over a key script
// until the operator leaves.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "programs/kalset_main.h"
#include "settings/setup_file.h"
#include "tests/support/kalset_test_state.h"

namespace kalmo::testing {

class KalsetSessionTest : public KalsetTest {
 protected:
  std::string SettingsFile() const { return dir / "KALMO.CTL"; }
  // Reads the settings file as kalset's start does.
  void StartSession() {
    const KalsetOptions options = ParseKalsetArguments({"/S:" + SettingsFile()}, "/nowhere/");
    SetupRecord live;
    KeyDefinitionTable table{};
    ReadSetupFile(options.settingsPath, &live, &table);
    StartKalset(state, options, live, table);
    state.exitRequested = false;
  }
  // Starts as kalset does and runs the session; every key is used.
  void RunSession(std::initializer_list<toolkit::KeyCode> keys) {
    StartSession();
    Keys(keys);
    RunKalsetSession(state);
    EXPECT_EQ(backend.PendingInput(), 0u);
  }
};

}  // namespace kalmo::testing
