// The help viewer over a small help made in memory: the topic in its window, cross-references
// followed and come back from, pages and scrolling, the index, the alternate attributes, zoom.
// Each key's screen is looked at as the viewer showed it while waiting for the next key.
#include "toolkit/help_viewer.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/toolkit/widget_screen.h"
#include "toolkit/help_layout.h"

namespace kalmo::toolkit {
namespace {

using testing::FillPattern;
using testing::Glyphs;

std::string Shown(const Screen& s) { return testing::ScreenRows(s, 1, s.Rows()); }

bool SameCells(const Screen& a, const Screen& b) {
  for (int row = 1; row <= a.Rows(); ++row)
    for (int column = 1; column <= a.Columns(); ++column)
      if (!(a.at(column, row) == b.at(column, row))) return false;
  return true;
}

constexpr uint8_t kText = 0x1F, kFrame = 0x1E, kRef = 0x1A, kSelected = 0x70;
constexpr KeyCode kAltZ = 0x2C00;

// Codes from a readable text: "|" ends a line, "^" breaks the page, "{n:text}" is a
// cross-reference to topic n.
std::vector<uint8_t> Codes(const std::string& text) {
  std::vector<uint8_t> codes;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '|') {
      codes.push_back(13);
    } else if (c == '^') {
      codes.push_back(12);
    } else if (c == '{') {
      const size_t colon = text.find(':', i);
      const int target = std::stoi(text.substr(i + 1, colon - i - 1));
      codes.insert(codes.end(), {4, static_cast<uint8_t>(target & 0xFF), static_cast<uint8_t>(target >> 8), 5});
      i = colon;
    } else if (c == '}') {
      codes.push_back(5);
    } else {
      codes.push_back(static_cast<uint8_t>(c));
    }
  }
  return codes;
}

class FakeHelp : public HelpContent {
 public:
  void Add(uint16_t topic, std::string name, const std::string& text) {
    topics_[topic] = {std::move(name), Codes(text)};
  }
  int WindowWidth() const override { return 40; }
  bool TopicCodes(uint16_t topic, std::vector<uint8_t>* codes) override {
    auto found = topics_.find(topic);
    if (found == topics_.end()) return false;
    *codes = found->second.codes;
    return true;
  }
  std::string TopicName(uint16_t topic) const override {
    auto found = topics_.find(topic);
    return found == topics_.end() ? std::string() : found->second.name;
  }
  std::vector<HelpIndexEntry> Index() const override { return index; }

  std::vector<HelpIndexEntry> index;

 private:
  struct Topic {
    std::string name;
    std::vector<uint8_t> codes;
  };
  std::map<uint16_t, Topic> topics_;
};

class HelpViewerTest : public testing::WidgetTest {
 protected:
  HelpViewerTest() {
    look.outer = HelpWindowAt(7, 2, 12, 40);  // columns 7-46, rows 2-12: 9 text rows
    look.frameAttr = kFrame;
    look.text = kText;
    look.alternate = {0x11, 0x12, 0x13};
    look.crossRef = kRef;
    look.selected = kSelected;
    help.Add(1, "Contents", "Start here.|See {2:Keys} or {3:Files}.|Gone: {9:nowhere}");
    help.Add(2, "Keys", "The keys.");
    help.Add(3, "Files", "The files.");
    help.index = {{3, "Files"}, {2, "Keys"}, {1, "Contents"}};
  }

  // The screens shown while the viewer waited for each key, the last one (Esc) included.
  const std::vector<Screen>& Run(uint16_t topic, std::initializer_list<KeyCode> keys) {
    backend.RecordScreens(true);
    backend.QueueKeys(keys);
    backend.QueueKey(kKeyEsc);
    EXPECT_TRUE(RunHelpViewer(console, help, topic, look));
    return backend.Screens();
  }
  // Text of a window row (row 1 is screen row 3), from the first text column.
  static std::string Line(const Screen& s, int row, int length = 30) {
    return Glyphs(s, 9, row + 2, length);
  }

  HelpViewerLook look;
  FakeHelp help;
};

