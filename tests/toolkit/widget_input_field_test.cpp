// The input field: edit pictures, editing keys, sideways scrolling, the results and the cursor.
#include "toolkit/input_field.h"

#include <gtest/gtest.h>

#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

// The defaults put a field without a prompt at column 5 of row 10, 20 cells wide with room for 20
// characters. A test that is about the limit or the scrolling passes or sets smaller numbers.
class InputFieldTest : public testing::WidgetTest {
 protected:
  InputFieldLayout MakeLayout(std::string text = {}, std::string picture = {}, int maxLength = 20) {
    InputFieldLayout layout;
    layout.column = 5;
    layout.row = 10;
    layout.width = 20;
    layout.maxLength = maxLength;
    layout.picture = std::move(picture);
    layout.text = std::move(text);
    return layout;
  }
};

// Each case types its text into an empty field through Run and compares the accepted text. A
// refused character is dropped without using up a picture place: under "99", typing "1a2" puts 1
// on the first place, drops a, and 2 still finds the second place free.
TEST_F(InputFieldTest, PicturesFilterAndConvertTypedCharacters) {
  struct Case {
    const char* picture;
    const char* typed;  // code page 437
    const char* kept;
  };
  // The sign is what separates "9" from "#": "-12+3" loses both signs under "9999", while "#####"
  // keeps them and drops only the x. "!" also takes digits, so "1b" under "!!99" becomes "1B".
  const Case cases[] = {
      {"!!!!!!!!", "ab\x84\x82z1.", "AB\x8E\x90Z1."},  // ä -> Ä, é -> É
      {"!", "mixed Case", "MIXED CASE"},               // the last picture place goes on
      {"99", "1a2", "12"},
      {"9999", "-12+3", "123"},
      {"#####", "-1+x2", "-1+2"},
      {"", "aB \xE1", "aB \xE1"},
      {"XXXX", "a!~\x01", "a!~"},                       // Ctrl-A is a key, not a character
      {"!!99", "ab12", "AB12"},
      {"!!99", "1b", "1B"},
  };
  for (const Case& c : cases) {
    // A new field for each case starts with no text, so the places of the picture are counted from
    // the first character again.
    InputField field(console, MakeLayout({}, c.picture));
    backend.QueueText(c.typed);
    backend.QueueKey(kKeyEnter);
    InputResult result = field.Run();
    EXPECT_TRUE(result.accepted()) << c.picture;
    EXPECT_EQ(result.text, c.kept) << "picture \"" << c.picture << "\" typed \"" << c.typed << "\"";
  }
}

