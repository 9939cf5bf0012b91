// The text-file editor window of kalset and the question for a file name.
#include "setup/text_file_editor.h"

#include <vector>

#include "platform/dos_path.h"
#include "platform/program_dir.h"
#include "platform/text.h"
#include "platform/whole_text_file.h"
#include "setup/kalset_help.h"
#include "toolkit/input_field.h"
#include "toolkit/text_editor.h"

namespace kalmo {

namespace {

// Serves as both visible width and length limit, so the whole name is in view; it fits the
// 51-column window with its frame.
constexpr int kNameLength = 47;

void ShowFailure(KalsetState& state, std::string_view message) {
  KalsetBell(state);
  ShowStatusCentred(state, message);
  state.console.Delay(1000);
  ShowStatusCentred(state, "");
}

}  // namespace

void EditTextFile(KalsetState& state, const std::string& name, int helpNumber) {
  if (platform::Trim(name).empty()) return;
  std::vector<std::string> lines;
  const platform::DosError read = platform::ReadWholeTextFile(name, toolkit::kTextEditorLimit, &lines);
  if (read == platform::kDosInsufficientMemory) {
    ShowFailure(state, "File too large for the editor : " + name);
    return;
  }
  if (read != platform::kDosOk && read != platform::kDosFileNotFound && read != platform::kDosPathNotFound) {
    ShowFailure(state, "Couldn't read file : " + name + " : " + platform::DosErrorText(read));
    return;
  }

  toolkit::TextEditorLayout layout;
  layout.window = KalsetWindow(state, 4, 4, 73, state.ScreenRows() - 4);
  layout.window.WithText(toolkit::FrameText::BottomLeft(" F1-Help / Alt-Z Zoom "));
  layout.window.WithText(toolkit::FrameText::BottomRight(" F2-Save / F3 - Exit no Save "));
  layout.keyHook = HelpOnNumber(state, helpNumber);
  toolkit::TextEditor editor(state.console, std::move(layout));
  editor.SetLines(std::move(lines));
  if (!editor.Open()) {
    ShowFailure(state, "Failed texteditor");
    return;
  }
  const bool keepBackup = state.live.Flag(Setting::KeepBakFiles);
  while (editor.Run() == toolkit::TextEditorEnd::Save) {
    // HEADTEXT.KLM may be the first file saved into the ~/.config/kalmo of an installed kalset.
    const platform::ProgramHome home = platform::FindProgramHome();
    platform::DosError saved = platform::DirectoryPart(name) == home.directory ? platform::MakeProgramHome(home)
                                                                             : platform::kDosOk;
    if (saved == platform::kDosOk) saved = platform::WriteWholeTextFile(name, editor.Lines(), keepBackup);
    if (saved == platform::kDosOk) break;
    ShowFailure(state, "Couldn't save file : " + name + " : " + platform::DosErrorText(saved));
  }
  editor.Close();
}

void EditAnyTextFile(KalsetState& state, int helpNumber) {
  toolkit::Window window(state.console, KalsetWindow(state, 20, 16, 70, 18, " Text file to edit "));
  if (!window.Open()) return;
  toolkit::InputFieldLayout layout;
  layout.column = window.ScreenColumn(2);
  layout.row = window.ScreenRow(2);
  layout.fieldAttr = state.Colour(Colour::MenuSelectBar);
  layout.width = kNameLength;
  layout.maxLength = kNameLength;
  layout.exitKeys = {toolkit::kKeyF1};
  std::string name;
  for (;;) {
    toolkit::InputField field(state.console, layout);
    const toolkit::InputResult result = field.Run();
    if (result.end != toolkit::InputEnd::ExtraKey) {
      if (result.accepted()) name = result.text;
      break;
    }
    ShowContextHelp(state, helpNumber);
    layout.text = result.text;
  }
  window.Close();
  EditTextFile(state, name, helpNumber);
}

}  // namespace kalmo
