// The plain text editor: editing keys, the byte limit counted as saved, scrolling, zoom and
// the keys that end it.
#include "toolkit/text_editor.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

constexpr KeyCode kKeyAltZ = 0x2C00;
constexpr KeyCode kKeyCtrlY = 0x1519;

class TextEditorTest : public testing::WidgetTest {
 protected:
  TextEditorLayout Layout(size_t maxBytes = kTextEditorLimit) {
    TextEditorLayout layout;
    layout.window = WindowLayout::Inside(4, 4, 73, 21).Colours(0x03, 0x05);
    layout.maxBytes = maxBytes;
    return layout;
  }
  TextEditorEnd Edit(TextEditor& editor, std::string_view typed, std::initializer_list<KeyCode> keys,
                     KeyCode last = kKeyF2) {
    backend.QueueText(typed);
    backend.QueueKeys(keys);
    backend.QueueKey(last);
    return editor.Run();
  }
};

TEST_F(TextEditorTest, EditingKeysChangeTheLinesAndTheByteCount) {
  TextEditor editor(console, Layout());
  editor.SetLines({"first", "second"});
  EXPECT_EQ(editor.ByteCount(), 13u);
  // "X" at the start, Enter splits after it, End + Del joins "first" with "second", End +
  // Backspace removes the last character of "firstsecond".
  EXPECT_EQ(Edit(editor, "X", {kKeyEnter, kKeyEnd, kKeyDel, kKeyEnd, kKeyBackspace}), TextEditorEnd::Save);
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"X", "firstsecon"}));
  EXPECT_EQ(editor.ByteCount(), 13u);
  EXPECT_TRUE(editor.Modified());
  // Backspace at a line's start joins it to the line above; Ctrl-Y removes a line.
  Edit(editor, "", {kKeyHome, kKeyBackspace, kKeyEnter, kKeyEnter, kKeyUp, kKeyCtrlY, kKeyTab});
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"X", "        firstsecon"}));
  EXPECT_EQ(editor.ByteCount(), 1u + 2u + 18u);
}

TEST_F(TextEditorTest, ChangesBeyondTheLimitAreRefusedWithATone) {
  TextEditor editor(console, Layout(8));
  editor.SetLines({"abcd"});
  Edit(editor, "", {kKeyEnd, kKeyEnter, KeyForCharacter('e'), KeyForCharacter('f'), KeyForCharacter('g')});
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"abcd", "ef"}));
  EXPECT_EQ(editor.ByteCount(), 8u);
  EXPECT_EQ(backend.Tones().size(), 1u);
  // Overwriting inside the text adds nothing and is allowed at the limit.
  Edit(editor, "", {kKeyIns, kKeyHome, KeyForCharacter('E'), kKeyIns, kKeyEnter});
  EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"abcd", "Ef"}));
  EXPECT_EQ(backend.Tones().size(), 2u) << "the Enter at the limit is refused";
}

TEST_F(TextEditorTest, ScrollsToTheCursorZoomsAndEndsWithF2OrF3) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("line " + std::to_string(i));
  lines.push_back(std::string(100, 'w'));
  TextEditor editor(console, Layout());
  editor.SetLines(lines);
  EXPECT_EQ(Edit(editor, "", {kKeyCtrlPgDn}, kKeyF3), TextEditorEnd::Quit);
  EXPECT_EQ(editor.CursorLine(), 40);
  EXPECT_EQ(editor.CursorColumn(), 100);
  EXPECT_EQ(screen().Text(4, 21, 70), std::string(69, 'w') + " ") << Dump();
  EXPECT_EQ(screen().CursorColumn(), 73);
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(Edit(editor, "", {kKeyHome}, kKeyF2), TextEditorEnd::Save);
  EXPECT_EQ(screen().Text(4, 4, 7), "line 24") << Dump();
  Edit(editor, "", {kKeyAltZ}, kKeyF3);
  EXPECT_TRUE(editor.Zoomed());
  EXPECT_EQ(editor.window()->Outer().bottom, 24);
  EXPECT_EQ(screen().Text(2, 2, 7), "line 24") << Dump();
  Edit(editor, "", {kKeyAltZ, kKeyCtrlPgUp}, kKeyF3);
  EXPECT_EQ(editor.window()->Outer().bottom, 22);
  EXPECT_EQ(screen().Text(4, 4, 7), "line 1 ") << Dump();
}

}  // namespace
}  // namespace kalmo::toolkit
