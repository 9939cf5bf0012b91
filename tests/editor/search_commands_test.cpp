// The local search, the global scan over a board of three areas (the 100-hit limit, a key that
// stops it, the kept hit list) and the jump to a hit in another area.
#include "editor/search_commands.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "areadb/area_number.h"
#include "platform/fault_injection.h"
#include "tests/editor/disk_session_double.h"
#include "tests/support/scoped_environment.h"
#include "tools/board_writer.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TestBoard;
using testing::TestEditor;
using toolkit::kKeyEnter;
using toolkit::kKeyEsc;

std::string Numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// ONE: 40 hits on lines 1..40. TWO: a header, then 70 hits each with a continuation line (hit
// k on line 2k + 1). THREE: one hit, one "ZIP" in a description, one name not at the start.
std::string AreaOne() {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += Numbered("F%03d.ZIP     one\r\n", i);
  return text;
}
std::string AreaTwo() {
  std::string text = "- header\r\n\r\n";
  for (int i = 1; i <= 70; ++i) text += Numbered("G%03d.ZIP     two\r\n", i) + "  continued ZIP\r\n";
  return text;
}
constexpr std::string_view kAreaThree = "H001.ZIP     three\r\nDOC.TXT      all about ZIP\r\n H002.ZIP\r\n";

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board.Put(0, "FILES.BBS", AreaOne());
    board.Put(1, "FILES.BBS", AreaTwo());
    board.Put(2, "FILES.BBS", kAreaThree);
    ASSERT_TRUE(editor.Open(2));
  }
  // "Search for a match" with a new text (the field's old text cleared first).
  void QueueSearch(std::string_view text) {
    editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
    editor.backend.QueueText(text);
    editor.backend.QueueKey(kKeyEnter);
  }
  void ToEnd() { editor.session.GoToLine(editor.document.LineCount() + 1, 3); }

  TestBoard board{{"ONE", "TWO", "THREE"}};
  TestEditor editor;
};

TEST_F(SearchTest, LocalSearchLooksAtNamesBelowTheCursorOnly) {
  editor.session.GoToLine(1, 1);
  QueueSearch("ZIP");
  editor.backend.QueueKey(kKeyEsc);  // the global question that follows
  SearchForMatch(editor.session);
  EXPECT_EQ(editor.document.CurrentLine, 1) << "H001.ZIP is the current line; DOC.TXT has ZIP only in its text";
  EXPECT_TRUE(editor.backend.Showed("Search argument not found in this area."));
  EXPECT_TRUE(editor.backend.Showed("Search global ?"));
  EXPECT_EQ(editor.areas.current, 2);

  editor.document.SetText(3, "ZIPPER.EXE");
  editor.state.CursorRow = 1;
  SearchAgain(editor.session);
  EXPECT_EQ(editor.document.CurrentLine, 3);
  EXPECT_EQ(editor.state.CursorRow, 1) << "the cursor stays on its row";
}

// The search field offers the text looked for last: the first character typed replaces it, an
// editing key first keeps it to be edited.
TEST_F(SearchTest, TheFirstKeyTypedReplacesTheOfferedText) {
  SearchMemory& memory = editor.editorMemory.search;
  memory.searchText = "OLDTEXT";
  editor.backend.QueueText("h00");
  editor.backend.QueueKeys({kKeyEnter, kKeyEsc});  // search, "Search global ?" No
  SearchForMatch(editor.session);
  EXPECT_EQ(memory.searchText, "h00");

  memory.searchText = "001";
  editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::KeyForCharacter('H'), kKeyEnter, kKeyEsc});
  SearchForMatch(editor.session);
  EXPECT_EQ(memory.searchText, "H001");
}

// "search Descriptions" finds a text in any letter case in a file line's description and in
// its continuation lines, from the cursor down and then in every area, one hit per file (its
// first line with the text); "Search again" goes on with it. The jump lands on the line found.
TEST_F(SearchTest, DescriptionsAreSearchedDownFromTheCursorThenEverywhere) {
  editor.session.GoToLine(1, 1);
  editor.backend.QueueText("zip");
  editor.backend.QueueKey(kKeyEnter);
  SearchDescriptions(editor.session);
  EXPECT_EQ(editor.document.CurrentLine, 2) << "DOC.TXT's description; H001.ZIP is only a name";
  EXPECT_TRUE(editor.backend.Showed("Text to Search For in the Descriptions..."));
  SearchAgain(editor.session);
  EXPECT_EQ(editor.document.CurrentLine, 3) << "the continuation line under DOC.TXT";

  editor.backend.QueueKey(kKeyEnter);  // "Search global ?" Yes
  editor.backend.QueuePause();         // nothing waits while the scan runs
  editor.backend.QueueKey(kKeyEnter);  // the first hit
  SearchAgain(editor.session);
  const SearchMemory& memory = editor.editorMemory.search;
  EXPECT_EQ(memory.kind, SearchKind::Description);
  ASSERT_EQ(memory.globalHits.size(), 71u) << "TWO's 70 continuation lines and THREE's DOC.TXT";
  EXPECT_EQ(memory.globalHits[0], (SearchHit{"G001.ZIP", 1, 4}));
  EXPECT_EQ(memory.globalHits[70], (SearchHit{"DOC.TXT", 2, 2}));
  EXPECT_EQ(editor.areas.current, 1);
  EXPECT_EQ(editor.document.CurrentLine, 4);
  EXPECT_EQ(editor.document.GetText(4), "  continued ZIP");
}

