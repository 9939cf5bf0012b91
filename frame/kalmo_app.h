// The program-wide state of kalmo: the console it draws on, the settings and key table loaded
// at start, what the command line asked for, the area list and the current area, and the one
// files.bbs document. Every screen of kalmo works on this one object; tests make their own
// around a headless console.
#pragma once

#include <string>

#include "areadb/area_list.h"
#include "batchlog/batch_log.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "frame/command_line.h"
#include "platform/program_dir.h"
#include "settings/date_format.h"
#include "settings/key_table.h"
#include "settings/setup_record.h"
#include "toolkit/console.h"

namespace kalmo {

struct KalmoApp {
  explicit KalmoApp(toolkit::Console& console) : console(console) {}
  KalmoApp(const KalmoApp&) = delete;
  KalmoApp& operator=(const KalmoApp&) = delete;

  toolkit::Console& console;
  SetupRecord setup;
  KeyDefinitionTable keys = DefaultKeyTable();
  StartupOptions options;
  std::string environmentText;
  // Where kalset keeps the files that go with the settings (areafile.klm, headtext.klm): the
  // directory of the settings file named with /S:, or "" for the program directory.
  std::string settingsDirectory;
  DateFormat dateFormat;           // the host's date order and separator, read at start
  bool tallScreenAtStart = false;  // the terminal had 26 or more rows at start
  bool exitRequested = false;      // ends the main menu loop (also "Fast exit from program")

  AreaList areas;
  bool areaListLoaded = false;
  int currentArea = -1;            // area index; -1 before any choice

  FilesBbsDocument document;
  EditorMemory editorMemory;       // what the editor keeps from one session to the next
  BatchLog batchLog;               // open only while a batch list run goes on

  // Shortcuts.
  std::string SettingsDirectory() const {
    return settingsDirectory.empty() ? platform::ProgramDirectory() : settingsDirectory;
  }
  toolkit::Screen& screen() { return console.screen(); }
  int ScreenRows() const { return console.Rows(); }
  uint8_t Colour(kalmo::Colour colour) const { return setup.GetColour(colour); }
  BbsKind Kind() const { return static_cast<BbsKind>(setup.Number(Setting::BbsSystem)); }
};

}  // namespace kalmo
