// Key input, status line helpers and sounds.
#include "frame/key_input.h"

#include <array>
#include <string>

#include "platform/text.h"

namespace kalmo {

using toolkit::Tone;

namespace {
// Columns count from 1, so a run of this many blanks put at column 1 covers columns 1 to 80.
constexpr int kStatusColumns = 80;
}

toolkit::InputEvent ReadEvent(Ui& ui) { return ui.console.ReadEvent(); }

void ClearStatusLine(Ui& ui) {
  ui.screen().PutText(1, ui.ScreenRows(), std::string(kStatusColumns, ' '),
                       ui.Colour(Colour::StatusLine));
}

void StatusText(Ui& ui, int column, std::string_view text) {
  ui.screen().PutText(column, ui.ScreenRows(), text, ui.Colour(Colour::StatusLine));
}

void StatusMessage(Ui& ui, std::string_view text) { StatusMessageAt(ui, 1, text); }

// The whole row is blanked first because StatusText writes only its own characters; a shorter
// message would otherwise leave the tail of a longer one behind it.
void StatusMessageAt(Ui& ui, int column, std::string_view text) {
  ClearStatusLine(ui);
  StatusText(ui, column, text);
}

void ShowKeyHints(Ui& ui) {
  ClearStatusLine(ui);
  // The names come from the loaded key table, so the hints follow the operator's own key bindings.
  std::string hints = CommandKeyName(ui.keys, kCmdOnLineHelp) + "-Help " +
                      CommandKeyName(ui.keys, kCmdEditorMenu) + "-Menu";
  int column = ui.FileInfoShown() ? 51 : 32;
  StatusText(ui, column, hints);
}

void WaitForKeyMessage(Ui& ui) {
  // The 26 characters fill columns 27 to 52, about the middle of the row. The text must be put
  // before ReadEvent, which is what presents the screen.
  StatusMessageAt(ui, 27, "Press any key to continue.");
  ReadEvent(ui);
}

void ErrorSound(Ui& ui) {
  std::array<Tone, 16> tones{};
  constexpr int kRound[4] = {446, 349, 139, 62};
  // i % 4 walks through the four pitches again and again: 16 tones of 25 ms make four rounds, 400
  // ms in all.
  for (size_t i = 0; i < tones.size(); ++i) tones[i] = Tone{kRound[i % 4], 25};
  ui.console.Play(tones);
}

void InvalidKeySound(Ui& ui) {
  ui.console.Play({Tone{50, 100}, Tone{0, 50}, Tone{50, 100}, Tone{0, 50}});
}

void EdgeBlip(Ui& ui) { ui.console.Play({Tone{500, 5}, Tone{1000, 5}}); }

}  // namespace kalmo
