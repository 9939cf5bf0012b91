// The text pager: its keys as a table (key script -> the rows shown), line ends, tabs and the
// bytes as cells, and the search with its prompt, the next place, the wrap and a text that is
// nowhere.
#include "toolkit/text_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/toolkit/widget_screen.h"

namespace kalmo::toolkit {
namespace {

constexpr uint8_t kText = 0x1E, kStatus = 0x70, kMatch = 0x4F;
constexpr KeyCode kKeyF7 = 0x4100;

// Lines "line 1" .. "line n", CR LF ended; line 30 is longer than the screen.
std::string Numbered(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += "line " + std::to_string(i);
    if (i == 30) text += std::string(100, '.') + "END";
    text += "\r\n";
  }
  return text;
}

class TextPagerTest : public testing::WidgetTest {
 protected:
  std::unique_ptr<TextPager> Make(std::string text) {
    TextPagerLayout layout;
    layout.title = "README.TXT";
    layout.text = kText;
    layout.status = kStatus;
    layout.match = kMatch;
    layout.notFound = [this] { ++notFound; };
    auto pager = std::make_unique<TextPager>(console, layout, std::move(text));
    EXPECT_TRUE(pager->Open());
    return pager;
  }
  void Press(TextPager& pager, const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) pager.HandleKey(key);
  }
  void Type(TextPager& pager, std::string_view text) {
    for (char ch : text) pager.HandleKey(KeyForCharacter(static_cast<uint8_t>(ch)));
  }
  std::string Line(int row) { return screen().Text(1, row, 80); }
  std::string Trimmed(int row) { return platform::TrimTrailingSpaces(Line(row)); }

  int notFound = 0;
};

TEST_F(TextPagerTest, KeysMoveTheView) {
  const struct {
    const char* what;
    std::vector<KeyCode> keys;
    const char* firstRow;
    const char* status;  // the right part of the status line
  } cases[] = {
      {"the first screen", {}, "line 1", "Lines 1-24 of 100"},
      {"Down", {kKeyDown, kKeyDown}, "line 3", "Lines 3-26 of 100"},
      {"Up stops at the top", {kKeyDown, kKeyUp, kKeyUp}, "line 1", "Lines 1-24 of 100"},
      {"PgDn a screen", {kKeyPgDn}, "line 25", "Lines 25-48 of 100"},
      {"PgDn stops at the last screen", {kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgDn}, "line 77",
       "Lines 77-100 of 100"},
      {"PgUp back", {kKeyPgDn, kKeyPgDn, kKeyPgUp}, "line 25", "Lines 25-48 of 100"},
      {"End: the last screen", {kKeyEnd}, "line 77", "Lines 77-100 of 100"},
      {"Down at the end stays", {kKeyEnd, kKeyDown}, "line 77", "Lines 77-100 of 100"},
      {"Home after End", {kKeyEnd, kKeyHome}, "line 1", "Lines 1-24 of 100"},
  };
  for (const auto& c : cases) {
    auto pager = Make(Numbered(100));
    Press(*pager, c.keys);
    EXPECT_EQ(Trimmed(1), c.firstRow) << c.what << "\n" << Dump();
    EXPECT_NE(Line(25).find(c.status), std::string::npos) << c.what << ": " << Line(25);
    EXPECT_EQ(Line(25).substr(0, 11), " README.TXT") << c.what;
    EXPECT_FALSE(pager->Finished()) << c.what;
  }
}

TEST_F(TextPagerTest, LeftAndRightScrollSidewaysAsFarAsTheLongestLine) {
  auto pager = Make(Numbered(40));
  Press(*pager, {kKeyPgDn});  // the last screen: line 30 (110 characters) is on row 14
  EXPECT_EQ(Trimmed(14), "line 30" + std::string(73, '.'));
  Press(*pager, {kKeyRight, kKeyRight});
  EXPECT_EQ(pager->LeftColumn(), 16);
  EXPECT_EQ(Trimmed(14), std::string(80, '.'));
  Press(*pager, {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight});
  EXPECT_EQ(pager->LeftColumn(), 32);  // the line ends within the screen: no further
  EXPECT_EQ(Trimmed(14), std::string(75, '.') + "END");
  EXPECT_EQ(Trimmed(1), "");  // "line 17" is left of the view
  Press(*pager, {kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft, kKeyLeft});
  EXPECT_EQ(pager->LeftColumn(), 0);
}

TEST_F(TextPagerTest, LineEndsTabsControlBytesAndAnEndingCtrlZ) {
  auto pager = Make(std::string("CR LF\r\nCR\rLF\nab\tc\t\td\n\x01\x1b\xB0\xE1\r\n\x1A"));
  EXPECT_EQ(pager->LineCount(), 5);
  EXPECT_EQ(Trimmed(1), "CR LF");
  EXPECT_EQ(Trimmed(2), "CR");
  EXPECT_EQ(Trimmed(3), "LF");
  EXPECT_EQ(Trimmed(4), "ab      c               d");
  EXPECT_EQ(Line(5).substr(0, 4), "\x01\x1b\xB0\xE1");  // the bytes themselves, as text cells
  EXPECT_EQ(screen().at(3, 5).glyphs, GlyphSet::Text);
  EXPECT_EQ(screen().AttrAt(1, 1), kText);
  EXPECT_EQ(screen().AttrAt(1, 25), kStatus);
  EXPECT_NE(Line(25).find("Lines 1-5 of 5"), std::string::npos);
  auto empty = Make("");
  EXPECT_NE(Line(25).find("No lines"), std::string::npos);
}

