// The editor commands that bring the document in line with the area's download directory:
// adopting files that no line lists, tagging or removing lines whose files are gone, tagging
// dupes and files older than a date, touching files, and picture sizes in descriptions.
//
// The file of a line is the download directory joined with the line's file name. What the
// platform's directory search shows is what these commands see: upper-case 8.3 names, names
// DOS could not hold left out, dot names hidden. A download directory that is not there (or
// goes away while a command runs) is reported on the status line, and no line is dropped for
// it.
#include "editor/disk_commands.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/file_commands.h"
#include "filesbbs/adopted_text.h"
#include "filesbbs/line_grammar.h"
#include "filesbbs/line_operations.h"
#include "frame/dialogs.h"
#include "frame/key_input.h"
#include "pictures/picture_info.h"
#include "platform/clock.h"
#include "platform/dir_search.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/path_lookup.h"
#include "platform/text.h"
#include "settings/date_format.h"
#include "toolkit/hidden_cursor.h"
#include "toolkit/input_field.h"

namespace kalmo {

using platform::DosError;

namespace {

constexpr Setting kCrapFileSettings[] = {
    Setting::CrapFile1, Setting::CrapFile2, Setting::CrapFile3, Setting::CrapFile4,
    Setting::CrapFile5, Setting::CrapFile6, Setting::CrapFile7, Setting::CrapFile8,
    Setting::CrapFile9, Setting::CrapFile10,
};

constexpr std::string_view kNeverAdoptedExtensions[] = {".BBS", ".BAK"};
constexpr std::string_view kPictureExtensions[] = {".GIF", ".JPG"};

// Directories, hidden files and volume labels are never adopted.
constexpr uint8_t kNotAFileAttributes =
    platform::kAttrHidden | platform::kAttrVolume | platform::kAttrDirectory;

bool OneOf(std::string_view value, std::span<const std::string_view> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A directory entry that adopting passes over: not a plain file, a files.bbs or its backup,
// or a name of one of the settings "Crap file #1" .. "Crap file #10" (compared exactly).
bool IsCrapFile(const SetupRecord& setup, const platform::DirEntry& entry) {
  if ((entry.attributes & kNotAFileAttributes) != 0) return true;
  if (OneOf(platform::ExtensionPart(entry.name), kNeverAdoptedExtensions)) return true;
  for (Setting crap : kCrapFileSettings) {
    if (setup.Text(crap) == entry.name) return true;
  }
  return false;
}

// True for a name that files.bbs can list: a line starting with it reads back as that file's
// line. Names the line grammar takes for something else ("-R.ZIP" and "@LIST.TXT" start
// comment lines) would be adopted again on every run.
bool IsListableName(const std::string& name) { return LineFileName(name) == name; }

// Rows of names in the summary of files that could not be adopted; the last row says how many
// more there were when they do not all fit.
constexpr int kNameRows = 4;
constexpr size_t kNamesPerRow = 5;

// The summary of the files adopting passed over because files.bbs cannot list their names.
void ShowNotAdoptable(Ui& ui, const std::vector<std::string>& names) {
  toolkit::HiddenCursor cursor(ui.screen());
  auto window = OpenMessageWindow(ui, 5, 8, 76, 17, "\xB4 Not adoptable \xC3");
  ErrorSound(ui);
  window->WriteCentred(2, "These files were not adopted: files.bbs would read a line that");
  window->WriteCentred(3, "starts with their name as a comment. Rename them to list them.");
  const size_t room = kNameRows * kNamesPerRow;
  const size_t shown = names.size() <= room ? names.size() : room - kNamesPerRow;
  for (size_t i = 0; i < shown; ++i) {
    window->WriteAt(static_cast<int>(2 + (i % kNamesPerRow) * kFileNameFieldWidth),
                    static_cast<int>(5 + i / kNamesPerRow), names[i]);
  }
  if (shown < names.size()) {
    window->WriteAt(2, 5 + kNameRows - 1,
                    "... and " + std::to_string(names.size() - shown) + " more");
  }
  WaitForKeyMessage(ui);
}

std::string TodayText(const DateFormat& host) {
  platform::DateTime now = platform::Now();
  return CountryDateText(now.year, now.month, now.day, host);
}

// The descriptions of adopted files, with "~D" (today in the host's order) and, for pictures,
// "~G" (the picture's size) filled in. Each meta string is replaced once, left to right: a
// picture text or template that itself holds "~G" cannot start an endless replacement.
class AdoptedDescriptions {
 public:
  AdoptedDescriptions(const SetupRecord& setup, const DateFormat& host)
      : plain_(platform::ReplaceAll(setup.Text(Setting::AdoptedFiles), "~D", TodayText(host))),
        picture_(platform::ReplaceAll(setup.Text(Setting::AdoptedGifFiles), "~D", TodayText(host))),
        gifTemplate_(setup.Text(Setting::GifInfoStyle)),
        jpegTemplate_(setup.Text(Setting::JpegInfoStyle)) {}

  std::string For(const std::string& directory, const std::string& name) const {
    if (!OneOf(platform::ExtensionPart(name), kPictureExtensions)) return plain_;
    return PictureDescription(picture_, PictureInfo(directory + name, gifTemplate_, jpegTemplate_));
  }

 private:
  std::string plain_;
  std::string picture_;
  std::string gifTemplate_;
  std::string jpegTemplate_;
};

// Sets a file's date and time to the program's clock.
//   0 touched, or the file could not be opened (no message for that);
//   otherwise the error of setting the time or of closing; *handle says which handle it was.
DosError TouchFile(const std::string& path, int* handle) {
  if (platform::FileNamePart(path).empty()) return platform::kDosOk;
  platform::DosFile file;
  if (file.Open(path, platform::OpenMode::ReadWrite) != platform::kDosOk) return platform::kDosOk;
  *handle = file.Handle();
  DosError stamped = file.SetStamp(platform::ToDosStamp(platform::Now()));
  DosError closed = file.Close();
  return stamped != platform::kDosOk ? stamped : closed;
}

// Touches the file; a failure is shown on the status line until a key is pressed.
// True when it was shown.
bool TouchAndReport(EditorSession& session, const std::string& path) {
  int handle = -1;
  DosError error = TouchFile(path, &handle);
  if (error == platform::kDosOk) return false;
  session.view().StatusUntilKey("Touch error : " + std::to_string(-static_cast<int>(error)) +
                                " Handle : " + std::to_string(handle) + " (" + platform::DosErrorMeaning(error) + ")");
  return true;
}

// Goes through the lines from the one after the last up to line 1 and calls missing(line) for
// every file line whose file is not found. Stops when the directory itself is gone.
//   0 done; otherwise the DOS error that said the directory is not there.
template <typename OnMissing>
DosError ForEachMissingFile(EditorSession& session, OnMissing missing) {
  FilesBbsDocument& document = session.Document();
  // The directory is read once for the whole pass, not once a name.
  platform::DirectoryListingCache listings;
  const std::string directory = session.AreaPath();
  for (uint32_t line = document.LineCount(); line >= 1; --line) {
    std::string name = document.LineFileName(line);
    if (name.empty()) continue;
    DosError error = platform::kDosOk;
    FilePresence presence = ProbeFileByOpen(directory + name, &error);
    if (presence == FilePresence::Unreachable) return error;
    if (presence == FilePresence::Missing) missing(line);
  }
  return platform::kDosOk;
}

}  // namespace

AdoptedTexts AdoptedTextsOf(const SetupRecord& setup) {
  const std::string gif = setup.Text(Setting::GifInfoStyle);
  const std::string jpeg = setup.Text(Setting::JpegInfoStyle);
  return {setup.Text(Setting::AdoptedFiles), setup.Text(Setting::AdoptedGifFiles),
          gif.empty() ? std::string(kDefaultGifTemplate) : gif, jpeg.empty() ? std::string(kDefaultJpegTemplate) : jpeg};
}

void AdoptMissingFiles(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();

  // Each file line can be matched by one directory entry; the lines of one name wait in line
  // order (the last element is the first line). Lines without a name never match.
  std::unordered_map<std::string, std::vector<uint32_t>> waiting;
  for (uint32_t line = document.LineCount(); line >= 1; --line) {
    std::string name = document.LineFileName(line);
    if (!name.empty()) waiting[name].push_back(line);
  }
  StatusMessage(ui, "Comparing Files.Bbs with Reality...");

  const std::string directory = session.AreaPath();
  AdoptedDescriptions descriptions(ui.setup, ui.settings.dateFormat);
  platform::DirSearch search;
  platform::DirEntry entry;
  DosError result = search.FindFirst(directory + "*.*", platform::kAttrAny, &entry);
  bool documentFull = false;
  std::vector<std::string> notAdoptable;
  for (; result == platform::kDosOk; result = search.FindNext(&entry)) {
    if (IsCrapFile(ui.setup, entry)) continue;
    if (!IsListableName(entry.name)) {
      notAdoptable.push_back(entry.name);
      continue;
    }
    auto lines = waiting.find(entry.name);
    if (lines != waiting.end() && !lines->second.empty()) {
      lines->second.pop_back();  // that line has its file
      continue;
    }
    std::string text = platform::PadRight(entry.name, kFileNameFieldWidth) +
                       descriptions.For(directory, entry.name);
    if (!document.AppendLine(text)) {
      documentFull = true;
      break;
    }
    document.Modified = true;
  }
  session.view().RedrawWindow();
  session.view().ShowKeyHints();
  if (!notAdoptable.empty()) ShowNotAdoptable(ui, notAdoptable);
  bool listedToTheEnd = result == platform::kDosFileNotFound || result == platform::kDosNoMoreFiles;
  if (!listedToTheEnd && !documentFull) ReportDosError(session, result);
}

void TagMissingFiles(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  UntagAll(document);
  StatusMessage(session.ui(), "Comparing Files.Bbs to Reality...");
  DosError unreachable =
      ForEachMissingFile(session, [&](uint32_t line) { document.SetTagged(line, true); });
  session.view().ShowKeyHints();
  session.view().RedrawWindow();
  if (unreachable != platform::kDosOk) ReportDosError(session, unreachable);
}

void DeleteMissingFiles(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  document.Modified = true;
  bool deleted = false;
  DosError unreachable = ForEachMissingFile(session, [&](uint32_t line) {
    if (document.DeleteLine(line)) deleted = true;
  });
  session.GoToLine(static_cast<int>(document.CurrentLine), session.State().CursorRow);
  if (deleted) session.view().RedrawWindow();
  if (unreachable != platform::kDosOk) {
    ReportDosError(session, unreachable);
  } else {
    session.view().StatusUntilKey(deleted ? "Files were removed from list !" : "NO files were removed from list !");
  }
  session.view().ShowKeyHints();
}

void TagDupeEntries(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  StatusMessageAt(ui, 18, "Looking for dupe entries in current Files.Bbs");

  // A line is a dupe when another line has the same name (exactly): every such line is tagged.
  // The names are views of the lines, which do not change while the tags are set.
  std::vector<std::string_view> names(document.LineCount() + 1);
  std::unordered_map<std::string_view, int> count;
  UntagAll(document);
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    names[line] = FileNameIn(document.GetText(line));
    if (!names[line].empty()) ++count[names[line]];
  }
  bool found = false;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    if (names[line].empty() || count[names[line]] < 2) continue;
    document.SetTagged(line, true);
    found = true;
  }
  session.view().RedrawWindow();
  if (found) {
    EdgeBlip(ui);
    session.view().StatusUntilKey("Dupe entries were found", 26);
  }
  session.view().ShowKeyHints();
}