// The keys go straight to HandleKey instead of through Run, so the text and the cursor can be read
// while the field is still being edited. The cursor is an index into the text from 0, and the
// text's length means behind the last character.
TEST_F(InputFieldTest, EditingKeys) {
  const KeyCode ctrlY = 0x1519;
  auto ch = [](char c) { return KeyForCharacter(static_cast<uint8_t>(c)); };
  struct Case {
    const char* what;
    const char* initial;
    std::vector<KeyCode> keys;
    const char* text;
    int cursor;
    // Only the two cases of a full field give their own limit, 4, which "abcd" fills exactly.
    int maxLength = 20;
  };
  // The word keys land on the first letter of a word. In "one two three" the cursor starts at 13,
  // Ctrl-Left takes it to 8 and then to 4, and the typed X leaves it at 5. In "one two  " one
  // Ctrl-Left passes the two blanks and the word, from 9 to 4.
  const Case cases[] = {
      {"starts at the end", "hello", {ch('!')}, "hello!", 6},
      {"Home inserts in front", "hello", {kKeyHome, ch('X')}, "Xhello", 1},
      {"Backspace", "hello", {kKeyLeft, kKeyLeft, kKeyBackspace}, "helo", 2},
      {"Backspace at the start", "hi", {kKeyHome, kKeyBackspace}, "hi", 0},
      {"Del", "hello", {kKeyHome, kKeyDel, kKeyDel}, "llo", 0},
      {"Del at the end", "hi", {kKeyDel}, "hi", 2},
      {"Right stops at the end", "hi", {kKeyHome, kKeyRight, kKeyRight, kKeyRight}, "hi", 2},
      {"Left stops at the start", "hi", {kKeyLeft, kKeyLeft, kKeyLeft}, "hi", 0},
      {"Ins switches to overwrite", "abc", {kKeyHome, kKeyIns, ch('X'), ch('Y')}, "XYc", 2},
      {"overwrite past the end appends", "ab", {kKeyIns, ch('c')}, "abc", 3},
      {"Ins twice inserts again", "abc", {kKeyHome, kKeyIns, kKeyIns, ch('X')}, "Xabc", 1},
      {"Ctrl-Left by word", "one two three", {kKeyCtrlLeft, kKeyCtrlLeft, ch('X')}, "one Xtwo three", 5},
      {"Ctrl-Left over blanks", "one two  ", {kKeyCtrlLeft}, "one two  ", 4},
      {"Ctrl-Right by word", "one two three", {kKeyHome, kKeyCtrlRight, ch('X')}, "one Xtwo three", 5},
      {"Ctrl-Right to the end", "one two", {kKeyHome, kKeyCtrlRight, kKeyCtrlRight}, "one two", 7},
      {"Ctrl-Y clears the field", "hello world", {kKeyCtrlLeft, ctrlY}, "", 0},
      {"Ctrl-End clears to the end", "hello world", {kKeyHome, kKeyCtrlEnd}, "", 0},
      {"End after Home", "abc", {kKeyHome, kKeyEnd, ch('d')}, "abcd", 4},
      {"full field refuses more", "abcd", {ch('e'), kKeyHome, ch('x')}, "abcd", 0, 4},
      {"full field overwrites", "abcd", {kKeyHome, kKeyIns, ch('x')}, "xbcd", 1, 4},
  };
  for (const Case& c : cases) {
    InputField field(console, MakeLayout(c.initial, {}, c.maxLength));
    field.Draw();
    // A key that can do nothing, such as Backspace at the start or a character for a full field,
    // still counts as handled.
    for (KeyCode key : c.keys) EXPECT_TRUE(field.HandleKey(key)) << c.what;
    EXPECT_EQ(field.Text(), c.text) << c.what;
    EXPECT_EQ(field.CursorIndex(), c.cursor) << c.what;
    EXPECT_FALSE(field.Finished()) << c.what;
  }
}

// The offer lasts until the first key. A character as that key drops the old text, an editing key
// works on it and ends the offer, so a character after it is inserted as usual. Del at the end of
// the text removes nothing and yet ends the offer.
TEST_F(InputFieldTest, TheFirstCharacterReplacesTheOfferedTextAnEditingKeyFirstKeepsIt) {
  auto ch = [](char c) { return KeyForCharacter(static_cast<uint8_t>(c)); };
  const struct {
    const char* what;
    std::vector<KeyCode> keys;
    const char* text;
  } cases[] = {
      {"a character replaces", {ch('x'), ch('y')}, "xy"},
      {"Home first keeps", {kKeyHome, ch('x')}, "xC:\\RA\\"},
      {"End first keeps", {kKeyEnd, ch('x')}, "C:\\RA\\x"},
      {"Left first keeps", {kKeyLeft, ch('x')}, "C:\\RAx\\"},
      {"Backspace first edits", {kKeyBackspace, ch('x')}, "C:\\RAx"},
      {"Del first keeps", {kKeyDel, ch('x')}, "C:\\RA\\x"},
      {"Ins first keeps", {kKeyIns, ch('x')}, "C:\\RA\\x"},
      {"Ctrl-Y clears", {KeyCode{0x1519}, ch('x')}, "x"},
      {"only the first key", {ch('x'), kKeyHome, ch('y')}, "yx"},
  };
  for (const auto& c : cases) {
    InputFieldLayout layout = MakeLayout("C:\\RA\\");
    // MakeLayout leaves this option off, so it has to be set before the field is built from the
    // layout.
    layout.replaceOnFirstKey = true;
    InputField field(console, layout);
    EXPECT_TRUE(field.Offered());
    for (KeyCode key : c.keys) EXPECT_TRUE(field.HandleKey(key)) << c.what;
    EXPECT_EQ(field.Text(), c.text) << c.what;
    // Checked after the whole script: whichever key came first, the offer must be gone, or a later
    // character would wipe out what was edited.
    EXPECT_FALSE(field.Offered()) << c.what;
  }
  // Without the option a character goes after the text, and Enter keeps the offered text.
  InputField plain(console, MakeLayout("C:\\RA\\"));
  EXPECT_TRUE(plain.HandleKey(ch('x')));
  EXPECT_EQ(plain.Text(), "C:\\RA\\x");
  InputFieldLayout layout = MakeLayout("C:\\RA\\");
  layout.replaceOnFirstKey = true;
  InputField kept(console, layout);
  // Enter is neither a character nor an edit, so the offered text comes out as the result
  // unchanged.
  EXPECT_TRUE(kept.HandleKey(kKeyEnter));
  EXPECT_EQ(kept.Result().text, "C:\\RA\\");
}

