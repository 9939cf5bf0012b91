// The help viewer: one topic of a help file in a framed window, page by page, with its
// cross-references to follow and come back from, an index of the named topics, and a zoom to
// the full screen. Both programs use it; each gives its own place, frame texts and colours.
//
// Keys inside the viewer:
//   Up / Down           one line (when a page is longer than the window)
//   PgDn / PgUp         the next / previous window of the page, then the next / previous page
//   Home / End          the first / last page
//   Tab, Right          the next cross-reference of the page (Shift-Tab, Left: the previous)
//   Enter               follows the highlighted cross-reference (a left click on one does too)
//   Backspace, Alt-F1   back to the topic shown before
//   F1                  the index; Enter opens the topic under the bar, Esc goes back
//   Alt-Z               switches between the normal place and the zoomed one
//   Esc, right click    leaves the viewer
// A cross-reference to a topic the file does not hold only sounds a short tone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "helpfile/help_content.h"
#include "toolkit/console.h"
#include "toolkit/window.h"

namespace kalmo::toolkit {

struct HelpViewerLook {
  Rect outer{7, 2, 74, 23};   // frame included
  int bottomFromEnd = -1;     // >= 0: outer's bottom row follows ScreenRows (WindowLayout)
  Rect zoomed{1, 1, 80, 25};  // Alt-Z
  FrameStyle frame = FrameStyle::Single;
  uint8_t frameAttr = 0x1F;
  uint8_t text = 0x1F;                                 // normal text and the window's inside
  std::array<uint8_t, 3> alternate{0x1E, 0x1B, 0x1A};  // the alternate attributes 1..3
  uint8_t crossRef = 0x1E;                             // highlighted text of a cross-reference
  uint8_t selected = 0x70;                             // the cross-reference that Enter follows
  std::vector<FrameText> frameTexts;                   // key hints; the topic's name is the title
};

// The outer rectangle of a help window whose left column, top and bottom rows are given and
// whose width (frame included) is the one the file was made for, kept on an 80-column screen.
Rect HelpWindowAt(int left, int top, int bottom, int fileWidth);

// Shows the topic until Esc. False, with nothing shown, when the content has no such topic.
bool RunHelpViewer(Console& console, HelpContent& content, uint16_t topic,
                   const HelpViewerLook& look);

}  // namespace kalmo::toolkit
