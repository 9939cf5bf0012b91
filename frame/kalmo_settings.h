// What kalmo reads once at start and never changes while it runs: KALMO.CTL with its key table,
// the host's date format, the line about the system the version screen shows, and where the
// files that go with the settings are. The program builds one at start (programs/kalmo_main.cpp,
// KALMO.CTL loaded by LoadKalmoSettings of programs/kalmo_settings.h) and every screen reads it
// through its Ui; nothing writes it afterwards.
#pragma once

#include <cstdint>
#include <string>

#include "areadb/bbs_kind.h"
#include "platform/program_dir.h"
#include "settings/date_format.h"
#include "settings/key_table.h"
#include "settings/setup_record.h"

namespace kalmo {

struct KalmoSettings {
  SetupRecord setup;
  KeyDefinitionTable keys = DefaultKeyTable();
  DateFormat dateFormat;        // the host's date order and separator
  std::string environmentText;  // the version screen's line about the system
  // Where the files that go with the settings are (areafile.klm, headtext.klm): the directory
  // of the settings file named with /S:, or "" for the program directory.
  std::string settingsDirectory;

  std::string SettingsDirectory() const {
    return settingsDirectory.empty() ? platform::ProgramDirectory() : settingsDirectory;
  }
  BbsKind Kind() const { return static_cast<BbsKind>(setup.Number(Setting::BbsSystem)); }
};

}  // namespace kalmo
