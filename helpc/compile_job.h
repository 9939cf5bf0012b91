// kalset's "cOmpile help": KALMO.TXT of the program directory, with the sysop's key names put
// in, compiled to KALMO.HLP in the " Help file compiler " window. A failure of any kind is
// shown in the window and never ends the program.
#pragma once

#include <cstdint>

#include "settings/key_table.h"
#include "toolkit/console.h"

namespace kalmo {

struct HelpCompilerColours {
  uint8_t text = 0x07;   // kalset: "Menu Normal"
  uint8_t frame = 0x07;  // kalset: "Menu Border"
};

enum class HelpJobResult : uint8_t {
  Compiled,       // KALMO.HLP is new
  NoSource,       // KALMO.TXT could not be read or Help.$$$ not written; nothing compiled
  SourceError,    // an error in the source; KALMO.HLP was left as it was
  OtherError,     // KALMO.HLP could not be written (or another limit); it was left as it was
};

// Opens the window (inside columns 7-74, rows 3-22, title " Help file compiler "), runs the
// key-name pre-pass from KALMO.TXT to "Help.$$$" and, when it succeeded, compiles "Help.$$$"
// to KALMO.HLP (relative INCLUDE names are taken from the program directory too). Then
// "Press any key : ", a key, "Help.$$$" deleted, the window closed. All three files are in the
// program directory ($KALMO_HOME, else the executable's).
HelpJobResult CompileKalmoHelp(toolkit::Console& console, const KeyDefinitionTable& keys,
                               const HelpCompilerColours& colours);

}  // namespace kalmo
