// Key input, status line helpers and sounds.
#include "frame/key_input.h"

#include <array>
#include <string>

#include "platform/text.h"

namespace kalmo {

using toolkit::Tone;

namespace {
constexpr int kStatusColumns = 80;
}

toolkit::InputEvent ReadEvent(KalmoApp& app) { return app.console.ReadEvent(); }

void ClearStatusLine(KalmoApp& app) {
  app.screen().PutText(1, app.ScreenRows(), std::string(kStatusColumns, ' '),
                       app.Colour(Colour::StatusLine));
}

void StatusText(KalmoApp& app, int column, std::string_view text) {
  app.screen().PutText(column, app.ScreenRows(), text, app.Colour(Colour::StatusLine));
}

void StatusMessage(KalmoApp& app, std::string_view text) { StatusMessageAt(app, 1, text); }

void StatusMessageAt(KalmoApp& app, int column, std::string_view text) {
  ClearStatusLine(app);
  StatusText(app, column, text);
}

void ShowKeyHints(KalmoApp& app) {
  ClearStatusLine(app);
  std::string hints = CommandKeyName(app.keys, kCmdOnLineHelp) + "-Help " +
                      CommandKeyName(app.keys, kCmdEditorMenu) + "-Menu";
  int column = app.setup.Flag(Setting::DisplayFileInfo) ? 51 : 32;
  StatusText(app, column, hints);
}

void WaitForKeyMessage(KalmoApp& app) {
  StatusMessageAt(app, 27, "Press any key to continue.");
  ReadEvent(app);
}

void ErrorSound(KalmoApp& app) {
  std::array<Tone, 16> tones{};
  constexpr int kRound[4] = {446, 349, 139, 62};
  for (size_t i = 0; i < tones.size(); ++i) tones[i] = Tone{kRound[i % 4], 25};
  app.console.Play(tones);
}

void InvalidKeySound(KalmoApp& app) {
  app.console.Play({Tone{50, 100}, Tone{0, 50}, Tone{50, 100}, Tone{0, 50}});
}

void EdgeBlip(KalmoApp& app) { app.console.Play({Tone{500, 5}, Tone{1000, 5}}); }

}  // namespace kalmo
