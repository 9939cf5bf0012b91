// kalset's help window.
#include "helpc/setup_help.h"

namespace kalmo {

// Fills in the viewer's geometry, colours and frame texts from the caller's palette; only the
// zoomed window depends on the screen height, so 50 rows give 80 x 50.
toolkit::HelpViewerLook SetupHelpLook(const SetupHelpColours& colours, int screenRows) {
  toolkit::HelpViewerLook look;
  look.outer = toolkit::Rect{11, 1, 71, 23};  // the inside 12-70 x 2-22 with its frame
  look.zoomed = toolkit::Rect{1, 1, 80, screenRows};
  look.frameAttr = colours.menuBorder;
  look.text = colours.menuNormal;
  // All three alternate attributes share one colour and look alike.
  look.alternate = {colours.menuHiChar, colours.menuHiChar, colours.menuHiChar};
  look.crossRef = colours.menuHiChar;
  look.selected = colours.menuSelectBar;
  look.frameTexts = {toolkit::FrameText::BottomLeft(" F1-Index / Alt-Z Zoom "),
                     toolkit::FrameText::BottomRight(" Esc - Exit ")};
  return look;
}

}  // namespace kalmo
