// The editor's archive viewer and FILE_ID.DIZ import.
#include "editor/archive_commands.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "archives/archive_reader.h"
#include "archives/description_member.h"
#include "archives/library_archive.h"
#include "editor/disk_commands.h"
#include "editor/external_programs.h"
#include "editor/help_command.h"
#include "filesbbs/adopted_text.h"
#include "filesbbs/line_grammar.h"
#include "frame/blank_setting.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "frame/temporary_files.h"
#include "inspect/archive_viewer.h"
#include "inspect/member_extraction.h"
#include "inspect/unpack_command.h"
#include "inspect/unpacker_run.h"
#include "platform/dos_file.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// The import's message window (columns 8-72, rows 6-10), lines centred, until a key.
void ImportMessage(Ui& ui, std::initializer_list<CentredLine> lines) {
  // Callers number their lines from 1 inside the frame. The window is five screen rows high (6 to
  // 10), so there is room for rows 1 to 3 and no more.
  auto window = OpenMessageWindow(ui, 8, 6, 72, 10);
  for (const CentredLine& line : lines) window->WriteCentred(line.row, line.text);
  WaitForKeyMessage(ui);
}

// The description that came in under a file line whose description is still the one adopting
// gave it: its first line (blank lines before it dropped) goes onto the file line in place of
// that text, after the download counter, and the cursor goes back to the file line (on its
// row). The other lines stay under it as continuation lines.
void PutDescriptionOnFileLine(EditorSession& session, uint32_t fileLine, int row, ImportedLines imported) {
  FilesBbsDocument& document = session.Document();
  const uint32_t first = imported.firstLine;
  // Deleting a line moves the next one up to the same number, so first stays put while count
  // shrinks. The count keeps the loop inside the import: after an all-blank description it could
  // otherwise go on into blank lines that were there before.
  while (imported.count > 0 && platform::Trim(document.GetText(first)).empty()) {
    document.DeleteLine(first);
    --imported.count;
  }
  // When only blank lines came in, count is 0 by now and the file line keeps the text it had.
  if (imported.count > 0) {
    const std::string text(document.GetText(fileLine));
    std::string counter = LeadingCounter(TextAfterFileName(text));
    // A counter that ends without a blank gets one, so "[00]" becomes "[00] " and does not run
    // into the description. An empty counter stays empty.
    if (!counter.empty() && counter.back() != ' ') counter += ' ';
    document.SetText(fileLine, platform::PadRight(LineFileName(text), kFileNameFieldWidth) + counter +
                                   platform::Trim(document.GetText(first)));
    // SetText above still reads this line, so it can go only now; left in place, the first line
    // would show twice.
    document.DeleteLine(first);
  }
  // The imported lines lie below the file line, so the deletions have not changed its number.
  session.GoToLine(static_cast<int>(fileLine), row);
}

void RedrawEditor(EditorSession& session) {
  session.view().ForgetFileInfo();
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
}

}  // namespace

// The callbacks hold the session by reference, so the context must not outlive it. The meta values
// are taken once, here, while an import goes under whatever line is current when the callback
// runs.
ViewContext EditorViewContext(EditorSession& session) {
  ViewContext context;
  context.meta = CurrentMetaValues(session);
  context.showHelp = [&session] { ShowKalmoHelp(session.ui()); };
  context.takeProgramLines = [&session] {
    ImportUnderCurrentLine(session, TemporaryFilePath(session.setup(), kImportFileName));
  };
  return context;
}

void ViewArchiveCommand(EditorSession& session) {
  const std::string name = session.Document().CurrentFileName();
  if (name.empty()) return;
  const ViewContext context = EditorViewContext(session);
  // The member callback refers to the local context, so it is good only until this command
  // returns.
  ViewArchive(session.ui(), session.AreaPath(), name,
              [&context](Ui& ui, const ArchiveMember& member) { ViewArchiveMember(ui, member, context); });
  RedrawEditor(session);
}

