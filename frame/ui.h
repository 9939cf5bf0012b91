// What every screen of kalmo draws and waits with: the console, the settings read at start (its
// colours, key names, dates), and the two display switches the sysop sets while kalmo runs --
// /D on the command line, and the editor's "Display fileInfo" toggle, which lasts for the run
// (it is never written back to KALMO.CTL). The program builds one around its console; tests
// build their own around a headless console.
#pragma once

#include <cstdint>

#include "frame/kalmo_settings.h"
#include "toolkit/console.h"

namespace kalmo {

struct Ui {
  Ui(toolkit::Console& console, const KalmoSettings& settings)
      : console(console), settings(settings), setup(settings.setup), keys(settings.keys) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  toolkit::Console& console;
  const KalmoSettings& settings;
  const SetupRecord& setup;         // settings.setup
  const KeyDefinitionTable& keys;   // settings.keys
  bool debugMode = false;           // /D: the area pick list shows more per area
  bool fileInfoToggled = false;     // the editor's toggle flipped "Display fileInfo"

  // "Display fileInfo" as the sysop has it now.
  bool FileInfoShown() const { return setup.Flag(Setting::DisplayFileInfo) != fileInfoToggled; }
  toolkit::Screen& screen() { return console.screen(); }
  int ScreenRows() const { return console.Rows(); }
  uint8_t Colour(kalmo::Colour colour) const { return setup.GetColour(colour); }
  BbsKind Kind() const { return settings.Kind(); }
};

}  // namespace kalmo
