// The program-wide state of kalset: the console, the live settings and key table (what a save
// writes), the working copies that the open settings screen edits, the checksum of what was
// last read or saved, the settings-file path and the directory of kalset's other files, and
// kalset's own area list. Every screen of kalset works on this one object; tests make their
// own around a headless console.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "areadb/area_list.h"
#include "settings/key_table.h"
#include "settings/setup_record.h"
#include "toolkit/console.h"
#include "toolkit/entry_screen.h"
#include "toolkit/menu_common.h"
#include "toolkit/pick_list.h"
#include "toolkit/popup_menu.h"
#include "toolkit/window.h"

namespace kalmo {

struct KalsetState {
  explicit KalsetState(toolkit::Console& console) : console(console) {}
  KalsetState(const KalsetState&) = delete;
  KalsetState& operator=(const KalsetState&) = delete;

  toolkit::Console& console;
  SetupRecord live;
  KeyDefinitionTable liveKeys = DefaultKeyTable();
  SetupRecord working;
  KeyDefinitionTable workingKeys = DefaultKeyTable();
  std::string savedChecksum;     // SetupChecksum of the live copies as last read or saved
  std::string settingsPath;      // the KALMO.CTL that is read and saved
  std::string filesDirectory;    // areafile.klm, KALSET.HLP and HEADTEXT.KLM; ends in a separator
  bool helpAvailable = false;    // KALSET.HLP was opened at start
  // Joined in by the program: the help window on a topic, and the help compiler of the main
  // menu ("cOmpile help"; false when it failed, which ends kalset with exit code 1).
  std::function<void(int topic)> showHelpTopic;
  std::function<bool()> compileHelp;

  AreaList areas;                // read for the area inclusion editor
  bool areaListLoaded = false;
  // The L/P/F marks were changed since the last save: leaving asks about them too, although
  // they are not part of the settings checksum.
  bool areaMarksChanged = false;

  // The files the last save wrote, full native paths ("" before a save); said again on
  // standard output when kalset ends.
  std::string savedTo;

  bool exitRequested = false;
  std::unique_ptr<toolkit::Window> titleWindow;  // "  Kalmo Setup Utility"

  toolkit::Screen& screen() { return console.screen(); }
  int ScreenRows() const { return console.Rows(); }
  uint8_t Colour(kalmo::Colour colour) const { return live.GetColour(colour); }

  std::string LiveChecksum() const;
  std::string WorkingChecksum() const;
  bool UnsavedChanges() const { return areaMarksChanged || LiveChecksum() != savedChecksum; }
  // Copies live -> working (a settings screen opens) and working -> live (F2).
  void BeginWorking();
  void AcceptWorking();
  std::string AreaInclusionPath() const;
};

// The colours of kalset's windows, menus and screens, from the live settings.
toolkit::MenuColours MenuColoursOf(const KalsetState& state);
toolkit::EntryColours EntryColoursOf(const KalsetState& state);
// A framed window whose INSIDE is the rectangle given, in "Menu Normal" with a "Menu Border"
// frame and a shadow, with the title at the top left of the frame (none when empty).
toolkit::WindowLayout KalsetWindow(const KalsetState& state, int left, int top, int right, int bottom,
                                 std::string title = {});
// A pop-up menu whose INSIDE starts at (left, top), in kalset's menu colours with its help line
// on the status line; the caller adds the entries (width 0: as wide as they need).
toolkit::PopupMenuLayout KalsetPopupMenu(const KalsetState& state, int left, int top, int width);
// The status line (row ScreenRows) in "Status Line", the text centred.
toolkit::HelpLine StatusHelpLine(const KalsetState& state);
void ShowStatusCentred(KalsetState& state, std::string_view text);

// Hands "Exploding windows", "delay When explode" and "Noise when explode" of the live
// settings to the console's windows.
void ApplyWindowSwitches(KalsetState& state);

// The bell kalset rings before a failure message.
void KalsetBell(KalsetState& state);

// A failure that kalset cannot go on after: the screen is reset to 80 x 25 in attribute 7 and
// cleared when resetScreen is set, the terminal is handed back, the message goes to standard
// output and the report ("kalset: " + report, the message when it is empty) to standard
// error, and the program ends with the exit code.
[[noreturn]] void KalsetFatal(KalsetState& state, std::string_view message, int exitCode, bool resetScreen,
                              std::string_view report = {});

// The status number kalset reports for a window, menu or screen that cannot be laid out.
inline constexpr int kToolkitLayoutFailure = 8;

}  // namespace kalmo
