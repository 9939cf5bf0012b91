// The disk commands from their keys in the real editor: the key table, the dispatch and the
// main loop, with loading and saving on disk.
#include "editor/editor_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/fault_injection.h"

#include "tests/editor/disk_session_double.h"

namespace kalmo {
namespace {

using testing::ReadFile;
using testing::TestBoard;
using testing::TestEditor;

constexpr toolkit::KeyCode kAltA = 0x1E00;   // "Adopt missing files"
constexpr toolkit::KeyCode kCtrlD = 0x2004;  // "Delete missing files from files.bbs"

class DiskEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board.Put(0, "HERE.ZIP");
    board.Put(0, "NEW.ZIP");
    board.Put(0, "FILES.BBS", "HERE.ZIP     here\r\nGONE.ZIP     gone\r\n");
    editor.areas.current = 0;
  }
  TestBoard board{{"UTILS"}};
  TestEditor editor;
};

TEST_F(DiskEditorTest, AdoptThenSave) {
  editor.backend.QueueKeys({kAltA, toolkit::kKeyF2, toolkit::kKeyEsc});
  RunEditor(editor.ui, editor.areas, editor.document, editor.editorMemory);
  EXPECT_EQ(ReadFile(board.File(0, "FILES.BBS")),
            "HERE.ZIP     here\r\nGONE.ZIP     gone\r\n\r\nNEW.ZIP      [00] Description Missing\r\n");
}

// A message that waits for a key takes that key: the Space pressed to dismiss it is not typed
// into the line under the cursor (which would make "HERE.ZIP" a continuation line). The hurl's
// "Move to the position ..." and the save's notice hand their key on: it is the sysop's next
// move, here a Down that leaves the file line alone.
TEST_F(DiskEditorTest, AMessageTakesTheKeyThatEndsIt) {
  using namespace toolkit;
  constexpr KeyCode kAltF = 0x2100, kAltF7 = 0x6E00, kAltH = 0x2300, kAltN = 0x3100, kAltO = 0x1800, kAltQ = 0x1000;
  const struct {
    const char* message;
    std::vector<KeyCode> keys;  // the command; the next key ends its message
    std::function<void()> arrange = nullptr;
  } taken[] = {
      {"Files were removed from list !", {kCtrlD}},
      {"Dupe entries were found", {kAltO}},
      {"Touch", {kAltN}},
      {"Touch error : -5 Handle", {kAltN},
       [] { platform::InjectFault({.op = platform::FileOp::SetStamp, .pathContains = "", .times = -1}); }},
      {"DOS Reports Error : 3 (path not found)", {kAltQ},
       [] { platform::InjectFault({.op = platform::FileOp::Open, .pathContains = "GONE", .times = -1,
                                   .error = platform::kDosPathNotFound}); }},
      {"Unable to determin compression method", {kAltF7}},
      {"File is NOT Compressed!", {kAltF}},
      {"You have to tag something first!", {kAltH}},
  };
  for (const auto& c : taken) {
    SCOPED_TRACE(c.message);
    board.Put(0, "FILES.BBS", "HERE.ZIP     here\r\nGONE.ZIP     gone\r\nHERE.ZIP     again\r\n");
    editor.backend.frames.clear();
    if (c.arrange) c.arrange();
    for (KeyCode key : c.keys) editor.backend.QueueKey(key);
    editor.backend.QueueKeys({kKeySpace, kKeyF2, kKeyEsc});
    RunEditor(editor.ui, editor.areas, editor.document, editor.editorMemory);
    platform::ClearFaults();
    EXPECT_TRUE(editor.backend.Showed(c.message));
    EXPECT_EQ(ReadFile(board.File(0, "FILES.BBS")).substr(0, 19), "HERE.ZIP     here\r\n")
        << "the Space was typed";
  }

  // The save's notice: the Down after it moves to GONE.ZIP, where the Space is typed (the
  // hurl's message is in the hurl tests).
  board.Put(0, "FILES.BBS", "HERE.ZIP     here\r\nGONE.ZIP     gone\r\n");
  editor.backend.QueueKeys({kKeyF2, kKeyDown, kKeySpace, kKeyF2, kKeyEsc});
  RunEditor(editor.ui, editor.areas, editor.document, editor.editorMemory);
  EXPECT_TRUE(editor.backend.Showed("Lines were saved"));
  EXPECT_EQ(ReadFile(board.File(0, "FILES.BBS")).substr(0, 39), "HERE.ZIP     here\r\n GONE.ZIP     gone\r\n");
}
}  // namespace
}  // namespace kalmo
