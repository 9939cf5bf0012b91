// The welcome screen's texture.
#include "frame/welcome_screen.h"

#include "platform/text.h"
#include "toolkit/texture.h"

namespace kalmo {

namespace {
constexpr int kColumns = 80;
constexpr char kHorizontalLine = '\xC4';  // ─
// « and » open the pattern; the sysop's background text follows them.
constexpr std::string_view kPatternSigns = "\xAE\xAF";
}  // namespace

std::string WelcomePattern(const std::string& backgroundText) {
  std::string pattern = std::string(kPatternSigns) + " " + (backgroundText.empty() ? "Kalmo" : backgroundText) + " ";
  if (pattern.size() > kColumns) pattern.resize(kColumns);
  return pattern;
}

void PaintWelcomeScreen(Ui& ui) {
  toolkit::Screen& screen = ui.screen();
  const int rows = ui.ScreenRows();
  const uint8_t background = ui.Colour(Colour::Background);
  screen.Clear(0x07);
  screen.SetBackground(background);
  // Each row is the pattern shifted by one more character: the last j + 1 characters of the
  // pattern, then the pattern repeated, cut to 80 columns.
  toolkit::PaintTexture(screen, 3, rows - 2, WelcomePattern(ui.setup.Text(Setting::Background)), background,
                        kPatternSigns.size());
  const std::string line(kColumns, kHorizontalLine);
  screen.PutText(1, 2, line, background, toolkit::GlyphSet::Drawing);
  screen.PutText(1, rows - 1, line, background, toolkit::GlyphSet::Drawing);

  std::string title = "Welcome to Kalmo";
  std::string centred = platform::PadRight(std::string((kColumns - title.size()) / 2, ' ') + title, kColumns);
  screen.PutText(1, 1, centred, ui.Colour(Colour::StatusLine));
}

}  // namespace kalmo
