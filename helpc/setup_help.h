// kalset's help: KALSET.HLP, opened once at start, and the window in which F1 shows a topic.
//
// At start:   HelpFile help;
//             const std::string path = LocateHelpFile("KALSET.HLP", false);
//             status = path.empty() ? HelpFileStatus::CannotOpen : help.Open(path);
//             (Broken: "Help File is Broken, erase or get a new one", stop with exit code 0;
//             CannotOpen: F1 does nothing.)
// On F1:      RunHelpViewer(console, help, topic, SetupHelpLook(colours, console.Rows()));
#pragma once

#include <cstdint>

#include "toolkit/help_viewer.h"

namespace kalmo {

struct SetupHelpColours {
  uint8_t menuNormal = 0x07;     // text
  uint8_t menuBorder = 0x07;     // frame and its texts
  uint8_t menuHiChar = 0x0F;     // alternate attributes and cross-references
  uint8_t menuSelectBar = 0x70;  // the cross-reference that Enter follows, the index bar
};

// The window's inside at columns 12-70, rows 2-22, " F1-Index / Alt-Z Zoom " at the bottom
// left and " Esc - Exit " at the bottom right of the frame; zoomed it fills the screen.
toolkit::HelpViewerLook SetupHelpLook(const SetupHelpColours& colours, int screenRows);

}  // namespace kalmo
