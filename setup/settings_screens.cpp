// Places, frames and keys of kalset's data-entry screens.
#include "setup/settings_screens.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/drive_check.h"
#include "platform/text.h"

#include "setup/kalset_help.h"
#include "setup/settings_fields.h"
#include "setup/settings_protocol.h"
#include "setup/text_file_editor.h"

namespace kalmo {

namespace {

constexpr const char* kSaveHint = " F2 Save ";
constexpr const char* kExitHint = " Escape - Exit ";
// The highest row used by the List Setup fields; the window is shorter than this on a 25-line
// screen, so the contents scroll.
constexpr int kListSetupRows = 33;
constexpr int kListSetupBottom = 20;
// From row 5 to 38 the window has 34 lines counting its frame; from 5 to 20 it has only 16.
constexpr int kListSetupTallBottom = 38;

// The settings whose files F4 opens in the text editor.
constexpr std::array kEditableFiles = {Setting::HeaderOfTotalList, Setting::HeaderOfNewsList,
                                       Setting::FooterOfTotalList, Setting::FooterOfNewsList,
                                       Setting::AreaHeaderCtlFile};

struct ScreenPlace {
  int left, top, right, bottom;
  const char* title;
  const char* saveHint;
  toolkit::EntryHelpMode helpMode;
};

// F1 on any field; F4 on the text-file fields of List Setup (the file the live settings name).
toolkit::KeyHook ScreenKeys(KalsetState& state, std::span<const SettingField> table, bool fileKeys) {
  // The hook keeps a reference to the state, which must outlive the screen. The index it receives
  // picks the row of the table, so the table must be the one the fields were made from.
  return [&state, table, fileKeys](toolkit::KeyCode key, int current) {
    const SettingField& field = table[static_cast<size_t>(current)];
    if (key == toolkit::kKeyF1) {
      ShowContextHelp(state, field.help);
      return toolkit::HookAnswer::Handled;
    }
    if (key == toolkit::kKeyF4 && fileKeys) {
      // The name comes from the live settings, so one just typed in the field is not used until F2
      // has accepted it. On other fields F4 does nothing but still counts as handled.
      if (std::find(kEditableFiles.begin(), kEditableFiles.end(), field.setting) != kEditableFiles.end())
        EditTextFile(state, state.live.Text(field.setting), field.help);
      return toolkit::HookAnswer::Handled;
    }
    return toolkit::HookAnswer::NotMine;
  };
}

// A path field left with a drive this machine cannot use: the field's name, the path and the
// fix ("drive E: is not mapped: set KALMO_DRIVE_E to its directory"), until a key.
void ShowDriveWarning(KalsetState& state, std::string_view label, const std::string& path,
                      const std::string& problem) {
  constexpr int kTextWidth = 59;
  std::vector<std::string> lines{std::string(label) + " : " + path};
  for (std::string& line : platform::WrapLines(problem, kTextWidth)) lines.push_back(std::move(line));
  const int rows = static_cast<int>(lines.size()) + 2;
  toolkit::WindowLayout layout = toolkit::WindowLayout::Inside(10, 10, 72, 10 + rows - 1)
                                   .Colours(state.Colour(Colour::MessageWindow), state.Colour(Colour::MessageFrame))
                                   .WithShadow()
                                   .WithText(toolkit::FrameText::TopLeft(" Warning "));
  toolkit::Window window(state.console, layout);
  if (!window.Open()) return;
  for (size_t i = 0; i < lines.size(); ++i) window.WriteAt(2, static_cast<int>(i) + 2, lines[i]);
  KalsetBell(state);
  ShowStatusCentred(state, "Press any key to continue.");
  state.console.ReadEvent();
  window.Close();
}

// Path fields warn when they are left with a drive that cannot be used; each problem is said
// once while the screen is open (walking past the field again says nothing new).
void WarnAboutDrives(KalsetState& state, std::span<const SettingField> table, std::vector<toolkit::EntryField>* fields) {
  for (size_t i = 0; i < table.size() && i < fields->size(); ++i) {
    const SettingField& row = table[i];
    if (row.style != FieldStyle::Directory && row.style != FieldStyle::UpperText) continue;
    std::string label = platform::Trim(row.prompt);
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    auto said = std::make_shared<std::string>();
    (*fields)[i].afterLeave = [&state, label, said](const std::string& text) {
      const platform::DriveCheck check = platform::CheckDrive(text);
      const std::string problem = platform::DriveProblemText(check);
      if (problem.empty() || problem == *said) {
        if (problem.empty()) said->clear();
        return;
      }
      *said = problem;
      ShowDriveWarning(state, label, text, problem);
      ShowStatusCentred(state, "");  // the next field shows its own help line
    };
  }
}

toolkit::EntryScreenLayout ScreenLayout(KalsetState& state, const ScreenPlace& place,
                                    std::span<const SettingField> table) {
  toolkit::EntryScreenLayout layout;
  layout.window = KalsetWindow(state, place.left, place.top, place.right, place.bottom, place.title);
  layout.window.WithText(toolkit::FrameText::BottomLeft(place.saveHint));
  layout.window.WithText(toolkit::FrameText::BottomRight(kExitHint));
  layout.fields = MakeEntryFields(table, &state.working);
  WarnAboutDrives(state, table, &layout.fields);
  layout.colours = EntryColoursOf(state);
  layout.help = StatusHelpLine(state);
  layout.helpMode = place.helpMode;
  layout.keyHook = ScreenKeys(state, table, false);
  layout.onRefused = [&state](const toolkit::EntryField& field, const std::string&) {
    KalsetBell(state);
    ShowStatusCentred(state, "Legal values are " + std::to_string(field.minimum) + " to " +
                                 std::to_string(field.maximum));
    state.console.Delay(1000);
    ShowStatusCentred(state, field.helpLine);
  };
  return layout;
}

void RunTable(KalsetState& state, const ScreenPlace& place, std::span<const SettingField> table) {
  RunEntryScreen(state, ScreenLayout(state, place, table));
}

}  // namespace

void RunGeneralItems(KalsetState& state) {
  RunTable(state, {8, 8, 72, 20, " General Items ", kSaveHint, toolkit::EntryHelpMode::FieldHelp},
           GeneralItemsFields());
}

void RunListSetup(KalsetState& state) {
  const int bottom = state.ScreenRows() > 25 ? kListSetupTallBottom : kListSetupBottom;
  const ScreenPlace place{5, 5, 75, bottom, " List Setup ", " F2 Save / Alt-Z Zoom",
                          toolkit::EntryHelpMode::FieldHelp};
  toolkit::EntryScreenLayout layout = ScreenLayout(state, place, ListSetupFields());
  layout.contentRows = kListSetupRows;
  layout.zoomable = true;
  layout.keyHook = ScreenKeys(state, ListSetupFields(), true);
  const uint8_t heading = state.Colour(Colour::MenuBorder);
  layout.labels = {{2, 2, "Main lists", heading},
                 {12, 2, "Statistics lists", heading},
                 {21, 2, "Messages to the user", heading},
                 {25, 2, "Headers / Footers", heading},
                 {32, 2, "Reports", heading}};
  RunEntryScreen(state, std::move(layout));
}

void RunCrapFiles(KalsetState& state) {
  // The rows of this table have no help lines, so the FieldHelp mode would have nothing to show.
  RunTable(state, {21, 8, 52, 19, " Crap Files ", kSaveHint, toolkit::EntryHelpMode::Keep}, CrapFilesFields());
}

void RunExternalSupport(KalsetState& state) {
  RunTable(state, {3, 3, 77, 20, " eXternal support Setup ", kSaveHint, toolkit::EntryHelpMode::Clear},
           ExternalSupportFields());
}

void RunTextMacros(KalsetState& state) {
  RunTable(state, {3, 12, 77, 18, " Text \"macros\" Setup ", kSaveHint, toolkit::EntryHelpMode::Keep},
           TextMacrosFields());
}

}  // namespace kalmo
