// Typed jumps: the rules as a table of keys typed at given times -> the item highlighted, and
// the pick list moving with them.
#include "toolkit/typed_jump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/pick_list.h"
#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

// Items as an area list has them: number texts (blank-padded, as the BBS files hold them;
// 9 is missing) and names.
const std::vector<std::string> kNumbers = {"1        ", "2", "5", "80", "10", "12", "50", "51", "500", "GFX"};
// The order matters to the table below, since items are checked by index. "Unix tools" (2),
// "Utilities misc" (3) and "Utilities DOS" (8) share their first letter, " Games" (4) has a
// leading blank and "graphics" (5) is in lower case. Insert or move a name and the expected
// indexes change.
const std::vector<std::string> kNames = {"General Utilities", "Sysop Only", "Unix tools", "Utilities misc",
                                         " Games",            "graphics",   "Sound",      "Sysop uploads",
                                         "Utilities DOS",     "GIF and JPEG"};

// The lambdas index the vectors without a bounds check, so the item count handed to the jump must
// not exceed 10, the length of both lists.
TypedJumpTexts AreaTexts() {
  TypedJumpTexts texts;
  texts.number = [](int index) { return kNumbers[static_cast<size_t>(index)]; };
  texts.name = [](int index) { return kNames[static_cast<size_t>(index)]; };
  return texts;
}

struct Typed {
  char ch;
  int64_t at;  // milliseconds
};

TEST(TypedJump, DigitsLettersAndPauses) {
  constexpr int kNone = -1;  // the highlight stays where it was
  // The rows fix the pause at 1000 ms. With '5' at 0, a '0' at 999 still makes "50" (item 6). A
  // '1' at 1000 starts afresh, so the '2' after it makes "12" (item 5); had it gone on, "51" would
  // have led to item 7.
  const struct {
    const char* what;
    int start;
    std::vector<Typed> keys;
    int highlighted;
    // Tells about the last key alone. Earlier keys may have moved the highlight: 5, 0, 0, 0
    // reaches item 8 with "500", then "5000" matches nothing and the highlight stays there.
    bool lastFound = true;
  } cases[] = {
      {"a digit: the area of that number", 0, {{'5', 0}}, 2},
      {"digits typed together", 0, {{'5', 0}, {'0', 100}}, 6},
      {"three digits", 0, {{'5', 0}, {'0', 100}, {'0', 200}}, 8},
      {"blank-padded numbers match", 5, {{'1', 0}}, 0},
      {"no such number: the first that starts with it", 0, {{'8', 0}}, 3},
      {"no number starts with it", 0, {{'1', 0}, {'1', 50}}, 0, false},
      {"a number beyond the list stays", 0, {{'5', 0}, {'0', 50}, {'0', 100}, {'0', 150}}, 8, false},
      {"a missing number starts none", 0, {{'9', 0}}, kNone, false},
      {"a pause starts a new number", 0, {{'5', 0}, {'0', 2000}}, 2, false},
      {"a short pause goes on", 0, {{'5', 0}, {'0', 999}}, 6},
      {"a pause, then a new number", 0, {{'5', 0}, {'1', 1000}, {'2', 1100}}, 5},
      {"a letter: the next name with it", 0, {{'U', 0}}, 2},
      {"lower case matches", 0, {{'u', 0}}, 2},
      {"the same letter again goes on", 0, {{'u', 0}, {'u', 1500}}, 3},
      {"letters typed together: a longer prefix", 0, {{'u', 0}, {'t', 100}}, 3},
      {"a prefix from the highlighted item on", 2, {{'u', 0}, {'n', 100}}, 2},
      {"the search wraps around", 8, {{'S', 0}}, 1},
      {"leading blanks of a name do not count", 0, {{'g', 0}}, 4},
      {"a blank goes on inside a prefix", 0, {{'s', 0}, {'y', 50}, {'s', 60}, {'o', 70}, {'p', 80}, {' ', 90}, {'u', 99}}, 7},
      {"a letter that matches nothing is dropped", 0, {{'u', 0}, {'x', 50}, {'t', 60}}, 3},
      {"no name with it", 0, {{'q', 0}}, kNone, false},
      {"a blank does not start a prefix", 0, {{' ', 0}}, kNone, false},
      {"letters do not look at numbers", 0, {{'G', 0}, {'F', 50}}, 4, false},
  };
  for (const auto& c : cases) {
    // A new object for every row, so that no prefix is carried over from the row before.
    TypedJump jump;
    int highlighted = c.start;
    JumpResult result;
    for (const Typed& key : c.keys) {
      result = jump.Type(static_cast<uint8_t>(key.ch), key.at + 10000, highlighted, 10, AreaTexts());
      // The caller owns the highlight and passes it back with the next key, because the search
      // depends on it: 'u' from item 0 gives 2, and a second 'u' from 2 gives 3.
      if (result.outcome == JumpOutcome::Found) highlighted = result.index;
    }
    EXPECT_EQ(highlighted, c.highlighted == kNone ? c.start : c.highlighted) << c.what;
    EXPECT_EQ(result.outcome == JumpOutcome::Found, c.lastFound) << c.what;
  }
}

