// Running a command and then showing the file it made: what the archive viewer does with the
// member it extracted. The file goes to the viewer its extension asks for:
//   programs (.EXE .COM .OVR)    the external "Binary file viewer" when set, else the hex viewer
//   screen files (.ANS .AVT ...)  the ANSI/AVATAR viewer
//   any other file               the external "Text file viewer" when set, else nothing
// With an external viewer, the command and the viewer's command line run together from
// KMBAT.BAT, a POSIX shell script in the program directory:
//   #!/bin/sh
//   <the command>
//   <the viewer's command line, its meta strings replaced by shell-quoted values>
// which is deleted afterwards. Lines a program left in IMPORT.KLM are taken in afterwards.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/ui.h"
#include "frame/meta_strings.h"

namespace kalmo {

inline constexpr std::string_view kBatchFileName = "KMBAT.BAT";

// What a run borrows from the screen it was started from (the editor).
struct ViewContext {
  // ~C ~P ~@ ~A of the current area; ~N and ~F become the viewed file's, ~D is empty.
  MetaValues meta;
  // F1 in the hex viewer (may be empty).
  std::function<void()> showHelp;
  // Takes in the lines of IMPORT.KLM under the current line (may be empty).
  std::function<void()> takeProgramLines;
};

// The text of KMBAT.BAT for a command and an expanded viewer line; an empty command becomes a
// line that says how to come back, as the run is then a plain shell.
std::string BatchFileText(std::string_view command, std::string_view viewerLine);

// Runs command (in directory when it is not empty), then shows file (a native path) as above.
// When KMBAT.BAT cannot be written, the command runs alone and the built-in viewers stand in
// for the external one. When the file is not there after the run (the command failed), the
// program's output stays on the screen until a key is pressed. Keys typed meanwhile are
// dropped.
void RunAndView(Ui& ui, std::string_view command, std::string_view file, const ViewContext& context,
                std::string_view directory = {});

// Shows a file that is already there (a member kalmo unpacked itself) by the same rules, without
// a command before it: the external viewer's command line runs alone, or the built-in viewer
// shows the file. IMPORT.KLM is taken in afterwards as after RunAndView.
void ViewFile(Ui& ui, std::string_view file, const ViewContext& context);

}  // namespace kalmo
