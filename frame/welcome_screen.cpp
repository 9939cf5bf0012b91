// The welcome screen's texture.
#include "frame/welcome_screen.h"

#include "platform/text.h"

namespace kalmo {

namespace {
constexpr int kColumns = 80;
constexpr char kHorizontalLine = '\xC4';  // ─
}  // namespace

std::string WelcomePattern(const std::string& backgroundText) {
  std::string pattern = backgroundText.empty() ? std::string("\xAE\xAF Kalmo ")
                                               : "\xAE\xAF " + backgroundText + " ";
  if (pattern.size() > kColumns) pattern.resize(kColumns);
  return pattern;
}

void PaintWelcomeScreen(KalmoApp& app) {
  toolkit::Screen& screen = app.screen();
  const int rows = app.ScreenRows();
  const uint8_t background = app.Colour(Colour::Background);
  const std::string pattern = WelcomePattern(app.setup.Text(Setting::Background));
  const size_t length = pattern.size();

  screen.Clear(0x07);
  // Each row is the pattern shifted by one more character: the last j + 1 characters of the
  // pattern, then the pattern repeated, cut to 80 columns.
  size_t j = 0;
  for (int row = 3; row <= rows - 2; ++row) {
    j = (j + 1 == length) ? 0 : j + 1;
    std::string text = pattern.substr(length - (j + 1));
    while (text.size() < kColumns) text += pattern;
    screen.PutText(1, row, text.substr(0, kColumns), background);
  }
  screen.PutText(1, 2, std::string(kColumns, kHorizontalLine), background);
  screen.PutText(1, rows - 1, std::string(kColumns, kHorizontalLine), background);

  std::string title = "Welcome to Kalmo";
  std::string centred = platform::PadRight(std::string((kColumns - title.size()) / 2, ' ') + title, kColumns);
  screen.PutText(1, 1, centred, app.Colour(Colour::StatusLine));
}

}  // namespace kalmo