// NotTyped means that the key was no jump key at all, which differs from a key that was taken but
// matched nothing.
TEST(TypedJump, WithoutNumbersDigitsMatchNamesAndWithoutTextsNothingJumps) {
  TypedJumpTexts names;
  names.name = [](int index) { return std::vector<std::string>{"Alpha", "3D art", "Beta"}[static_cast<size_t>(index)]; };
  TypedJump jump;
  EXPECT_EQ(jump.Type('3', 0, 0, 3, names).index, 1);
  EXPECT_EQ(jump.Type('x', 5000, 0, 3, TypedJumpTexts{}).outcome, JumpOutcome::NotTyped);
  EXPECT_EQ(jump.Type('\r', 9000, 0, 3, names).outcome, JumpOutcome::NotTyped);
  EXPECT_EQ(jump.Type('a', 9100, 0, 0, names).outcome, JumpOutcome::NotTyped);  // an empty list
}

class PickListJumpTest : public testing::WidgetTest {};

// The clock is a variable that stands still until the test moves it, so '5' and '0' join to "50"
// without real waiting.
TEST_F(PickListJumpTest, TypedKeysMoveTheHighlightAndOtherKeysEndThePrefix) {
  int64_t now = 10000;
  int refused = 0;
  std::vector<int> moves;
  PickListLayout layout;
  layout.window = WindowLayout::Outer(3, 3, 60, 15);
  layout.count = static_cast<int>(kNames.size());
  layout.itemText = [](int index) { return kNames[static_cast<size_t>(index)]; };
  layout.onMove = [&moves](int index) { moves.push_back(index); };
  layout.jump.texts = AreaTexts();
  layout.jump.now = [&now] { return now; };
  layout.jump.noMatch = [&refused] { ++refused; };
  layout.keyHook = [](KeyCode key, int) { return KeyChar(key) == '!' ? HookAnswer::End : HookAnswer::NotMine; };
  PickList list(console, layout);
  ASSERT_TRUE(list.Open());
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('5')));
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('0')));
  EXPECT_EQ(list.Highlighted(), 6);
  // The inside of the window starts at column 4, row 4, and all ten items fit in its 11 rows, so
  // item 6 is on row 10 without scrolling.
  EXPECT_EQ(screen().Text(4, 4 + 6, 6), "Sound ") << Dump();
  EXPECT_EQ(screen().AttrAt(5, 10), PickListColours{}.highlight);
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('q')));  // matches nothing: the owner's sound
  EXPECT_EQ(refused, 1);
  // No time has passed since the '5', so a pause cannot be what lets "1" match item 0 here.
  EXPECT_TRUE(list.HandleKey(kKeyDown));  // a move ends the prefix: "1" is a new one
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('1')));
  EXPECT_EQ(list.Highlighted(), 0);
  now += 5000;
  EXPECT_TRUE(list.HandleKey(KeyForCharacter('!')));  // the owner's hook sees keys first
  EXPECT_TRUE(list.Finished());
  EXPECT_EQ(list.Result().end, PickEnd::ExtraKey);
  // '5', '0', Down and '1' each report one move. The refused 'q' and the '!' that the hook took
  // report none.
  EXPECT_EQ(moves, (std::vector<int>{2, 6, 7, 0}));
}

}  // namespace
}  // namespace kalmo::toolkit
