// A member an unpacker took out of an archive, and the viewer of it: what the archive viewer
// does with the member chosen with Return. The unpacker runs out of sight (inspect/
// unpacker_run.h); when the member is not there afterwards, what the unpacker said is shown
// instead. The file goes to the viewer its extension asks for:
//   programs (.EXE .COM .OVR)    the external "Binary file viewer" when set, else the hex viewer
//   screen files (.ANS .AVT ...)  the ANSI/AVATAR viewer
//   any other file               the external "Text file viewer" when set, else kalmo's own
//                                text viewer (inspect/text_viewer.h)
// An external viewer runs from KMBAT.BAT, a POSIX shell script in the program directory:
//   #!/bin/sh
//   <the viewer's command line, its meta strings replaced by shell-quoted values>
// which is deleted afterwards. Lines a program left in IMPORT.KLM are taken in afterwards.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/ui.h"
#include "frame/meta_strings.h"
#include "inspect/unpack_command.h"

namespace kalmo {

inline constexpr std::string_view kBatchFileName = "KMBAT.BAT";

// What a run borrows from the screen it was started from (the editor).
struct ViewContext {
  // ~C ~P ~@ ~A of the current area; ~N and ~F become the viewed file's, ~D is empty.
  MetaValues meta;
  // F1 in the hex viewer and the text viewer (may be empty).
  std::function<void()> showHelp;
  // Takes in the lines of IMPORT.KLM under the current line (may be empty).
  std::function<void()> takeProgramLines;
};

// The text of KMBAT.BAT for an expanded viewer line.
std::string BatchFileText(std::string_view viewerLine);

// Runs the unpacker's command out of sight, its output in a file in outputDirectory (native,
// ending in "/"), then shows file (a native path) as above. When the file is not there after
// the run, the window "\"<name>\" could not be unpacked." with what the unpacker said stays
// until a key. When KMBAT.BAT cannot be written, the built-in viewers stand in for the external
// one. Keys typed meanwhile are dropped.
void RunAndView(Ui& ui, const UnpackCommand& command, std::string_view file, const ViewContext& context,
                std::string_view outputDirectory);

// Shows a file that is already there (a member kalmo unpacked itself) by the same rules: the
// external viewer's command line runs alone, or the built-in viewer shows the file. IMPORT.KLM
// is taken in afterwards as after RunAndView.
void ViewFile(Ui& ui, std::string_view file, const ViewContext& context);

}  // namespace kalmo
