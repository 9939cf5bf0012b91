// The key editor through the headless console: its rows, binding and clearing keys with the
// refusal of a key that is bound already, the protocol around it, scrolling and zoom.
#include "setup/key_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/kalset_test_state.h"

namespace kalmo {
namespace {

using toolkit::KeyCode;
using toolkit::kKeyBackspace;
using toolkit::kKeyCtrlEnd;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF1;
using toolkit::kKeyF2;
using toolkit::kKeyF3;
using toolkit::kKeyUp;
constexpr KeyCode kKeyAlt2 = 0x7900;
constexpr KeyCode kKeyAltZ = 0x2C00;

// Screen columns of a row's parts: the window's inside starts at column 4.
constexpr int kPromptAt = 6;
constexpr int kFirstKeyAt = 52;
constexpr int kSecondKeyAt = 65;
constexpr const char* kRefusal = " Key already assigned another function!";

class KeyEditorTest : public testing::KalsetTest {
 protected:
  KeyEditorTest() { backend.RecordScreens(true); }
  void GoDown(int cells) {
    for (int i = 0; i < cells; ++i) Keys({kKeyDown});
  }
  // A key pressed in the assignment window, which empties the keyboard buffer afterwards:
  // the keys after it are typed once the screen waits again.
  void InWindow(KeyCode key) {
    Keys({key});
    backend.QueuePause();
  }
  // True when a screen presented from the given one on showed the text on the row.
  bool ShowedSince(size_t first, int row, std::string_view text) const {
    const std::vector<toolkit::Screen>& screens = backend.Screens();
    for (size_t i = first; i < screens.size(); ++i)
      if (screens[i].RowText(row).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(KeyEditorTest, RowsShowNamesAndKeysAndEscapeAfterOnlyLookingAsksNothing) {
  ShowStatusCentred(state, "a help line of the main menu");
  GoDown(7);  // to the second key of "Quit editing"
  Keys({kKeyEsc});
  EXPECT_FALSE(EditKeyDefinitions(state));
  const toolkit::Screen& shown = backend.Screens().back();
  EXPECT_NE(shown.RowText(2).find(" Keyboard definition setup "), std::string::npos);
  EXPECT_NE(shown.RowText(21).find(" F2 Save / Alt-Z Zoom "), std::string::npos);
  EXPECT_NE(shown.RowText(21).find(" Escape - Exit "), std::string::npos);
  EXPECT_EQ(shown.Text(kPromptAt, 3, 46), "OnLine Help function " + std::string(23, '.') + "  ");
  EXPECT_EQ(shown.Text(kFirstKeyAt, 3, 12), "<F1>        ");
  EXPECT_EQ(shown.Text(kSecondKeyAt, 3, 12), std::string(12, ' '));
  // A name longer than the prompt is cut to 44 characters.
  EXPECT_EQ(shown.Text(kPromptAt, 7, 45), "Look at GIF files using external viewer .... ");
  EXPECT_EQ(shown.Text(kFirstKeyAt, 6, 12), "<Esc>       ");
  EXPECT_EQ(shown.Text(kSecondKeyAt, 6, 12), "<F3>        ");
  EXPECT_EQ(shown.AttrAt(kPromptAt, 6), 0x03);       // "Menu Normal"
  EXPECT_EQ(shown.AttrAt(kFirstKeyAt, 6), 0x05);     // "Menu Border"
  EXPECT_EQ(shown.AttrAt(kSecondKeyAt, 6), 0x4F);    // the cell being edited: "Menu Select bar"
  EXPECT_EQ(shown.RowText(25), std::string(80, ' '));
  EXPECT_FALSE(ShowedAnywhere("Skip changes"));
  EXPECT_EQ(state.liveKeys, DefaultKeyTable());
  EXPECT_EQ(console.OpenWindows().size(), 0u);
}

TEST_F(KeyEditorTest, BindingClearingAndRefusingKeys) {
  // Entry 4 of the built-in table is "Quit editing" with <Esc> and <F3>: cells 6 and 7.
  struct Press {
    int cell;
    KeyCode key;  // pressed in the window that Enter on the cell opens
  };
  const struct {
    const char* what;
    std::vector<Press> presses;
    int entry;
    uint16_t first, second;
    bool refused;
  } cases[] = {
      {"Backspace clears", {{0, kKeyBackspace}}, 0, 0, 0, false},
      {"the key the cell holds", {{0, kKeyF1}}, 0, 0x3B00, 0, true},
      {"a free key", {{1, kKeyAlt2}}, 0, 0x3B00, kKeyAlt2, false},
      {"F3 while it is the second key", {{6, kKeyF3}}, 3, 0x011B, 0x3D00, true},
      {"F3 after clearing the second key", {{7, kKeyBackspace}, {6, kKeyF3}}, 3, 0x3D00, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.liveKeys = DefaultKeyTable();
    backend.ClearTones();
    const size_t seen = backend.Screens().size();
    int cell = 0;
    for (const Press& press : c.presses) {
      for (; cell < press.cell; ++cell) Keys({kKeyDown});
      for (; cell > press.cell; --cell) Keys({kKeyUp});
      Keys({kKeyEnter});
      InWindow(press.key);
    }
    Keys({kKeyF2});
    const bool changed = EditKeyDefinitions(state);
    const KeyDefinition& entry = state.liveKeys[static_cast<size_t>(c.entry)];
    EXPECT_EQ(entry.firstKey, c.first);
    EXPECT_EQ(entry.secondKey, c.second);
    EXPECT_EQ(changed, !c.refused);
    EXPECT_EQ(ShowedSince(seen, 13, kRefusal), c.refused);
    EXPECT_EQ(backend.Tones().empty(), !c.refused);
    EXPECT_TRUE(ShowedSince(seen, 12, "[ Press key to assign ]"));
    KeyDefinitionTable others = state.liveKeys;
    others[static_cast<size_t>(c.entry)] = DefaultKeyTable()[static_cast<size_t>(c.entry)];
    EXPECT_EQ(others, DefaultKeyTable()) << "only the entry of the case changes";
  }
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(KeyEditorTest, EscapeWithAChangeAsksAndYesDiscardsIt) {
  Keys({kKeyEnter});
  InWindow(kKeyBackspace);
  Keys({kKeyEsc, Char('n'), kKeyEsc, Char('y')});
  EXPECT_FALSE(EditKeyDefinitions(state));
  EXPECT_TRUE(ShowedAnywhere("Skip changes? (y/N)"));
  EXPECT_EQ(state.liveKeys, DefaultKeyTable());
  // N keeps the screen with the change, and F2 then makes it live.
  Keys({kKeyEnter});
  InWindow(kKeyBackspace);
  Keys({kKeyEsc, Char('n'), kKeyF2});
  EXPECT_TRUE(EditKeyDefinitions(state));
  EXPECT_EQ(state.liveKeys[0].firstKey, 0);
  EXPECT_EQ(state.live, state.working);
}

TEST_F(KeyEditorTest, TheLastCommandScrollsIntoViewAndAltZZooms) {
  Keys({kKeyCtrlEnd, kKeyAltZ, kKeyEsc});
  EditKeyDefinitions(state);
  const std::vector<toolkit::Screen>& screens = backend.Screens();
  ASSERT_GE(screens.size(), 3u);
  // The last inside row of the window (screen row 20) holds the last entry.
  EXPECT_EQ(screens[1].Text(kPromptAt, 20, 18), "Import FILE_ID.DIZ");
  EXPECT_EQ(screens[1].Text(kFirstKeyAt, 20, 7), "<AltF7>");
  // Zoomed: the frame takes the full screen above the status line.
  EXPECT_EQ(screens[2].Text(1, 1, 1), "\xDA");
  EXPECT_EQ(screens[2].Text(80, 24, 1), "\xD9");
  EXPECT_NE(screens[2].RowText(23).find("Import FILE_ID.DIZ"), std::string::npos);
}

}  // namespace
}  // namespace kalmo
