// The colour picker (wrap-around, the blink bit, the grid, the markers, the live sample, the
// mouse buttons) and the colour list under the settings-screen protocol.
#include "setup/colour_setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/kalset_test_state.h"
#include "tests/support/screen_glyphs.h"

namespace kalmo {
namespace {

using toolkit::KeyCode;
using toolkit::kKeyDown;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyF2;
using toolkit::kKeyLeft;
using toolkit::kKeyRight;
using toolkit::kKeyUp;

// A key or a click of a case.
struct Input {
  Input(KeyCode key) : event(toolkit::InputEvent::OfKey(key)) {}                 // NOLINT: implicit
  Input(const toolkit::InputEvent& click) : event(click) {}                       // NOLINT: implicit
  toolkit::InputEvent event;
};

class ColourSetupTest : public testing::KalsetTest {
 protected:
  ColourSetupTest() { backend.RecordScreens(true); }
  // The grid window's inside starts at screen column 6, row 4: foreground f is on screen row
  // f + 5, the "■" of background b in column 3b + 9.
  static int GridRow(int foreground) { return foreground + 5; }
  static int GridColumn(int background) { return 3 * background + 9; }
};

TEST_F(ColourSetupTest, PickerWrapsAroundAndNeverGivesTheBlinkBit) {
  const toolkit::InputEvent kLeftClick = toolkit::InputEvent::OfClick(toolkit::MouseButton::Left, 1, 1);
  const toolkit::InputEvent kRightClick = toolkit::InputEvent::OfClick(toolkit::MouseButton::Right, 1, 1);
  const struct {
    uint8_t start;
    std::vector<Input> keys;
    uint8_t result;
  } cases[] = {
      {0x8F, {kKeyEsc}, 0x0F},
      {0x8F, {kKeyEnter}, 0x0F},
      {0x00, {kKeyUp, kKeyEnter}, 0x0F},
      {0x0F, {kKeyDown, kKeyEnter}, 0x00},
      {0x70, {kKeyRight, kKeyEnter}, 0x00},
      {0x00, {kKeyLeft, kKeyEnter}, 0x70},
      {0x1E, {kKeyDown, kKeyRight, kKeyRight, kKeyEnter}, 0x3F},
      {0x1E, {kKeyDown, kKeyRight, kKeyEsc}, 0x1E},
      {0x1E, {kKeyDown, kLeftClick}, 0x1F},
      {0x1E, {kKeyDown, kRightClick}, 0x1E},
      {0x1E, {Char('x'), toolkit::kKeyF2, kKeyEnter}, 0x1E},  // other keys are ignored
  };
  for (const auto& c : cases) {
    for (const Input& input : c.keys) {
      if (input.event.IsClick()) {
        backend.QueueClick(input.event.button, input.event.column, input.event.row);
      } else {
        Keys({input.event.key});
      }
    }
    EXPECT_EQ(PickColour(state, c.start), c.result) << std::hex << int{c.start};
  }
  EXPECT_EQ(backend.PendingInput(), 0u);
  EXPECT_EQ(backend.Delays(), (std::vector<int>{200, 200}));  // after each click
  EXPECT_EQ(console.OpenWindows().size(), 0u);
}

TEST_F(ColourSetupTest, GridMarkersAndSampleFollowTheCombination) {
  Keys({kKeyRight, kKeyEsc});
  PickColour(state, 0x1E);
  const std::vector<toolkit::Screen>& screens = backend.Screens();
  ASSERT_EQ(screens.size(), 2u);
  const toolkit::Screen& first = screens[0];
  // Every combination once: a blank, "■" and a blank in its attribute.
  EXPECT_EQ(first.Text(GridColumn(5) - 1, GridRow(3), 3), " \xFE ");
  EXPECT_EQ(first.AttrAt(GridColumn(5), GridRow(3)), 0x53);
  EXPECT_EQ(first.AttrAt(GridColumn(7) + 1, GridRow(15)), 0x7F);
  EXPECT_EQ(first.AttrAt(6, GridRow(0)), 0x07);
  EXPECT_EQ(first.AttrAt(6, GridRow(1)), 0x00);
  EXPECT_EQ(first.AttrAt(5, 3), 0x0E);  // the frame
  // Markers: → beside foreground 14, ↓ above background 1, both in white.
  EXPECT_EQ(first.Text(7, GridRow(14), 1), "\x1A");
  EXPECT_EQ(first.AttrAt(7, GridRow(14)), 0x0F);
  EXPECT_EQ(first.Text(GridColumn(1), 4, 1), "\x19");
  EXPECT_EQ(testing::TextCellsAbove127(first), "");  // the ■ of every combination
  // The sample window, frame included, in the combination.
  EXPECT_NE(first.RowText(16).find(" Sample Colour ..."), std::string::npos);
  for (const int row : {15, 16, 17}) {
    EXPECT_EQ(first.AttrAt(44, row), 0x1E);
    EXPECT_EQ(first.AttrAt(73, row), 0x1E);
  }
  EXPECT_EQ(first.AttrAt(74, 16), 0x08);  // the shadow stays
  // Right: the ↓ moves to background 2, the sample repaints.
  const toolkit::Screen& moved = screens[1];
  EXPECT_EQ(moved.Text(GridColumn(1), 4, 1), " ");
  EXPECT_EQ(moved.AttrAt(GridColumn(1), 4), 0x07);
  EXPECT_EQ(moved.Text(GridColumn(2), 4, 1), "\x19");
  EXPECT_EQ(moved.AttrAt(50, 16), 0x2E);
  EXPECT_EQ(moved.Text(7, GridRow(14), 1), "\x1A");
}

TEST_F(ColourSetupTest, ColourListUnderTheProtocol) {
  // " Menu Normal" is the second item: Right in the picker makes 0x03 into 0x13.
  Keys({kKeyDown, kKeyEnter, kKeyRight, kKeyEnter, kKeyF2});
  EXPECT_TRUE(EditColours(state));
  EXPECT_EQ(state.live.GetColour(Colour::MenuNormal), 0x13);
  const toolkit::Screen& list = backend.Screens().front();
  EXPECT_EQ(list.Text(47, 4, 21), " Background          ");
  EXPECT_EQ(list.Text(47, 21, 21), " Status Line         ");
  // The frame and its shadow stay above the status line.
  EXPECT_NE(list.RowText(23).find(" F2 Save "), std::string::npos);
  EXPECT_EQ(list.RowText(25), std::string(80, ' '));
  for (int column = 1; column <= 80; ++column) EXPECT_NE(list.AttrAt(column, 25), toolkit::kShadowAttr) << column;

  // The same colour chosen again: nothing changed, so no repaint and no question.
  Keys({kKeyDown, kKeyEnter, kKeyEnter, kKeyF2});
  EXPECT_FALSE(EditColours(state));
  Keys({kKeyDown, kKeyEnter, kKeyEnter, kKeyEsc});
  EXPECT_FALSE(EditColours(state));
  EXPECT_FALSE(ShowedAnywhere("Skip changes"));

  // A change left with Escape asks; N stays, Y drops the change.
  Keys({kKeyEnter, kKeyUp, kKeyEnter, kKeyEsc, Char('n'), kKeyEsc, Char('y')});
  EXPECT_FALSE(EditColours(state));
  EXPECT_TRUE(ShowedAnywhere("Skip changes? (y/N)"));
  EXPECT_EQ(state.live.GetColour(Colour::Background), 0x01);
  EXPECT_EQ(backend.PendingInput(), 0u);
}

}  // namespace
}  // namespace kalmo