TEST_F(HelpViewerTest, ShowsTheTopicInItsWindowAndPutsTheScreenBack) {
  FillPattern(screen());
  const Screen before = screen();
  const std::vector<Screen>& shown = Run(1, {});
  const Screen& s = shown.front();
  EXPECT_EQ(Glyphs(s, 7, 2, 40), "┌────────────── Contents ──────────────┐") << Shown(s);
  EXPECT_EQ(Line(s, 1), "Start here.                   ");
  EXPECT_EQ(Line(s, 2), "See Keys or Files.            ");
  EXPECT_EQ(Glyphs(s, 8, 3, 1), " ");  // one blank column before the text
  EXPECT_EQ(s.AttrAt(9, 3), kText);
  EXPECT_EQ(s.AttrAt(7, 2), kFrame);
  // The first cross-reference is the one Enter follows; the others stand out.
  EXPECT_EQ(s.AttrAt(13, 4), kSelected);
  EXPECT_EQ(s.AttrAt(21, 4), kRef);
  EXPECT_EQ(s.AttrAt(19, 4), kText);
  EXPECT_TRUE(SameCells(screen(), before));
}

TEST_F(HelpViewerTest, FollowsCrossReferencesAndComesBack) {
  const std::vector<Screen>& shown = Run(1, {kKeyTab, kKeyEnter, kKeyBackspace, kKeyShiftTab,
                                             kKeyShiftTab, kKeyEnter, kKeyBackspace});
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[1].AttrAt(21, 4), kSelected);  // Tab: "Files"
  EXPECT_EQ(Line(shown[2], 1), "The files.                    ") << Shown(shown[2]);
  EXPECT_NE(Glyphs(shown[2], 7, 2, 40).find(" Files "), std::string::npos);
  // Back: the same topic with the same cross-reference highlighted.
  EXPECT_EQ(Line(shown[3], 1), "Start here.                   ");
  EXPECT_EQ(shown[3].AttrAt(21, 4), kSelected);
  // Shift-Tab twice from "Files": "Keys", then round the start to "nowhere" (topic 9), which
  // the help does not hold: a tone, and the topic stays.
  EXPECT_EQ(shown[5].AttrAt(15, 5), kSelected);
  EXPECT_EQ(Line(shown[6], 1), "Start here.                   ");
  EXPECT_EQ(backend.Tones().size(), 1u);
  EXPECT_EQ(Line(shown[7], 1), "Start here.                   ");  // nothing to go back to
}

TEST_F(HelpViewerTest, AClickOnACrossReferenceFollowsIt) {
  backend.RecordScreens(true);
  backend.QueueClick(MouseButton::Left, 14, 4);  // on "Keys"
  backend.QueueKey(kKeyEsc);
  ASSERT_TRUE(RunHelpViewer(console, help, 1, look));
  EXPECT_EQ(Line(backend.Screens()[1], 1), "The keys.                     ");
}

TEST_F(HelpViewerTest, PagesAndLongPagesScroll) {
  std::string first;
  for (int i = 1; i <= 12; ++i) first += "line " + std::to_string(i) + "|";
  help.Add(4, "Long", first + "^second page^third page");
  const std::vector<Screen>& shown =
      Run(4, {kKeyDown, kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgUp, kKeyPgUp, kKeyEnd, kKeyHome});
  EXPECT_EQ(Line(shown[0], 1, 8), "line 1  ");
  EXPECT_EQ(Line(shown[0], 9, 8), "line 9  ");
  EXPECT_NE(Glyphs(shown[0], 7, 2, 40).find(" 1/3 "), std::string::npos) << Shown(shown[0]);
  EXPECT_EQ(Line(shown[1], 1, 8), "line 2  ");              // Down
  EXPECT_EQ(Line(shown[2], 1, 8), "line 4  ");              // PgDn: the rest of the page
  EXPECT_EQ(Line(shown[2], 9, 8), "line 12 ");
  EXPECT_EQ(Line(shown[3], 1, 11), "second page");          // PgDn: the next page
  EXPECT_NE(Glyphs(shown[3], 7, 2, 40).find(" 2/3 "), std::string::npos);
  EXPECT_EQ(Line(shown[3], 2, 8), "        ");
  EXPECT_EQ(Line(shown[4], 1, 10), "third page");
  EXPECT_EQ(Line(shown[5], 1, 11), "second page");          // PgUp
  EXPECT_EQ(Line(shown[6], 1, 8), "line 1  ");              // PgUp: top of the previous page
  EXPECT_EQ(Line(shown[7], 1, 10), "third page");           // End
  EXPECT_EQ(Line(shown[8], 1, 8), "line 1  ");              // Home
}

