// The editor's command table.
#include "editor/command_dispatch.h"

#include "editor/disk_commands.h"
#include "editor/editing_commands.h"
#include "editor/editor_menu.h"
#include "editor/external_programs.h"
#include "editor/file_commands.h"
#include "editor/help_command.h"
#include "editor/hurl.h"
#include "editor/search_commands.h"
#include "editor/session_commands.h"
#include "editor/sort_block_mode.h"
#include "editor/text_macros.h"
#include "frame/version_screen.h"

namespace kalmo {

namespace {

// The commands still to come in kalmo: the internal archive viewer, the text and binary
// viewers, the files.bbs and ANSI viewers and the FILE_ID.DIZ import. Until they come they do
// nothing.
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

template <int Slot>
void ExternalSlot(EditorView& view) {
  RunExternalSlot(view, Slot);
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
    {kCmdShellToDos, [](EditorView& v) { ShellToDos(v); }},
    {kCmdGifViewer, ExternalSlot<8>},
    {kCmdArchiveViewer, ExternalSlot<9>},
    {kCmdDosUtility1, ExternalSlot<1>},
    {kCmdDosUtility2, ExternalSlot<2>},
    {kCmdDosUtility3, ExternalSlot<3>},
    {kCmdDosUtility4, ExternalSlot<4>},
    {kCmdDosUtility5, ExternalSlot<5>},
    {kCmdViewArchiveInternal, LaterCommand},
    {kCmdViewTextFile, LaterCommand},
    {kCmdViewBinaryFile, LaterCommand},
    {kCmdCopyFiles, [](EditorView& v) { Hurl(v, HurlMode::Copy, /*place=*/true); }},
    {kCmdHurlFiles, [](EditorView& v) { Hurl(v, HurlMode::Move, /*place=*/true); }},
    {kCmdTagStatus, [](EditorView& v) { TaggedStatus(v); }},
    {kCmdShowAsUserSees, LaterCommand},
    {kCmdHurlWithoutChangingArea, [](EditorView& v) { Hurl(v, HurlMode::Move, /*place=*/false); }},
    {kCmdCopyWithoutChangingArea, [](EditorView& v) { Hurl(v, HurlMode::Copy, /*place=*/false); }},
    {kCmdShowAnsiFile, LaterCommand},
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
