// The settings-screen protocol and its question.
#include "setup/settings_protocol.h"

#include "toolkit/row_question.h"

namespace kalmo {

bool AskSkipChanges(KalsetState& state) {
  toolkit::RowQuestionLayout layout;
  layout.insideAttr = state.Colour(Colour::MenuNormal);
  layout.frameAttr = state.Colour(Colour::MenuBorder);
  return toolkit::AskRowQuestion(state.console, layout);
}

bool MayLeaveScreen(KalsetState& state, const std::string& openChecksum, bool unstoredEdit) {
  // A setting changed and then put back gives the same checksum, so no question is asked. Text
  // typed but not yet stored in the working copy can't show in the checksum, hence the separate
  // flag.
  if (!unstoredEdit && state.WorkingChecksum() == openChecksum) return true;
  return AskSkipChanges(state);
}

void RunEntryScreen(KalsetState& state, toolkit::EntryScreenLayout layout) {
  state.BeginWorking();
  const std::string openChecksum = state.LiveChecksum();
  toolkit::EntryScreen screen(state.console, std::move(layout));
  if (!screen.Open())
    KalsetFatal(state, "Failed to init EntryScreen. Status = " + std::to_string(kToolkitLayoutFailure), 0, false);
  for (;;) {
    const toolkit::EntryResult result = screen.Run();
    if (result.end == toolkit::EntryEnd::Accepted) {
      state.AcceptWorking();
      break;
    }
    if (result.end == toolkit::EntryEnd::Left && MayLeaveScreen(state, openChecksum, screen.UnstoredEdit()))
      break;
  }
  screen.Close();
}

}  // namespace kalmo
