// The editor's command table.
#include "editor/command_dispatch.h"

#include "editor/disk_commands.h"
#include "editor/editing_commands.h"
#include "editor/editor_menu.h"
#include "editor/file_commands.h"
#include "editor/help_command.h"
#include "editor/search_commands.h"
#include "editor/session_commands.h"
#include "editor/sort_block_mode.h"
#include "editor/text_macros.h"
#include "editor/viewer_commands.h"
#include "frame/version_screen.h"

namespace kalmo {

namespace {

// The commands still to come in kalmo: external programs, the internal archive viewer, copy and
// hurl, the tagged status and the FILE_ID.DIZ import. Until they come they do nothing.
void LaterCommand(EditorView&) {}

void EditorMenuCommand(EditorView& view) {
  const int chosen = RunEditorMenu(view.App());
  view.DrawMenuBarText();
  if (chosen != 0) DispatchCommand(view, static_cast<CommandId>(chosen));
}

template <int Number>
void TextMacro(EditorView& view) {
  InsertTextMacroCommand(view, Number);
}

struct CommandEntry {
  CommandId command;
  void (*run)(EditorView&);
};

constexpr CommandEntry kCommands[] = {
    {kCmdOnLineHelp, [](EditorView& v) { OnLineHelpCommand(v); }},
    {kCmdSaveFilesBbs, SaveCommand},
    {kCmdQuitEditing, QuitEditingCommand},
    {kCmdFastExit, FastExitCommand},
    {kCmdShowDosUtilities, [](EditorView& v) { ShowExternalPrograms(v); }},
    {kCmdTextMacro1, TextMacro<1>},
    {kCmdTextMacro2, TextMacro<2>},
    {kCmdTextMacro3, TextMacro<3>},
    {kCmdTextMacro4, TextMacro<4>},
    {kCmdTextMacro5, TextMacro<5>},
    {kCmdShowTextMacros, ShowTextMacrosCommand},
    {kCmdTagLine, TagLineCommand},
    {kCmdUntagAll, UntagAllCommand},
    {kCmdMoveTaggedToCursor, MoveTaggedLinesCommand},
    {kCmdTagMissingFiles, [](EditorView& v) { TagMissingFiles(v); }},
    {kCmdRemoveFileAndDescription, [](EditorView& v) { RemoveFileAndDescription(v); }},
    {kCmdDeleteMissingFiles, [](EditorView& v) { DeleteMissingFiles(v); }},
    {kCmdRemoveFileKeepDescription, [](EditorView& v) { RemoveFileLeaveDescription(v); }},
    {kCmdCopyDescriptionFromAbove, CopyDescriptionCommand},
    {kCmdAddCharacterLiteral, CharacterLiteralCommand},
    {kCmdDeleteLine, DeleteLineCommand},
    {kCmdTouchTaggedFiles, [](EditorView& v) { TouchTaggedFiles(v); }},
    {kCmdInsertLine, InsertLineCommand},
    {kCmdSortBlock, SortBlockCommand},
    {kCmdSearch, [](EditorView& v) { SearchForMatch(v); }},
    {kCmdSearchAgain, [](EditorView& v) { SearchAgain(v); }},
    {kCmdTagDupeEntries, [](EditorView& v) { TagDupeEntries(v); }},
    {kCmdAdoptMissingFiles, [](EditorView& v) { AdoptMissingFiles(v); }},
    {kCmdSwitchArea, SwitchAreaCommand},
    {kCmdAddGifInformation, [](EditorView& v) { AddGifInformation(v); }},
    {kCmdRemoveTaggedItems, [](EditorView& v) { RemoveTaggedItems(v); }},
    {kCmdAddDownloadCounter, AddDownloadCounterCommand},
    {kCmdCopyLine, CopyLineCommand},
    {kCmdTouchFile, [](EditorView& v) { TouchFileOnCurrentLine(v); }},
    {kCmdMoveLine, MoveLineCommand},
    {kCmdRenameFile, [](EditorView& v) { RenameFile(v); }},
    {kCmdMemoryStatus, [](EditorView& v) { ShowMemoryStatus(v); }},
    {kCmdAddAvatarColour, AddAvatarColourCommand},
    {kCmdToggleFileInfo, ToggleFileInfoCommand},
    {kCmdEditorMenu, EditorMenuCommand},
    {kCmdStripDownloadCounter, StripDownloadCounterCommand},
    {kCmdTagOlderFiles, [](EditorView& v) { TagFilesOlderThanDate(v); }},
    {kCmdShellToDos, LaterCommand},
    {kCmdGifViewer, LaterCommand},
    {kCmdArchiveViewer, LaterCommand},
    {kCmdDosUtility1, LaterCommand},
    {kCmdDosUtility2, LaterCommand},
    {kCmdDosUtility3, LaterCommand},
    {kCmdDosUtility4, LaterCommand},
    {kCmdDosUtility5, LaterCommand},
    {kCmdViewArchiveInternal, LaterCommand},
    {kCmdViewTextFile, [](EditorView& v) { ViewTextFileCommand(v); }},
    {kCmdViewBinaryFile, [](EditorView& v) { ViewBinaryFileCommand(v); }},
    {kCmdCopyFiles, LaterCommand},
    {kCmdHurlFiles, LaterCommand},
    {kCmdTagStatus, LaterCommand},
    {kCmdShowAsUserSees, [](EditorView& v) { ShowAsUserSeesCommand(v); }},
    {kCmdHurlWithoutChangingArea, LaterCommand},
    {kCmdCopyWithoutChangingArea, LaterCommand},
    {kCmdShowAnsiFile, [](EditorView& v) { ShowAnsiFileCommand(v); }},
    {kCmdImportFileIdDiz, LaterCommand},
    {kCmdAboutBox, [](EditorView& v) { ShowVersionScreen(v.App(), /*menuForm=*/true); }},
};

}  // namespace

void DispatchCommand(EditorView& view, CommandId command) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.command == command) {
      entry.run(view);
      return;
    }
  }
}

}  // namespace kalmo
