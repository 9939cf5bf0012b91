// The files.bbs editor: the full-screen editor in which the sysop works on the files.bbs of the
// current area, entered from "Area Maintenance" after the area pick list.
#pragma once

#include "frame/board_areas.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "frame/ui.h"

namespace kalmo {

// Runs the editor on areas.current in document until the operator quits; memory is what the
// editor keeps from one run to the next. A load that fails returns at once. A file too long to
// edit gives the screen back, writes "File is too long to edit with KALMO", "Kalmo only
// compiled for 2500 lines" and a bell on the console and ends the program with exit code 0.
// True after "Fast exit from program": the program is to end.
bool RunEditor(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory);

}  // namespace kalmo
