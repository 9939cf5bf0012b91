// The text macros and their window.
#include "editor/text_macros.h"

#include <array>

#include "filesbbs/line_operations.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "platform/text.h"
#include "toolkit/hidden_cursor.h"

namespace kalmo {

namespace {

// Inserts a numbered macro from the settings into the document, and lists all the macros in a
// window beside their keys. Both commands read this table, whose order gives the numbering: macro
// n is entry n - 1, and the list also adds that index to the first macro's command id, so table
// and command ids must run in the same order.
constexpr std::array<Setting, 5> kMacroSettings = {Setting::Text1, Setting::Text2, Setting::Text3,
                                                   Setting::Text4, Setting::Text5};

}  // namespace

void InsertTextMacroCommand(EditorSession& session, int number) {
  // Checked before the subtraction below, where 0 would wrap to a huge index.
  if (number < 1 || number > static_cast<int>(kMacroSettings.size())) return;
  const std::string macro = session.setup().Text(kMacroSettings[static_cast<size_t>(number - 1)]);
  // Read before the insertion edits the document, so that ShowEdit gets the line from before it.
  const int previousLine = session.Document().CurrentLine;
  const TextCursor cursor{session.State().CursorColumn, session.State().InsertMode};
  session.ShowEdit(InsertTextMacro(session.Document(), cursor, macro), previousLine);
}

void ShowTextMacrosCommand(EditorSession& session) {
  Ui& ui = session.ui();
  const uint8_t colour = ui.Colour(Colour::HelpScreen);
  {
    // The inner block takes down the window, then the hidden cursor, before the key hints are
    // drawn.
    toolkit::HiddenCursor cursor(ui.screen());
    toolkit::Window window(ui.console, toolkit::WindowLayout::Outer(1, 2, 78, 10)
                                           .Colours(colour, colour)
                                           .WithTitle("\xB4 Assigned text \"macros\" \xC3"));
    if (!window.Open()) OutOfMemoryStop(ui);
    for (size_t i = 0; i < kMacroSettings.size(); ++i) {
      const CommandId command = static_cast<CommandId>(kCmdTextMacro1 + i);
      window.WriteAt(1, static_cast<int>(i) + 2,
                     platform::PadRight(CommandKeyName(ui.keys, command), 8) + " : " +
                         ui.setup.Text(kMacroSettings[i]));
    }
    WaitForKeyMessage(ui);
  }
  session.view().ShowKeyHints();
}

}  // namespace kalmo