TEST_F(InputFieldTest, AnOwnersRuleKeepsTheCaseOfSomeTextsUnderAnUpperCasePicture) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"/home/sysop/Bbs/", "/home/sysop/Bbs/"},
      {"c:\\bbs\\", "C:\\BBS\\"},
      {"x/y", "X/Y"},  // the rule looks at the text, which does not start with "/"
  };
  for (const auto& c : cases) {
    InputFieldLayout layout = MakeLayout({}, std::string(20, '!'));
    // The field starts empty, and front() on an empty string_view is undefined, so the emptiness
    // test has to come first.
    layout.keepsCase = [](std::string_view text) { return !text.empty() && text.front() == '/'; };
    InputField field(console, layout);
    backend.QueueText(c.typed);
    backend.QueueKey(kKeyEnter);
    EXPECT_EQ(field.Run().text, c.kept) << c.typed;
  }
}

// A cancelled field still returns the edited text, x included, so a caller has to look at the end
// and not at the text to know whether it was accepted.
TEST_F(InputFieldTest, EnterAcceptsEscAndRightClickCancel) {
  struct Case {
    std::vector<KeyCode> keys;
    bool click;
    InputEnd end;
    const char* text;
  };
  const Case cases[] = {
      {{KeyForCharacter('x'), kKeyEnter}, false, InputEnd::Accepted, "C:\\FILES\\x"},
      {{KeyForCharacter('x'), kKeyEsc}, false, InputEnd::Cancelled, "C:\\FILES\\x"},
      {{KeyForCharacter('x')}, true, InputEnd::Cancelled, "C:\\FILES\\x"},
      {{kKeyF2}, false, InputEnd::ExtraKey, "C:\\FILES\\"},
  };
  for (const Case& c : cases) {
    InputFieldLayout layout = MakeLayout("C:\\FILES\\");
    // F2 ends the field only because it is listed here. The result then says ExtraKey and carries
    // the text as it stood.
    layout.exitKeys = {kKeyF2};
    InputField field(console, layout);
    for (KeyCode key : c.keys) backend.QueueKey(key);
    // Queued after the keys, so the x is in the text before the click cancels. The click is at
    // column 1 of row 1, away from the field, which shows that its place does not matter.
    if (c.click) backend.QueueClick(MouseButton::Right, 1, 1);
    InputResult result = field.Run();
    EXPECT_EQ(result.end, c.end);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(backend.PendingInput(), 0u);
  }
}

