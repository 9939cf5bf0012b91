// Tagging files older than a date typed in the "Date Style" order, and touching files with the
// program's clock.
#include "editor/disk_commands.h"

#include <gtest/gtest.h>

#include "platform/dir_search.h"
#include "platform/fault_injection.h"
#include "settings/date_format.h"
#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using platform::DateTime;
using platform::FileOp;
using testing::TestBoard;
using testing::TestEditor;

// Every test starts from six document lines: a comment, OLD, NEW, GONE and TODAY, and the empty
// line after the last. The vectors that Tags() returns follow that order.
class DiskDatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board.Put(0, "OLD.ZIP");
    board.Put(0, "NEW.ZIP");
    board.Put(0, "TODAY.ZIP");
    // The three dates lie on different sides of the dates typed below: 1 June 2025, 1 March 2026,
    // and the morning of the day the editor's clock shows.
    board.Stamp(0, "OLD.ZIP", {2025, 6, 1, 12, 0, 0});
    board.Stamp(0, "NEW.ZIP", {2026, 3, 1, 12, 0, 0});
    board.Stamp(0, "TODAY.ZIP", {2026, 12, 20, 8, 0, 0});
    // GONE.ZIP is listed but never put on disk, so it has no date to compare or to set. The
    // listing has to be written before Open loads it.
    board.Put(0, "FILES.BBS",
              "- tagged comment\r\nOLD.ZIP old\r\nNEW.ZIP new\r\nGONE.ZIP gone\r\nTODAY.ZIP today\r\n");
    ASSERT_TRUE(editor.Open(0));
  }
  std::vector<bool> Tags() const {
    std::vector<bool> tags;
    for (uint32_t line = 1; line <= editor.document.LineCount(); ++line)
      tags.push_back(editor.document.IsTagged(line));
    return tags;
  }
  // Replaces the date the field offers by text and presses Enter.
  void TypeDate(std::string_view text) {
    // This only queues input, so it must run before the command that reads it. Home and Ctrl-End
    // empty the field first; otherwise the typed text would mix with the offered date.
    editor.backend.QueueKeys({toolkit::kKeyHome, toolkit::kKeyCtrlEnd});
    editor.backend.QueueText(text);
    editor.backend.QueueKey(toolkit::kKeyEnter);
  }
  platform::DosStamp StampOf(std::string_view name) {
    // Reads the stamp back from the disk through a directory search, not from anything the editor
    // holds. The path fits only area 0 of this fixture's board, UTILS.
    platform::DirSearch search;
    platform::DirEntry entry;
    EXPECT_EQ(search.FindFirst("C:\\FILES\\UTILS\\" + std::string(name), platform::kAttrAny, &entry), 0);
    return entry.stamp;
  }

  // The board must be declared before the editor: its constructor sets up drive C:, from which the
  // editor's constructor reads the areas.
  TestBoard board{{"UTILS"}};
  TestEditor editor;
};

TEST_F(DiskDatesTest, OlderThanTheDateTypedInTheDateStyle) {
  struct Case {
    int dateStyle;
    const char* pattern;  // as the window explains it
    const char* today;    // what the field offers
    const char* typed;
    // In the second case 03-02-26 is 2 March, so NEW.ZIP of 1 March is older; read as 3 February
    // it would not be. Two-digit years split between the centuries: 95 is 1995, before every file,
    // while 79 is 2079, after all of them.
    std::vector<bool> tags;  // comment, OLD, NEW, GONE, TODAY, empty last line
  } cases[] = {
      {1, "DD-MM-YY", "20-12-26", "01-01-26", {true, true, false, false, false, false}},
      {0, "MM-DD-YY", "12-20-26", "03-02-26", {true, true, true, false, false, false}},
      {2, "YY-MM-DD", "26-12-20", "26-12-21", {true, true, true, false, true, false}},
      {1, "DD-MM-YY", "20-12-26", "1 1 95", {true, false, false, false, false, false}},  // 1995
      {1, "DD-MM-YY", "20-12-26", "31-12-79", {true, true, true, false, true, false}},   // 2079
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The tag on the comment line must survive the command, while the file lines start untagged so
    // that no result carries over from the case before.
    editor.document.SetTagged(1, true);
    for (uint32_t line = 2; line <= editor.document.LineCount(); ++line)
      editor.document.SetTagged(line, false);
    editor.setup.SetNumber(Setting::DateStyle, c.dateStyle);
    // Without this a pattern shown in an earlier case would satisfy the check: DD-MM-YY comes up
    // three times.
    editor.backend.frames.clear();
    TypeDate(c.typed);
    TagFilesOlderThanDate(editor.session);
    EXPECT_EQ(Tags(), c.tags);
    EXPECT_TRUE(editor.backend.Showed(std::string(" Use the ") + c.pattern + " as style of the date."));
    EXPECT_TRUE(editor.backend.Showed(std::string("Date : ") + c.today));
  }
  EXPECT_EQ(editor.backend.Delays().back(), 200) << "the pause after \" Done.\"";
}

