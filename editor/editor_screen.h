// The files.bbs editor: the full-screen editor in which the sysop works on the files.bbs of the
// current area, entered from "Area Maintenance" after the area pick list.
#pragma once

#include "frame/board_areas.h"
#include "filesbbs/editor_memory.h"
#include "filesbbs/filesbbs_document.h"
#include "frame/ui.h"

namespace kalmo {

// How the editor ended.
enum class EditorEnd {
  Closed,       // the operator quit, or a load failed (its window has said why)
  ExitProgram,  // "Fast exit from program": the program is to end
  TooLongToEdit,  // a files.bbs more than the document holds: its window has said so, and
                  // another area is to be picked
};

// Runs the editor on areas.current in document until the operator quits; memory is what the
// editor keeps from one run to the next. A load that fails returns at once.
EditorEnd RunEditor(Ui& ui, BoardAreas& areas, FilesBbsDocument& document, EditorMemory& memory);

}  // namespace kalmo