void TagFilesOlderThanDate(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  const int dateStyle = ui.setup.Number(Setting::DateStyle);

  auto window = OpenMenuWindow(ui, 15, 10, 65, 17, "[ Tag files older then date ]");
  window->WriteAt(1, 2, " Enter date to tag files older then.");
  window->WriteAt(1, 3, " Use the " + DatePattern(dateStyle, ui.settings.dateFormat) + " as style of the date.");
  platform::DateTime now = platform::Now();
  toolkit::InputFieldLayout field;
  field.column = window->ScreenColumn(2);
  field.row = window->ScreenRow(5);
  field.prompt = "Date : ";
  field.promptAttr = ui.Colour(Colour::MenuBorder);
  field.fieldAttr = ui.Colour(Colour::MenuSelectBar);
  field.width = 8;
  field.maxLength = 8;
  field.text = DateText(now.year, now.month, now.day, dateStyle, ui.settings.dateFormat);
  toolkit::InputResult answer = toolkit::InputField(ui.console, field).Run();
  if (!answer.accepted()) return;

  const std::optional<platform::CalendarDate> cutOff = ReadDateText(answer.text, dateStyle, ui.settings.dateFormat);
  if (!cutOff) {
    EdgeBlip(ui);
    return;
  }
  const int32_t cutOffDay = platform::DayNumber(cutOff->year, cutOff->month, cutOff->day);
  window->ClearInside();
  window->WriteAt(1, 2, " Tagging all files before " +
                            CountryDateText(cutOff->year, cutOff->month, cutOff->day, ui.settings.dateFormat));
  window->WriteAt(1, 3, " Please wait ...");
  ui.console.Flush();

  // A line whose file is not found stays as it is; tags already set stay too.
  const std::string directory = session.AreaPath();
  DosError unreachable = platform::kDosOk;
  platform::DirectoryListingCache listings;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    std::string name = document.LineFileName(line);
    if (name.empty()) continue;
    platform::DirSearch search;
    platform::DirEntry entry;
    DosError error = search.FindFirst(directory + name, platform::kAttrAny, &entry);
    if (error == platform::kDosPathNotFound || error == platform::kDosInvalidDrive) {
      unreachable = error;
      break;
    }
    if (error != platform::kDosOk) continue;
    platform::DateTime stamp = platform::FromDosStamp(entry.stamp);
    if (platform::DayNumber(stamp.year, stamp.month, stamp.day) < cutOffDay) document.SetTagged(line, true);
  }
  window->WriteAt(1, 5, " Done.");
  ui.console.Delay(200);
  window->Close();
  session.view().ShowKeyHints();
  session.view().RedrawWindow();
  if (unreachable != platform::kDosOk) ReportDosError(session, unreachable);
}

