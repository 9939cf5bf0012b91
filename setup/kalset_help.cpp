// Which help numbers of kalset show which topic.
#include "setup/kalset_help.h"

namespace kalmo {

namespace {

struct NumberRange {
  int first;
  int last;
};
// Help numbers that show no topic.
constexpr NumberRange kSilentNumbers[] = {{0, 0}, {2, 5}, {13, 15}, {190, 192}};
// The entries of the "eDit ctl files" submenu share the topic of its first entry.
constexpr NumberRange kSharedTopic = {135, 139};
constexpr int kSharedTopicNumber = 133;

}  // namespace

int HelpTopicFor(int helpNumber) {
  for (const NumberRange& range : kSilentNumbers)
    if (helpNumber >= range.first && helpNumber <= range.last) return 0;
  if (helpNumber >= kSharedTopic.first && helpNumber <= kSharedTopic.last) return kSharedTopicNumber;
  return helpNumber;
}

void ShowContextHelp(KalsetState& state, int helpNumber) {
  if (!state.helpAvailable || !state.showHelpTopic) return;
  const int topic = HelpTopicFor(helpNumber);
  if (topic != 0) state.showHelpTopic(topic);
}

toolkit::KeyHook HelpOnHighlighted(KalsetState& state) {
  return [&state](toolkit::KeyCode key, int code) {
    if (key != toolkit::kKeyF1) return toolkit::HookAnswer::NotMine;
    ShowContextHelp(state, code);
    return toolkit::HookAnswer::Handled;
  };
}

toolkit::KeyHook HelpOnNumber(KalsetState& state, int helpNumber) {
  return [&state, helpNumber](toolkit::KeyCode key, int) {
    if (key != toolkit::kKeyF1) return toolkit::HookAnswer::NotMine;
    ShowContextHelp(state, helpNumber);
    return toolkit::HookAnswer::Handled;
  };
}

}  // namespace kalmo