TEST_F(TextPagerTest, EscAndARightClickLeaveTheOwnersHookComesFirst) {
  for (const InputEvent& event : {InputEvent::OfKey(kKeyEsc), InputEvent::OfClick(MouseButton::Right, 5, 5)}) {
    auto pager = Make(Numbered(3));
    EXPECT_TRUE(pager->HandleEvent(event));
    EXPECT_TRUE(pager->Finished());
  }
  int helped = 0;
  TextPagerLayout layout;
  layout.keyHook = [&helped](KeyCode key, int) {
    if (key != kKeyF1) return HookAnswer::NotMine;
    ++helped;
    return HookAnswer::Handled;
  };
  TextPager pager(console, layout, Numbered(3));
  ASSERT_TRUE(pager.Open());
  EXPECT_TRUE(pager.HandleKey(kKeyF1));
  EXPECT_EQ(helped, 1);
  EXPECT_FALSE(pager.HandleKey(KeyForCharacter('q')));  // not a key of the pager
  backend.QueueKeys({kKeyDown, kKeyEsc});
  pager.Run();
  EXPECT_TRUE(pager.Finished());
  EXPECT_EQ(backend.PendingInput(), 0u);
}

TEST_F(TextPagerTest, SearchFindsWithoutRegardToCaseGoesOnAndWraps) {
  std::string text = Numbered(60);
  text.replace(text.find("line 40"), 7, "line 40 has a Word in it");
  text.replace(text.find("line 10\r"), 7, "line 10: WORD, word");
  auto pager = Make(text);
  Press(*pager, {kKeyDown, kKeyDown});  // the search starts at the top line shown
  Press(*pager, {KeyForCharacter('/')});
  EXPECT_TRUE(pager->Searching());
  EXPECT_EQ(Line(25).substr(0, 12), "Search for: ");
  Type(*pager, "word");
  Press(*pager, {kKeyEnter});
  EXPECT_FALSE(pager->Searching());
  EXPECT_EQ(Trimmed(1), "line 10: WORD, word");
  EXPECT_EQ(screen().AttrAt(9, 1), kText);
  for (int column = 10; column <= 13; ++column) EXPECT_EQ(screen().AttrAt(column, 1), kMatch) << column;
  EXPECT_EQ(screen().AttrAt(14, 1), kText);
  // n: the next place, on the same line, then further down, then round from the top.
  Press(*pager, {KeyForCharacter('n')});
  EXPECT_EQ(screen().AttrAt(10, 1), kText);
  EXPECT_EQ(screen().AttrAt(16, 1), kMatch);
  Press(*pager, {KeyForCharacter('n')});
  EXPECT_EQ(Trimmed(1), "line 37");  // line 40 is on the last screen: it cannot be at the top
  EXPECT_EQ(Trimmed(4), "line 40 has a Word in it");
  EXPECT_EQ(screen().AttrAt(15, 4), kMatch);
  Press(*pager, {KeyForCharacter('n')});
  EXPECT_EQ(Trimmed(1), "line 10: WORD, word");
  // F7 offers the last text; the first key typed replaces it.
  Press(*pager, {kKeyF7});
  EXPECT_EQ(Line(25).substr(12, 4), "word");
  Type(*pager, "nowhere");
  Press(*pager, {kKeyEnter});
  EXPECT_EQ(notFound, 1);
  EXPECT_EQ(Line(25).substr(0, 19), " Not found: nowhere");
  EXPECT_EQ(Trimmed(1), "line 10: WORD, word");  // the view stays
  Press(*pager, {kKeyDown});
  EXPECT_EQ(Line(25).substr(0, 11), " README.TXT");  // the message goes with the next key
  // Esc in the prompt leaves the prompt, not the pager.
  Press(*pager, {KeyForCharacter('/'), kKeyEsc});
  EXPECT_FALSE(pager->Searching());
  EXPECT_FALSE(pager->Finished());
}

TEST_F(TextPagerTest, AHitRightOfTheScreenScrollsItIntoView) {
  auto pager = Make(Numbered(40));
  Press(*pager, {KeyForCharacter('/')});
  Type(*pager, "end");
  Press(*pager, {kKeyEnter});
  EXPECT_EQ(pager->TopLine(), 16);  // line 30 as far up as the last screen allows
  EXPECT_EQ(pager->LeftColumn(), 32);
  EXPECT_EQ(screen().AttrAt(107 - 32 + 1, 14), kMatch) << Dump();  // "END" at column 107
}

}  // namespace
}  // namespace kalmo::toolkit
