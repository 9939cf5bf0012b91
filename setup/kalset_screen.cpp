// The background and the title window of kalset.
#include "setup/kalset_screen.h"

#include "toolkit/texture.h"

namespace kalmo {

namespace {
// Repaints kalset's backdrop in the live colours: texture, separating line, empty status line,
// then a fresh title window on top. It can be called repeatedly, since it closes the previous
// title window itself.
constexpr std::string_view kPattern = "\xAE\xAF Kalmo ";
constexpr size_t kPatternSigns = 2;  // « and »
constexpr uint8_t kHorizontalLine = 0xC4;  // ─
}  // namespace

void PaintKalsetScreen(KalsetState& state) {
  toolkit::Screen& screen = state.screen();
  const int rows = state.ScreenRows();
  const uint8_t background = state.Colour(Colour::Background);
  if (state.titleWindow) state.titleWindow->Close();
  screen.SetBackground(background);
  // With 25 rows the texture fills rows 1 to 23, which leaves row 24 for the line and row 25 for
  // the status text.
  toolkit::PaintTexture(screen, 1, rows - 2, kPattern, background, kPatternSigns);
  screen.PutText(1, rows - 1, std::string(static_cast<size_t>(screen.Columns()), static_cast<char>(kHorizontalLine)),
                 background, toolkit::GlyphSet::Drawing);
  ShowStatusCentred(state, "");
  state.titleWindow = std::make_unique<toolkit::Window>(state.console, KalsetWindow(state, 5, 3, 27, 3));
  if (!state.titleWindow->Open())
    KalsetFatal(state, "Failed to initialize Window, Status = " + std::to_string(kToolkitLayoutFailure), 0, true);
  state.titleWindow->WriteAt(1, 1, "  Kalmo Setup Utility");
}

}  // namespace kalmo
