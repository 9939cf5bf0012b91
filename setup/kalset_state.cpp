// kalset's program-wide state: checksums, working copies and the common look of its windows.
#include "setup/kalset_state.h"

#include <cstdlib>

#include "areadb/area_inclusion.h"
#include "platform/text.h"
#include "settings/setup_file.h"
#include "toolkit/console_text.h"
#include "toolkit/toolkit_settings.h"

namespace kalmo {

namespace {
// Moves settings between the live and working copies, computes their checksums, and derives the
// shared look of windows, menus and the status line. That look is read from the live copy, so
// edited colours show only once they are accepted, and only in what is laid out from then on.
// KalsetFatal ends the program when it cannot go on.
constexpr toolkit::Tone kBell{800, 200};
}  // namespace

// Covers the settings and the key table but not the area marks, which is why UnsavedChanges also
// looks at areaMarksChanged.
std::string KalsetState::LiveChecksum() const { return SetupChecksum(live, liveKeys); }
std::string KalsetState::WorkingChecksum() const { return SetupChecksum(working, workingKeys); }

void KalsetState::BeginWorking() {
  working = live;
  workingKeys = liveKeys;
}

// Changes memory only: savedChecksum stays as it was, so accepted changes count as unsaved until
// SaveKalsetSetup succeeds.
void KalsetState::AcceptWorking() {
  live = working;
  liveKeys = workingKeys;
}

std::string KalsetState::AreaInclusionPath() const {
  // Joined without adding a separator, so filesDirectory has to end in one.
  return filesDirectory + std::string(kAreaInclusionFileName);
}

toolkit::MenuColours MenuColoursOf(const KalsetState& state) {
  toolkit::MenuColours colours;
  colours.normal = state.Colour(Colour::MenuNormal);
  colours.frame = state.Colour(Colour::MenuBorder);
  colours.highlight = state.Colour(Colour::MenuSelectBar);
  colours.hot = state.Colour(Colour::MenuHiCharacter);
  return colours;
}

toolkit::EntryColours EntryColoursOf(const KalsetState& state) {
  toolkit::EntryColours colours;
  colours.prompt = state.Colour(Colour::MenuNormal);
  colours.promptActive = state.Colour(Colour::MenuBorder);
  colours.field = state.Colour(Colour::MenuNormal);
  colours.fieldActive = state.Colour(Colour::MenuSelectBar);
  return colours;
}

toolkit::WindowLayout KalsetWindow(const KalsetState& state, int left, int top, int right, int bottom,
                                 std::string title) {
  // The frame lies outside the rectangle: 5, 3, 27, 3 gives one inner row of 23 columns, framed on
  // rows 2 and 4.
  toolkit::WindowLayout layout = toolkit::WindowLayout::Inside(left, top, right, bottom)
                                 .Colours(state.Colour(Colour::MenuNormal), state.Colour(Colour::MenuBorder))
                                 .WithShadow();
  if (!title.empty()) layout.WithText(toolkit::FrameText::TopLeft(std::move(title)));
  return layout;
}

toolkit::PopupMenuLayout KalsetPopupMenu(const KalsetState& state, int left, int top, int width) {
  toolkit::PopupMenuLayout layout;
  layout.left = left;
  layout.top = top;
  layout.width = width;
  layout.colours = MenuColoursOf(state);
  layout.help = StatusHelpLine(state);
  return layout;
}

toolkit::HelpLine StatusHelpLine(const KalsetState& state) {
  return toolkit::HelpLine{state.ScreenRows(), 0, state.Colour(Colour::StatusLine)};
}

void ShowStatusCentred(KalsetState& state, std::string_view text) {
  toolkit::ShowHelpLine(state.screen(), StatusHelpLine(state), text);
}

// The switches are read from the live settings at the moment of the call, so a later change to
// them needs another call.
void ApplyWindowSwitches(KalsetState& state) {
  toolkit::ToolkitSettings switches;
  switches.explodingWindows = state.live.Flag(Setting::ExplodingWindows);
  switches.explodeDelay = state.live.Number(Setting::DelayWhenExplode);
  switches.explosionNoise = state.live.Flag(Setting::NoiseWhenExplode);
  state.console.ApplySettings(switches);
}

void KalsetBell(KalsetState& state) { state.console.Play({kBell}); }

void KalsetFatal(KalsetState& state, std::string_view message, int exitCode, bool resetScreen,
                 std::string_view report) {
  toolkit::Screen& screen = state.screen();
  if (resetScreen) screen.Clear(0x07);
  screen.SetCursorShape(toolkit::CursorShape::Underline);
  // Comes before the message so that the text does not land on a screen the console still
  // controls. It is done by hand because std::exit does not run the destructors of the callers'
  // local windows.
  state.console.Suspend();
  WriteConsoleLine(message);
  if (report.empty()) report = message;
  // When message and report are both blank, nothing goes to standard error.
  if (!platform::Trim(report).empty()) WriteErrorLine("kalset: " + platform::Trim(report));
  std::exit(exitCode);
}

}  // namespace kalmo
