// kalmo's settings as every start takes them -- the interactive start, the batch runs, /CHECK
// and /FIND: the program directory must be usable, then KALMO.CTL is loaded with its key table.
#pragma once

#include <string>

#include "settings/key_table.h"
#include "settings/setup_record.h"

namespace kalmo {

// Loads the settings at path (monochrome: the monochrome colour set in place of the colours).
//   "" when they are loaded; otherwise the one line that says what to mend (without
//   "kalmo: "), *fileRefused telling whether it was the settings file (not the program
//   directory) that could not be used.
std::string LoadKalmoSettings(const std::string& path, bool monochrome, SetupRecord* setup,
                              KeyDefinitionTable* keys, bool* fileRefused = nullptr);

}  // namespace kalmo