// A scan that finds nothing anywhere says so, for a name and for a description; asking again
// says it again without reading the areas.
TEST_F(SearchTest, AScanWithoutAHitSaysSo) {
  ToEnd();
  QueueSearch("NOWHERE");
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchForMatch(editor.session);
  EXPECT_TRUE(editor.editorMemory.search.globalScanDone);
  EXPECT_TRUE(editor.backend.Showed("not found in any area"));
  EXPECT_FALSE(editor.backend.Showed("[ Choose Area to go to ]"));

  editor.backend.frames.clear();
  ToEnd();
  editor.backend.QueueText("nowhere at all");
  editor.backend.QueueKey(kKeyEnter);
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchDescriptions(editor.session);
  EXPECT_TRUE(editor.backend.Showed("nowhere at all"));
  EXPECT_TRUE(editor.backend.Showed("not found in any area"));

  editor.backend.frames.clear();
  ToEnd();
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchAgain(editor.session);
  EXPECT_TRUE(editor.backend.Showed("not found in any area"));
  EXPECT_FALSE(editor.backend.Showed("Scanning areas and searching..."));
}

// Keys typed ahead would stop the scan, so the tests answer "Yes" and let the hit list meet
// the end of the script (Escape); a second "Search again" then shows the kept list to choose
// from.

// ONE gives 40 hits, TWO the next 60 and the scan stops there: THREE is never read. The last
// hit is chosen; the modified document of THREE is saved without a question first.
TEST_F(SearchTest, GlobalScanStopsAtOneHundredHitsAndJumps) {
  ToEnd();
  editor.document.SetText(1, "H001.ZIP     changed here");
  editor.document.Modified = true;
  QueueSearch("ZIP");
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchForMatch(editor.session);
  EXPECT_EQ(editor.areas.current, 2) << "nothing chosen yet";
  editor.backend.QueueKeys({kKeyEnter, toolkit::kKeyEnd, kKeyEnter});  // Yes, last hit, choose
  SearchAgain(editor.session);

  const SearchMemory& memory = editor.editorMemory.search;
  ASSERT_EQ(memory.globalHits.size(), 100u);
  EXPECT_EQ(memory.globalHits[39], (SearchHit{"F040.ZIP", 0, 40}));
  EXPECT_EQ(memory.globalHits[99], (SearchHit{"G060.ZIP", 1, 121}));
  EXPECT_TRUE(memory.globalScanDone);
  EXPECT_TRUE(editor.backend.Showed("\xB4 Scanning areas and searching... \xC3"));
  EXPECT_TRUE(editor.backend.Showed("[ Choose Area to go to ]"));
  std::string number = AreaNumberDisplay(editor.areas.list, 0, editor.ui.Kind(), false);
  EXPECT_TRUE(editor.backend.Showed(" F001.ZIP " + number + " Area ONE"));

  EXPECT_NE(ReadFile(board.File(2, "FILES.BBS")).find("changed here"), std::string::npos);
  EXPECT_EQ(editor.areas.current, 1);
  EXPECT_EQ(editor.document.CurrentLine, 121);
  EXPECT_EQ(editor.document.CurrentFileName(), "G060.ZIP");
  EXPECT_EQ(editor.state.CursorRow, 1);
  EXPECT_FALSE(editor.document.Modified);
}

TEST_F(SearchTest, AKeyStopsTheScanAndIsNotExecuted) {
  ToEnd();
  QueueSearch("ZIP");
  editor.backend.QueueKeys({kKeyEnter, toolkit::kKeyDown, toolkit::kKeyDown, kKeyEnter});
  SearchForMatch(editor.session);
  // The first line of ONE was read, then the waiting keys ended the scan and were discarded;
  // the hit list then met no key to choose with.
  EXPECT_EQ(editor.editorMemory.search.globalHits, (std::vector<SearchHit>{{"F001.ZIP", 0, 1}}));
  EXPECT_TRUE(editor.backend.Showed("[ Choose Area to go to ]"));
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
  EXPECT_EQ(editor.areas.current, 2);
  EXPECT_EQ(editor.state.PendingEvent.key, toolkit::kKeyNone);
}

