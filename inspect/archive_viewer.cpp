// The internal archive viewer: reading the archive into the list window, the messages, and the
// pick list of members.
#include "inspect/archive_viewer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "archives/archive_reader.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "inspect/picture_window.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "toolkit/pick_list.h"

namespace kalmo {

namespace {

// "┤ Name ├──┤ Size ├──┤ Date ├────┤ Path ├──────────" over the columns of the lines.
const std::string kListTitle =
    "\xB4 Name \xC3\xC4\xC4\xB4 Size \xC3\xC4\xC4\xB4 Date \xC3\xC4\xC4\xC4\xC4\xB4 Path \xC3" + std::string(10, '\xC4');
constexpr std::string_view kPickHint = "Direction Keys to Change Location - Esc to End - Return to look at file";
constexpr std::string_view kTooManyFiles = " More than 300 files in this archive!";

// The list window's place: columns 7 to 70, rows 3 to two above the bottom (also after the
// screen changed its rows).
toolkit::WindowLayout ListWindowLayout(Ui& ui) {
  return toolkit::WindowLayout::Outer(7, 3, 70, ui.ScreenRows() - 2)
      .BottomFromEnd(2)
      .Colours(ui.Colour(Colour::MenuNormal), ui.Colour(Colour::MenuBorder))
      .WithText(toolkit::FrameText::TopLeft(kListTitle));
}

// The message of a file that could not be opened or is no archive.
void ShowOpenFailure(Ui& ui, const std::string& path, uint16_t result) {
  auto window = OpenMessageWindow(ui, 8, 6, 72, 10);
  if (result == kNotAnArchive) {
    window->WriteCentred(1, "File is NOT Compressed!");
  } else if (result == kLibraryMissing) {
    window->WriteCentred(1, kLibraryMissingText);
    window->WriteCentred(3, "(" + LibarchiveLoadFailure() + ")");
  } else {
    window->WriteCentred(1, "File open error!");
    window->WriteCentred(3, "DOS Error : " + platform::DosErrorText(result));
  }
  window->WriteCentred(2, "\"" + path + "\"");
  WaitForKeyMessage(ui);
}

void ShowTooManyFiles(Ui& ui) {
  auto window = OpenMessageWindow(ui, 10, 6, 54, 8);
  window->WriteAt(1, 1, kTooManyFiles);
  WaitForKeyMessage(ui);
}

// The lines read so far, the newest at the bottom of the window as they come in.
void ShowReadingProgress(toolkit::Window& window, const std::vector<std::string>& lines) {
  const int rows = window.Height();
  const int count = static_cast<int>(lines.size());
  if (count <= rows) {
    window.WriteAt(1, count, lines.back());
    return;
  }
  window.ClearInside();
  for (int row = 1; row <= rows; ++row) window.WriteAt(1, row, lines[static_cast<size_t>(count - rows + row - 1)]);
}

// The entries of an archive, from kalmo's own reader or, for the formats it does not know, from
// libarchive.
class EntrySource {
 public:
  // 0, kNotAnArchive, kLibraryMissing (not one of kalmo's own, and libarchive is not there to
  // tell) or the DOS error of the open.
  uint16_t Open(const std::string& path) {
    const uint16_t opened = reader_.OpenArchive(path);
    if (opened != kNotAnArchive) return opened;
    const uint16_t library = library_.Open(path);
    throughLibrary_ = library == 0;
    return library == kLibraryMissing ? library : throughLibrary_ ? 0 : kNotAnArchive;
  }
  bool Next(ArchiveEntry* entry, uint64_t* index) {
    if (!throughLibrary_) return reader_.ReadNextEntry(entry);
    LibraryMember member;
    if (!library_.ReadNextMember(&member)) return false;
    *entry = std::move(member.entry);
    *index = member.index;
    return true;
  }
  ArchiveKind Kind() const { return throughLibrary_ ? ArchiveKind::Libarchive : reader_.ArchiveKindOf(); }
  LibraryFault Fault() const { return throughLibrary_ ? library_.Fault() : LibraryFault::None; }
  void Close() {
    reader_.CloseArchive();
    library_.Close();
  }