TEST_F(DiskDatesTest, EscapeOrAnUnreadableDateChangesNothing) {
  editor.backend.QueueKey(toolkit::kKeyEsc);
  TagFilesOlderThanDate(editor.session);
  EXPECT_EQ(Tags(), std::vector<bool>(6, false));
  // In turn a month 13, a 31 February, a date with no year, and letters for a number. None may tag
  // a line, not even OLD.ZIP.
  for (const char* typed : {"13-13-26", "31-02-26", "01-01", "aa-01-26"}) {
    TypeDate(typed);
    TagFilesOlderThanDate(editor.session);
    EXPECT_EQ(Tags(), std::vector<bool>(6, false)) << typed;
  }
}

TEST_F(DiskDatesTest, TouchSetsTheProgramsTime) {
  const platform::DosStamp now = platform::ToDosStamp(editor.clock.Now());
  editor.session.GoToLine(2, 2);
  TouchFileOnCurrentLine(editor.session);
  EXPECT_EQ(StampOf("OLD.ZIP"), now);
  EXPECT_EQ(editor.waitedMessages, (std::vector<std::string>{"Touch"}));
  EXPECT_EQ(editor.infoForgotten, 1);

  editor.session.GoToLine(1, 1);
  TouchFileOnCurrentLine(editor.session);  // a comment line: nothing
  EXPECT_EQ(editor.waitedMessages.size(), 1u);

  // The clock moves on a day so that a fresh stamp differs from the first one. Only then does an
  // unchanged OLD.ZIP show that the untagged line was left alone.
  editor.clock.Set({2026, 12, 21, 9, 0, 0});
  for (uint32_t line : {1, 3, 4}) editor.document.SetTagged(line, true);
  TouchTaggedFiles(editor.session);
  EXPECT_EQ(StampOf("NEW.ZIP"), platform::ToDosStamp(editor.clock.Now()));
  EXPECT_EQ(StampOf("OLD.ZIP"), now) << "untagged";
  EXPECT_EQ(editor.waitedMessages.size(), 1u) << "a missing file is passed over silently";
}

TEST_F(DiskDatesTest, TouchErrorsAreShownWithTheHandle) {
  // A failure to set the stamp or to close is reported with the error number negated, 5 as -5. A
  // failed open looks just like success: the message is the plain "Touch".
  struct Case {
    FileOp op;
    platform::DosError error;
    const char* shown;  // "" for a silent failure
    const char* meaning;
  } cases[] = {
      {FileOp::SetStamp, 5, "Touch error : -5 Handle : ", " (access denied)"},
      {FileOp::Close, 6, "Touch error : -6 Handle : ", " (invalid handle)"},
      {FileOp::Open, 5, "", ""},
  };
  editor.session.GoToLine(2, 2);
  for (const Case& c : cases) {
    editor.waitedMessages.clear();
    // The previous case's rule is dropped first, so that each touch meets only its own fault.
    platform::ClearFaults();
    platform::InjectFault({.op = c.op, .pathContains = "OLD.ZIP", .error = c.error});
    TouchFileOnCurrentLine(editor.session);
    ASSERT_EQ(editor.waitedMessages.size(), 1u);
    if (*c.shown == 0) {
      EXPECT_EQ(editor.waitedMessages[0], "Touch");
    } else {
      // The handle's number stands between the two checked parts and is left open, since it
      // depends on what else the process has open.
      EXPECT_TRUE(editor.waitedMessages[0].starts_with(c.shown)) << editor.waitedMessages[0];
      EXPECT_TRUE(editor.waitedMessages[0].ends_with(c.meaning)) << editor.waitedMessages[0];
    }
  }
}

}  // namespace
}  // namespace kalmo