TEST_F(HelpViewerTest, TheIndexOpensTheChosenTopic) {
  const std::vector<Screen>& shown = Run(2, {kKeyF1, kKeyDown, kKeyEnter, kKeyF1, kKeyEsc});
  const Screen& index = shown[1];
  EXPECT_NE(Glyphs(index, 7, 2, 40).find(" Index "), std::string::npos) << Shown(index);
  EXPECT_EQ(Glyphs(index, 8, 3, 10), " Files    ");
  EXPECT_EQ(Glyphs(index, 8, 4, 10), " Keys     ");
  EXPECT_EQ(index.AttrAt(8, 4), kSelected);  // the bar starts on the topic shown
  EXPECT_EQ(Line(shown[3], 1), "Start here.                   ") << Shown(shown[3]);
  // Esc in the index goes back to the topic.
  EXPECT_EQ(Line(shown[5], 1), "Start here.                   ");
}

TEST_F(HelpViewerTest, AlternateAttributesSwitchOnAndOff) {
  help.Add(5, "", std::string("n\x01" "a\x01" "n\x02" "b\x03" "c\x03" "n"));
  const Screen& s = Run(5, {}).front();
  EXPECT_EQ(Line(s, 1, 6), "nanbcn");
  const uint8_t expected[] = {kText, 0x11, kText, 0x12, 0x13, kText};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.AttrAt(9 + i, 3), expected[i]) << i;
}

TEST_F(HelpViewerTest, AltZZoomsToTheWholeScreenAndBack) {
  const std::vector<Screen>& shown = Run(1, {kAltZ, kAltZ});
  EXPECT_EQ(Glyphs(shown[1], 1, 1, 1), "┌") << Shown(shown[1]);
  EXPECT_EQ(Glyphs(shown[1], 80, 25, 1), "┘");
  EXPECT_EQ(Glyphs(shown[1], 3, 2, 11), "Start here.");
  EXPECT_EQ(Glyphs(shown[2], 7, 2, 1), "┌");
  EXPECT_EQ(Line(shown[2], 1, 11), "Start here.");
}

// A window whose bottom follows ScreenRows shows more of the topic once the screen has more rows.
TEST_F(HelpViewerTest, AWindowThatFollowsTheScreenRowsShowsMoreLinesAfterAResize) {
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "line " + std::to_string(i) + "|";
  help.Add(4, "Long", text);
  look.bottomFromEnd = 13;  // rows 2-12 on 25 rows
  console.SetRowsRule([](int rows) { return rows; });
  backend.RecordScreens(true);
  backend.QueueResize(80, 30);
  backend.QueueKey(kKeyEsc);
  EXPECT_TRUE(RunHelpViewer(console, help, 4, look));
  const Screen& last = backend.Screens().back();
  ASSERT_EQ(last.Rows(), 30);
  EXPECT_EQ(Glyphs(last, 7, 17, 1), "└") << Shown(last);
  EXPECT_EQ(Line(last, 14, 7), "line 14") << Shown(last);
}

TEST_F(HelpViewerTest, ATopicTheHelpDoesNotHoldShowsNothing) {
  FillPattern(screen());
  const Screen before = screen();
  EXPECT_FALSE(RunHelpViewer(console, help, 42, look));
  EXPECT_TRUE(SameCells(screen(), before));
  EXPECT_EQ(backend.PendingInput(), 0u);
}

// Empty lines at the end of a page are trimmed, but not the line a cross-reference without
// text starts on: a reference's place is always on its page.
TEST(HelpLayout, ACrossReferenceWithoutTextKeepsTheLineItStartsOn) {
  const std::vector<HelpPage> pages = LayOutHelpTopic(Codes("a|{7:|}||"));
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].refs.size(), 1u);
  EXPECT_EQ(pages[0].refs[0].line, 1);
  EXPECT_EQ(pages[0].lines.size(), 2u);
}

TEST(HelpWindowAt, TakesTheFileWidthAndStaysOnTheScreen) {
  EXPECT_EQ(HelpWindowAt(7, 2, 23, 68).right, 74);
  const Rect wide = HelpWindowAt(7, 2, 23, 78);
  EXPECT_EQ(wide.left, 3);
  EXPECT_EQ(wide.right, 80);
  EXPECT_EQ(HelpWindowAt(7, 2, 23, 2).Width(), 8);
}

}  // namespace
}  // namespace kalmo::toolkit