// The hits stay until a new "Search for a match": a further "Search again" offers the same
// list without reading the areas again; Escape in the text window keeps both.
TEST_F(SearchTest, HitsAreKeptUntilANewSearch) {
  ToEnd();
  QueueSearch("H0");
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchForMatch(editor.session);
  ASSERT_EQ(editor.editorMemory.search.globalHits, (std::vector<SearchHit>{{"H001.ZIP", 2, 1}}));

  board.Put(0, "FILES.BBS", "H0NEW.ZIP    new\r\n");
  ToEnd();
  editor.backend.QueueKeys({kKeyEnter, kKeyEsc});  // Yes, leave the list
  SearchAgain(editor.session);
  EXPECT_EQ(editor.editorMemory.search.globalHits.size(), 1u) << "not scanned again";

  editor.backend.QueueKey(kKeyEsc);
  SearchForMatch(editor.session);
  EXPECT_EQ(editor.editorMemory.search.searchText, "H0");
  EXPECT_TRUE(editor.editorMemory.search.globalScanDone);

  ToEnd();
  editor.backend.QueueKeys({kKeyEnter, kKeyEnter});  // the same text, Yes
  SearchForMatch(editor.session);
  EXPECT_EQ(editor.editorMemory.search.globalHits,
            (std::vector<SearchHit>{{"H0NEW.ZIP", 0, 1}, {"H001.ZIP", 2, 1}}));
}

// A save that fails keeps the editor in its area with the changes.
TEST_F(SearchTest, NoJumpWhenTheModifiedDocumentCannotBeSaved) {
  ToEnd();
  editor.document.Modified = true;
  platform::InjectFault({.op = platform::FileOp::Rename, .pathContains = "THREE", .times = -1,
                         .error = platform::kDosAccessDenied});
  QueueSearch("F001");
  editor.backend.QueueKey(kKeyEnter);  // Yes
  SearchForMatch(editor.session);
  editor.backend.QueueKeys({kKeyEnter, kKeyEnter, kKeyEsc});  // Yes, choose, the access message
  SearchAgain(editor.session);
  EXPECT_TRUE(editor.backend.Showed("Access denied to "));
  EXPECT_EQ(editor.areas.current, 2);
  EXPECT_TRUE(editor.document.Modified);
}

TEST(SearchScan, AreasWithoutAFileArePassedOver) {
  TestBoard board{{"ONE", "EMPTY", "TWO"}};
  board.Put(0, "FILES.BBS", "A.ZIP\r\n");
  board.Put(2, "FILES.BBS", "- x\r\nB.ZIP\r\n");
  TestEditor editor;
  std::vector<int> started, passedOver;
  ScanHooks hooks;
  hooks.areaStarted = [&](int area) { started.push_back(area); };
  hooks.areaPassedOver = [&](int area, platform::DosError) { passedOver.push_back(area); };
  EXPECT_EQ(ScanAreas(editor.areas.list, SearchKind::FileName, ".ZIP", hooks),
            (std::vector<SearchHit>{{"A.ZIP", 0, 1}, {"B.ZIP", 2, 2}}));
  EXPECT_EQ(started, (std::vector<int>{0, 2}));
  EXPECT_EQ(passedOver, (std::vector<int>{1}));
}

// Areas whose files.bbs lies on a drive that cannot be used were not searched: after the scan
// a window says which, with the variable to set, and after a key the hits follow.
TEST(SearchScan, AreasOnADriveThatCannotBeUsedAreNamedAfterTheScan) {
  TestBoard board{{"ONE"}};
  testing::ScopedEnvironment environment;
  environment.Set("KALMO_DRIVE_E", std::nullopt);
  ASSERT_TRUE(WriteAreaDatabase(BbsKind::RemoteAccess1, board.temp / "BBS",
                                {{"One", "C:\\FILES\\ONE\\"}, {"Far", "E:\\FILES\\"}, {"Farther", "E:\\MORE\\"}}));
  board.Put(0, "FILES.BBS", "A.ZIP        here\r\n");
  TestEditor editor;
  ASSERT_TRUE(editor.Open(0));
  editor.session.GoToLine(2, 2);
  editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
  editor.backend.QueueText("ZIP");
  editor.backend.QueueKeys({kKeyEnter, kKeyEnter});  // search, "Search global ?" Yes
  editor.backend.QueuePause();                       // nothing waits while the scan runs
  editor.backend.QueueKeys({toolkit::KeyForCharacter('x'), kKeyEsc});  // the message, the hit list
  SearchForMatch(editor.session);
  EXPECT_EQ(editor.editorMemory.search.globalHits, (std::vector<SearchHit>{{"A.ZIP", 0, 1}}));
  EXPECT_TRUE(editor.backend.Showed("These areas were not searched:"));
  EXPECT_TRUE(editor.backend.Showed("drive E: is not mapped: set KALMO_DRIVE_E to its directory (areas"));
  EXPECT_TRUE(editor.backend.Showed("2, 3)"));
  EXPECT_TRUE(editor.backend.Showed("[ Choose Area to go to ]"));
  EXPECT_EQ(editor.backend.PendingInput(), 0u);
}

}  // namespace
}  // namespace kalmo
