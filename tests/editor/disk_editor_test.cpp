// The disk commands from their keys in the real editor: the key table, the dispatch and the
// main loop, with loading and saving on disk.
#include "editor/editor_screen.h"

#include <gtest/gtest.h>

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

// The key that ends the "Files were removed" message is the editor's next key: here it adopts.
TEST_F(DiskEditorTest, TheKeyAfterAMessageIsHandled) {
  editor.backend.QueueKeys({kCtrlD, kAltA, toolkit::kKeyF2, toolkit::kKeyEsc});
  RunEditor(editor.ui, editor.areas, editor.document, editor.editorMemory);
  EXPECT_TRUE(editor.backend.Showed("Files were removed from list !"));
  EXPECT_EQ(ReadFile(board.File(0, "FILES.BBS")),
            "HERE.ZIP     here\r\n\r\nNEW.ZIP      [00] Description Missing\r\n");
}

}  // namespace
}  // namespace kalmo