void TouchFileOnCurrentLine(EditorSession& session) {
  std::string path = session.CurrentFilePath();
  if (path.empty()) return;
  session.view().ForgetFileInfo();
  if (!TouchAndReport(session, path)) session.view().StatusUntilKey("Touch");
  session.view().ShowKeyHints();
}

void TouchTaggedFiles(EditorSession& session) {
  FilesBbsDocument& document = session.Document();
  StatusMessage(session.ui(), "Touching tagged files ...");
  const std::string directory = session.AreaPath();
  platform::DirectoryListingCache listings;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) {
    if (!document.IsTagged(line)) continue;
    std::string name = document.LineFileName(line);
    if (!name.empty()) TouchAndReport(session, directory + name);
  }
  session.view().ForgetFileInfo();
  session.view().ShowKeyHints();
}

void AddGifInformation(EditorSession& session) {
  Ui& ui = session.ui();
  FilesBbsDocument& document = session.Document();
  document.Modified = true;
  std::string path = session.CurrentFilePath();
  if (path.empty()) return;
  std::string info = PictureInfo(path, ui.setup.Text(Setting::GifInfoStyle),
                                 ui.setup.Text(Setting::JpegInfoStyle));
  if (info.empty()) return;
  std::string text(document.GetCurrentText());
  const size_t column = session.State().CursorColumn;
  if (column < kDescriptionColumn) {
    text = platform::PadRight(LineFileName(text), kFileNameFieldWidth) + info + " " +
           TextAfterFileName(text);
  } else {
    text = platform::PadRight(text, column - 1);
    text.insert(column - 1, info);
  }
  document.SetCurrentText(text);
  session.view().RedrawCurrentRow();
}

}  // namespace kalmo
