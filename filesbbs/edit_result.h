// What an editing operation did to the document, so that the editor screen knows what to
// redraw and which sound to play. The operations move the cursor through the document's
// CurrentLine (by one line for Up/Down-like steps); the editor keeps its window row in step.
#pragma once

#include <cstdint>

namespace kalmo {

// The part of the editor's view that an operation changed.
enum class Redraw : uint8_t {
  None,    // nothing on screen changed
  Row,     // the current line's row (and the row the cursor left, when it moved a line)
  Window,  // lines were inserted, deleted or moved: every row
};

struct EditResult {
  bool changed = false;       // the document changed (Modified was set)
  Redraw redraw = Redraw::None;
  bool edgeBlip = false;      // the cursor met column 61 or 150: the short edge blip
  bool documentFull = false;  // refused: the document already holds its maximum of lines
};

// The cursor inside the current line, as the editor keeps it.
struct TextCursor {
  uint16_t CursorColumn = 1;  // 1..150
  bool InsertMode = true;     // typed characters are inserted (else they overwrite)
};

}  // namespace kalmo