// The prompt takes 7 cells from column 5, so the field covers columns 12 to 16, and column 17 must
// keep the screen's own attribute. With 8 characters allowed in 5 cells the text has to scroll.
TEST_F(InputFieldTest, PromptFieldCursorAndSidewaysScrolling) {
  InputFieldLayout layout = MakeLayout();
  layout.prompt = "Date : ";
  layout.promptAttr = 0x1E;
  layout.fieldAttr = 0x70;
  layout.width = 5;
  layout.maxLength = 8;
  InputField field(console, layout);
  field.Draw();
  EXPECT_EQ(Glyphs(screen(), 5, 10, 13), "Date :       ");
  EXPECT_EQ(screen().AttrAt(5, 10), 0x1E);
  EXPECT_EQ(screen().AttrAt(12, 10), 0x70);
  EXPECT_EQ(screen().AttrAt(16, 10), 0x70);
  EXPECT_EQ(screen().AttrAt(17, 10), 0x07);
  EXPECT_EQ(screen().CursorColumn(), 12);
  EXPECT_EQ(screen().CursorRow(), 10);
  EXPECT_EQ(screen().Shape(), CursorShape::Underline);

  for (char c : std::string("abcdefgh")) field.HandleKey(KeyForCharacter(static_cast<uint8_t>(c)));
  // Full: the cursor rests on the last character, the text shows its end.
  EXPECT_EQ(Glyphs(screen(), 12, 10, 5), "defgh");
  // The limit of 8 is reached, so no cell is kept free for a next character: the view starts at
  // index 3 and the cursor stands on h, in the last cell.
  EXPECT_EQ(screen().CursorColumn(), 16);
  field.HandleKey(kKeyHome);
  EXPECT_EQ(Glyphs(screen(), 12, 10, 5), "abcde");
  EXPECT_EQ(screen().CursorColumn(), 12);
  // Home has put the cursor at index 0, so clearing to the end empties the field.
  field.HandleKey(kKeyCtrlEnd);
  EXPECT_EQ(Glyphs(screen(), 12, 10, 5), "     ");
  for (char c : std::string("123456")) field.HandleKey(KeyForCharacter(static_cast<uint8_t>(c)));
  // Not full: room for the cursor after the text.
  EXPECT_EQ(Glyphs(screen(), 12, 10, 5), "3456 ");
  // Six characters and a free cell for the cursor need 7 cells, so the view starts at index 2.
  EXPECT_EQ(screen().CursorColumn(), 16);
  field.HandleKey(kKeyIns);
  // The block shape is the visible sign of overwriting. The underline seen after the first Draw
  // stands for inserting.
  EXPECT_EQ(screen().Shape(), CursorShape::Block);

  // A click in the field puts the cursor under it.
  field.HandleEvent(InputEvent::OfClick(MouseButton::Left, 13, 10));
  // The view starts at index 2 and column 13 is the field's second cell, so the index is 2 + (13 -
  // 12) = 3.
  EXPECT_EQ(field.CursorIndex(), 3);
  // Column 30 lies beyond the field's last column, 16, so the click is reported as not handled and
  // is left to the caller.
  EXPECT_FALSE(field.HandleEvent(InputEvent::OfClick(MouseButton::Left, 30, 10)));
}

// The place and the shape set here differ from what the field uses, row 10 and a visible cursor,
// so a cursor left behind by Run would show in the checks.
TEST_F(InputFieldTest, RunRestoresTheCursor) {
  screen().SetCursor(70, 20);
  screen().SetCursorShape(CursorShape::Hidden);
  InputField field(console, MakeLayout("abc"));
  backend.QueueKey(kKeyEnter);
  field.Run();
  EXPECT_EQ(screen().CursorColumn(), 70);
  EXPECT_EQ(screen().CursorRow(), 20);
  EXPECT_EQ(screen().Shape(), CursorShape::Hidden);
}

// The constructor cuts the text, before any key is read, and keeps its beginning. The limit that
// counts is maxLength, 4 here, and not the width, which is still 20.
TEST_F(InputFieldTest, InitialTextLongerThanTheFieldIsCut) {
  InputField field(console, MakeLayout("0123456789", {}, 4));
  EXPECT_EQ(field.Text(), "0123");
}

}  // namespace
}  // namespace kalmo::toolkit