// Recognises the archive, extracts its description into the temporary directory, then imports that
// file under the current line. Whether the import succeeds is also the test of whether the
// unpacker delivered anything.
void ImportFileIdDizCommand(EditorSession& session) {
  Ui& ui = session.ui();
  const std::string name = session.Document().CurrentFileName();
  if (name.empty()) return;
  const std::string path = session.AreaPath() + name;
  ArchiveReader reader;
  const uint16_t opened = reader.OpenArchive(path);
  // The library is tried only for files the reader does not know. After any other result
  // kNotAnArchive stands for "not opened by the library", and the checks below go by the reader's
  // own result.
  const uint16_t library = opened == kNotAnArchive ? LibraryArchive().Open(path) : kNotAnArchive;
  const bool throughLibrary = library == 0;
  // This comes before the general refusal, which would otherwise tell the user that the file is
  // not compressed when it is only the library that is missing.
  if (library == kLibraryMissing) {
    ImportMessage(ui, {{1, "\"" + path + "\""}, {2, kLibraryMissingText}, {3, "(" + LibarchiveLoadFailure() + ")"}});
    RedrawEditor(session);
    return;
  }
  if (opened != 0 && !throughLibrary) {
    ImportMessage(ui, {{1, "\"" + path + "\""},
                       {2, "Unable to determin compression method"},
                       {3, "or the file is simply not compressed."}});
    RedrawEditor(session);
    return;
  }
  // The kind is read while the archive is open, and the archive is closed before an unpacker works
  // on the same file.
  const ArchiveKind kind = reader.ArchiveKindOf();
  reader.CloseArchive();

  // A description left here by an earlier archive must never land under this file.
  const std::string description = TemporaryFilePath(ui.setup, kDescriptionName);
  platform::DeleteFile(description);
  LibraryFault fault = LibraryFault::None;
  std::optional<UnpackerRun> unpacked;
  if (throughLibrary) {
    const std::string target = NativeDirectoryOf(ui.setup.Text(Setting::TemporaryDir)) + std::string(kDescriptionName);
    fault = ExtractLibraryDescription(path, target);
  } else {
    const std::optional<Setting> unpacker = UnpackerSettingOf(kind);
    // Only a kind that has a setting can have a blank one; a kind without any goes on to
    // RunUnpacker.
    if (unpacker && platform::Trim(ui.setup.Text(*unpacker)).empty()) {
      BlankSettingMessage(ui, *unpacker);
      RedrawEditor(session);
      return;
    }
    // The unpacker is asked for the member as the archive spells it (file_id.diz ...).
    const std::string member = DescriptionMemberName(path);
    // The deletion above covered one spelling only. Where file names are case-sensitive, a
    // leftover in the archive's own spelling is a second file and has to go too.
    if (member != kDescriptionName) platform::DeleteFile(TemporaryFilePath(ui.setup, member));
    unpacked = RunUnpacker(ui, path, member, ui.setup.Text(Setting::TemporaryDir), kind);
  }
  // The line, the row and the placeholder test are taken before the import, which moves the cursor
  // to the first line it brings in.
  const uint32_t fileLine = session.Document().CurrentLine;
  const int row = session.State().CursorRow;
  const bool overPlaceholder =
      IsAdoptPlaceholder(TextAfterFileName(session.Document().GetCurrentText()), AdoptedTextsOf(ui.setup));
  ImportedLines imported;
  // After a library fault the import is not attempted. On the unpacker's path fault is still None,
  // so the import always is.
  const bool importedAll =
      fault == LibraryFault::None && ImportUnderCurrentLine(session, description, &imported) == platform::kDosOk;
  if (importedAll && overPlaceholder) PutDescriptionOnFileLine(session, fileLine, row, imported);
  if (!importedAll) {
    // A missing member leaves the reason blank, as the headline says enough, and TooLarge gets its
    // own wording in place of the library's text.
    std::string reason(fault == LibraryFault::NoSuchMember ? "" : LibraryFaultText(fault));
    if (fault == LibraryFault::TooLarge) reason = "It is larger than 64 KB.";
    // Only an unpacker that really ran has output to show; a library fault or a program that did
    // not start gets the plain window.
    if (unpacked && unpacked->run.Ran()) {
      ShowUnpackerOutput(ui, "FILE_ID.DIZ could not be imported", unpacked->output);
    } else {
      ImportMessage(ui, {{2, "FILE_ID.DIZ could not be imported"}, {3, reason}});
    }
  }
  RedrawEditor(session);
}

}  // namespace kalmo