 private:
  ArchiveReader reader_;
  LibraryArchive library_;
  bool throughLibrary_ = false;
};

bool IsPictureName(std::string_view name) {
  const std::string extension = platform::UpperCase(platform::ExtensionPart(name));
  return extension == ".GIF" || extension == ".JPG";
}

}  // namespace

void ShowLibraryFault(Ui& ui, std::string_view path, LibraryFault fault, std::string_view more) {
  auto window = OpenMessageWindow(ui, 8, 6, 72, 10);
  window->WriteCentred(1, LibraryFaultText(fault));
  window->WriteCentred(2, "\"" + std::string(path) + "\"");
  if (!more.empty()) window->WriteCentred(3, more);
  WaitForKeyMessage(ui);
}

std::string ArchiveListLine(const ArchiveEntry& entry, int dateStyle, const DateFormat& host, int pathWidth) {
  const platform::DateTime date = platform::FromDosStamp(entry.Stamp);
  return " " + platform::PadRight(entry.Name, 14) + platform::PadLeft(std::to_string(entry.UnpackedSize), 7) +
         "   " + DateText(date.year, date.month, date.day, dateStyle, host) + "   " +
         entry.Path.substr(0, static_cast<size_t>(std::max(pathWidth, 0)));
}

void ViewArchive(Ui& ui, std::string_view directory, std::string_view fileName,
                 const OpenArchiveMember& openMember) {
  const std::string name = platform::TrimTrailingSpaces(fileName);
  if (name.empty()) return;
  if (IsPictureName(name)) {
    ShowPictureWindow(ui, directory, name);
    return;
  }
  const std::string path = std::string(directory) + name;
  EntrySource source;
  const uint16_t opened = source.Open(path);
  if (opened != 0) {
    ShowOpenFailure(ui, path, opened);
    return;
  }

  // Read the entries into the list window; it opens with the first file entry.
  const int dateStyle = ui.setup.Number(Setting::DateStyle);
  std::vector<std::string> lines;
  std::vector<ArchiveEntry> entries;
  std::vector<uint64_t> indexes;
  std::unique_ptr<toolkit::Window> window;
  ArchiveEntry entry;
  uint64_t index = 0;
  while (source.Next(&entry, &index)) {
    if (entry.NotAFile) continue;
    if (lines.size() == kArchiveViewerLines) {
      ShowTooManyFiles(ui);
      break;
    }
    if (!window) {
      window = std::make_unique<toolkit::Window>(ui.console, ListWindowLayout(ui));
      if (!window->Open()) OutOfMemoryStop(ui);
    }
    lines.push_back(ArchiveListLine(entry, dateStyle, ui.settings.dateFormat, ui.ScreenRows()));
    entries.push_back(entry);
    indexes.push_back(index);
    ShowReadingProgress(*window, lines);
  }
  const ArchiveKind kind = source.Kind();
  const LibraryFault fault = source.Fault();
  source.Close();
  if (fault != LibraryFault::None) ShowLibraryFault(ui, path, fault);
  if (lines.empty()) return;

  toolkit::PickListLayout layout;
  layout.window = ListWindowLayout(ui);
  layout.count = static_cast<int>(lines.size());
  layout.colours.normal = ui.Colour(Colour::MenuNormal);
  layout.colours.highlight = ui.Colour(Colour::MenuSelectBar);
  layout.itemText = [&lines](int index) { return lines[static_cast<size_t>(index)]; };
  toolkit::PickList list(ui.console, std::move(layout));
  if (!list.Open()) OutOfMemoryStop(ui);
  for (;;) {
    StatusMessageAt(ui, 4, kPickHint);
    const toolkit::PickResult result = list.Run();
    if (result.end != toolkit::PickEnd::Chosen) break;
    const ArchiveEntry& chosen = entries[static_cast<size_t>(result.index)];
    if (!IsPlainMemberName(chosen.Name)) {
      InvalidKeySound(ui);
      continue;
    }
    // Here the member is extracted and shown.
    if (openMember) {
      openMember(ui, {kind, path, std::string(directory), chosen.Name, chosen.Path,
                      indexes[static_cast<size_t>(result.index)]});
      list.Draw();
    }
  }
}

}  // namespace kalmo
