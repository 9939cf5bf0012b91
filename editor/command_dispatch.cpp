// The editor's command table.
#include "editor/command_dispatch.h"

#include "editor/archive_commands.h"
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
#include "editor/viewer_commands.h"
#include "frame/version_screen.h"

namespace kalmo {

namespace {

// Turns a command number into a call of the function that does the work. The table pairs each
// number with a function that takes only the session, and DispatchCommand searches it. Templates
// and small lambdas supply the fixed arguments that some functions need besides the session. The
// editor menu is both an entry of the table and a user of it, since the command chosen there goes
// back through DispatchCommand.
template <int Number>
void TextMacro(EditorSession& session) {
  InsertTextMacroCommand(session, Number);
}

// Makes one function per slot number, so that a slot fits the table's plain function pointer.
template <int Slot>
void ExternalSlot(EditorSession& session) {
  RunExternalSlot(session, Slot);
}

struct CommandEntry {
  CommandId command;
  // A plain pointer carries no state, so a lambda in the table must not capture anything; whatever
  // it needs has to come from the session.
  void (*run)(EditorSession&);
};

// Order matters only if a command is listed twice, as the first entry wins. EditorMenuCommand
// needs a lambda because its default argument is not part of a function pointer's type. The place
// argument is what separates the plain copy and hurl commands from those that do not change the
// area.
constexpr CommandEntry kCommands[] = {
    {kCmdOnLineHelp, OnLineHelpCommand},
    {kCmdSaveFilesBbs, SaveCommand},
    {kCmdQuitEditing, QuitEditingCommand},
    {kCmdFastExit, FastExitCommand},
    {kCmdShowDosUtilities, ShowExternalPrograms},
    {kCmdTextMacro1, TextMacro<1>},
    {kCmdTextMacro2, TextMacro<2>},
    {kCmdTextMacro3, TextMacro<3>},
    {kCmdTextMacro4, TextMacro<4>},
    {kCmdTextMacro5, TextMacro<5>},
    {kCmdShowTextMacros, ShowTextMacrosCommand},
    {kCmdTagLine, TagLineCommand},
    {kCmdUntagAll, UntagAllCommand},
    {kCmdMoveTaggedToCursor, MoveTaggedLinesCommand},
    {kCmdTagMissingFiles, TagMissingFiles},
    {kCmdRemoveFileAndDescription, RemoveFileAndDescription},
    {kCmdDeleteMissingFiles, DeleteMissingFiles},
    {kCmdRemoveFileKeepDescription, RemoveFileLeaveDescription},
    {kCmdCopyDescriptionFromAbove, CopyDescriptionCommand},
    {kCmdAddCharacterLiteral, CharacterLiteralCommand},
    {kCmdDeleteLine, DeleteLineCommand},
    {kCmdTouchTaggedFiles, TouchTaggedFiles},
    {kCmdInsertLine, InsertLineCommand},
    {kCmdSortBlock, SortBlockCommand},
    {kCmdSearch, SearchForMatch},
    {kCmdSearchAgain, SearchAgain},
    {kCmdTagDupeEntries, TagDupeEntries},
    {kCmdAdoptMissingFiles, AdoptMissingFiles},
    {kCmdSwitchArea, SwitchAreaCommand},
    {kCmdAddGifInformation, AddGifInformation},
    {kCmdRemoveTaggedItems, RemoveTaggedItems},
    {kCmdAddDownloadCounter, AddDownloadCounterCommand},
    {kCmdCopyLine, CopyLineCommand},
    {kCmdTouchFile, TouchFileOnCurrentLine},
    {kCmdMoveLine, MoveLineCommand},
    {kCmdRenameFile, RenameFile},
    {kCmdMemoryStatus, ShowMemoryStatus},
    {kCmdAddAvatarColour, AddAvatarColourCommand},
    {kCmdToggleFileInfo, ToggleFileInfoCommand},
    {kCmdEditorMenu, [](EditorSession& s) { EditorMenuCommand(s); }},
    {kCmdStripDownloadCounter, StripDownloadCounterCommand},
    {kCmdTagOlderFiles, TagFilesOlderThanDate},
    {kCmdShellToDos, ShellToDos},
    {kCmdGifViewer, ExternalSlot<8>},
    {kCmdArchiveViewer, ExternalSlot<9>},
    {kCmdDosUtility1, ExternalSlot<1>},
    {kCmdDosUtility2, ExternalSlot<2>},
    {kCmdDosUtility3, ExternalSlot<3>},
    {kCmdDosUtility4, ExternalSlot<4>},
    {kCmdDosUtility5, ExternalSlot<5>},
    {kCmdViewArchiveInternal, ViewArchiveCommand},
    {kCmdViewTextFile, ViewTextFileCommand},
    {kCmdViewBinaryFile, ViewBinaryFileCommand},
    {kCmdCopyFiles, [](EditorSession& s) { Hurl(s, HurlMode::Copy, /*place=*/true); }},
    {kCmdHurlFiles, [](EditorSession& s) { Hurl(s, HurlMode::Move, /*place=*/true); }},
    {kCmdTagStatus, TaggedStatus},
    {kCmdShowAsUserSees, ShowAsUserSeesCommand},
    {kCmdHurlWithoutChangingArea, [](EditorSession& s) { Hurl(s, HurlMode::Move, /*place=*/false); }},
    {kCmdCopyWithoutChangingArea, [](EditorSession& s) { Hurl(s, HurlMode::Copy, /*place=*/false); }},
    {kCmdShowAnsiFile, ShowAnsiFileCommand},
    {kCmdImportFileIdDiz, ImportFileIdDizCommand},
    {kCmdAboutBox, [](EditorSession& v) { ShowVersionScreen(v.ui(), /*menuForm=*/true); }},
    {kCmdSearchDescriptions, SearchDescriptions},
};

}  // namespace

// From the table this runs without an opening event; a caller that has the click passes it in.
void EditorMenuCommand(EditorSession& session, const toolkit::InputEvent* opening) {
  // The last choice is kept in the session's memory, so it outlasts this call.
  const int chosen = RunEditorMenu(session.ui(), session.memory().menuLastChoice, opening);
  // The bar is redrawn before the command runs, and also when nothing was chosen.
  session.view().DrawMenuBarText();
  // 0 means that no entry was chosen. Any other number is cast as it is, so the menu's entries
  // have to use the CommandId values.
  if (chosen != 0) DispatchCommand(session, static_cast<CommandId>(chosen));
}

// A command without an entry falls out of the loop and does nothing, with no message, so a new
// command needs its line in the table to have any effect.
void DispatchCommand(EditorSession& session, CommandId command) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.command == command) {
      entry.run(session);
      return;
    }
  }
}

}  // namespace kalmo
