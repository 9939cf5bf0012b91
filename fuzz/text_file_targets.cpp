// Fuzz targets of the text files kalmo reads: files.bbs loaded into the editor (and saved
// back), files.bbs read by a list run, files.bbs lines as the search and the FILE_ID.DIZ import
// look at them, and the area header control file. Each input is the
// file, written to the scratch directory; leading bytes choose the options the settings would
// give and where the text meets the line reader's buffer border.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "batchlog/batch_log.h"
#include "filesbbs/filesbbs_document.h"
#include "filesbbs/adopted_text.h"
#include "filesbbs/filesbbs_io.h"
#include "filesbbs/line_grammar.h"
#include "filesbbs/search_rules.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "listformat/area_header.h"
#include "listformat/name_index.h"
#include "lists/list_files_bbs.h"
#include "platform/text.h"

namespace kalmo::fuzz {

namespace {

constexpr std::string_view kFilesBbsName = "FILES.BBS";

// Loading asks nothing and creates nothing: the file is there.
class SilentDialogs : public FilesBbsDialogs {
 public:
  bool FilesBbsMissing(const std::string&) override { return false; }
  bool PathMissing(const std::string&) override { return false; }
  void TooManyFiles(const std::string&) override {}
  void AccessDenied(const std::string&) override {}
  std::string SaveError(const std::string&, platform::DosError) override { return ""; }
  bool ChangedOnDisk(const std::string&) override { return false; }
};

void CheckDocument(const FilesBbsDocument& document) {
  Require(document.MemoryInUse() <= document.MemoryLimit(), "a load stays within the document's memory");
  Require(document.TaggedCount() == 0, "a load tags nothing");
  for (uint32_t n = 1; n <= document.LineCount(); ++n) {
    Require(document.GetText(n).size() <= kMaxLineLength, "a stored line is at most 150 characters");
    (void)document.LineFileName(n);
  }
}

// What no load and save may lose: the characters of a file other than blanks and line ends,
// letter case aside (the standard layout moves blanks and upper-cases names), with the Ctrl-Z
// that ends a file dropped and, with "sTrip char #255", character 255 taken as a blank.
std::string Characters(std::string_view bytes, bool strip255) {
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
  std::string kept;
  for (char c : bytes) {
    if (c == ' ' || c == '\r' || c == '\n' || (strip255 && c == '\xFF')) continue;
    kept += c;
  }
  return platform::UpperCase(kept);
}

void FuzzFilesBbsLoad(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t choices = input.TakeByte();
  // Now and then a document with little memory (a few KB), which a big file does not fit.
  const uint8_t memory = input.TakeByte();
  const LoadOptions options{.strip255 = (choices & 1) != 0};
  const std::string path = WriteScratchFile(kFilesBbsName, PlacedForLineReader(input.Rest(), choices >> 1));
  FilesBbsDocument document;
  if (memory < 32) document.SetMemoryLimit(size_t{1024} * (memory + 1));
  SilentDialogs dialogs;
  const LoadResult result = LoadFilesBbs(document, path, "", options, dialogs);
  Require(result != LoadResult::Failed, "a readable files.bbs loads");
  CheckDocument(document);
  if (result == LoadResult::TooLong) {
    Require(memory < 32, "only a document with little memory finds a file too long");
    Require(document.LineCount() == 0, "a file too long to edit leaves nothing loaded");
    return;
  }
  Require(document.LineCount() >= 1, "a loaded file has a line at least");
  // What was saved loads again below, and the standard layout may have made it longer.
  document.SetMemoryLimit(SIZE_MAX);
  Require(document.CurrentLine == 1 && !document.Modified, "a load starts on line 1, unmodified");

  // Loading and saving puts the file into its standard form. That may take two rounds (an empty
  // file is saved as one empty line, which loads as two and is kept as two), but no further
  // round may change it again: nothing creeps with every save.
  // And no round loses a character: lines longer than a stored line go on in continuation lines.
  const std::string characters = Characters(ReadNativeFile(path), options.strip255);
  std::string saved;
  for (int round = 1; round <= 3; ++round) {
    Require(SaveFilesBbs(document, path, {}, dialogs) == 0, "a loaded files.bbs can be saved");
    const std::string previous = std::exchange(saved, ReadNativeFile(path));
    Require(Characters(saved, false) == characters, "a load and a save lose no character");
    if (round == 3) Require(saved == previous, "a file saved twice stays as it is");
    Require(LoadFilesBbs(document, path, "", options, dialogs) == LoadResult::Loaded, "a saved files.bbs loads");
  }
}

void FuzzListLines(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int indentColumn = input.TakeByte();  // "Indent to Column" as KALMO.CTL holds it
  const uint8_t placement = input.TakeByte() & 0x7F;
  const std::string path = WriteScratchFile(kFilesBbsName, PlacedForLineReader(input.Rest(), placement));
  AreaLines lines;
  BatchLog log;  // closed: entries go nowhere
  if (ReadListFilesBbs(path, indentColumn, lines, log) != ListReadResult::Read) return;
  Require(lines.Count() >= 2, "the lines end with two empty lines");
  for (uint32_t n = 1; n <= lines.Count(); ++n) {
    const ListLine& line = lines.Line(n);
    const std::string_view text = lines.Text(line);
    if (line.nameLength == 0) continue;
    Require(text.size() >= line.nameLength, "a file line's text starts with its name");
    const uint32_t first = lines.Index().FindFirst(NameCrc(text.substr(0, line.nameLength)));
    Require(first >= 1 && first <= n, "the name index finds a listed name at or before its line");
  }
}

// The search text and the four adopt settings (each led by its length, as KALMO.CTL and the
// search field would cut them), then the lines of a files.bbs, one per CR or LF. Every search
// kind goes through the lines; every file line's description is asked whether adopting left it.
void FuzzSearchRules(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string text(input.TakePart().substr(0, 40));
  AdoptedTexts texts;
  for (std::string* setting : {&texts.plain, &texts.picture, &texts.gifTemplate, &texts.jpegTemplate})
    *setting = std::string(input.TakePart().substr(0, 40));
  std::vector<std::string> lines;
  std::string_view rest = input.Rest();
  while (!rest.empty()) {
    const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    lines.emplace_back(rest.substr(0, std::min<size_t>(end, kMaxLineLength)));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  for (SearchKind kind : {SearchKind::FileName, SearchKind::Description, SearchKind::NameOrDescription}) {
    LineSearch search(kind, text);
    for (const std::string& line : lines) {
      const bool found = search.Next(line);
      Require((search.EntryNumber() == 0) == search.EntryName().empty(), "an entry has a number and a name");
      Require(!found || !search.EntryName().empty(), "a line found belongs to a file's entry");
    }
  }
  for (const std::string& line : lines) {
    const std::string name = LineFileName(line);
    if (name.empty()) continue;
    (void)IsAdoptPlaceholder(TextAfterFileName(line), texts);
    if (name.find_first_of("*?") == std::string::npos)
      Require(NameMatchesSearch(name, name), "a name without wildcards finds itself");
  }
  Require(IsAdoptPlaceholder("[00] Description Missing", texts), "the marker is a placeholder whatever the settings");
}

void FuzzAreaHeader(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t options = input.TakeByte();
  const std::string path = WriteScratchFile("HEADER.CTL", input.Rest());
  BatchLog log;
  const AreaHeaderTemplate header = ReadAreaHeaders(path, (options & 1) != 0, log);
  Require(header.lines.size() <= AreaHeaderTemplate::kMaxLines, "a header has at most ten lines");
  for (const std::string& line : header.lines) {
    Require(line.size() <= AreaHeaderTemplate::kMaxLineLength, "a header line is at most 80 characters");
  }
  // An area whose every field is as long or as large as the lists allow.
  AreaHeaderData area;
  area.name = std::string(45, 'N');
  area.numberText = "123456789";
  area.levelText = "Sysop";
  area.fileCount = 4000000000u;
  area.kilobytes = 4000000000u;
  area.downloads = 4000000000u;
  area.passwordFlag = (options & 2) != 0;
  area.freqMessage = std::string(80, 'F');
  area.passwordMessage = "~A~#~L";
  area.wideNumbers = (options & 4) != 0;
  (void)AreaHeaderLines(header, area);
}

constexpr FuzzTarget kTargets[] = {
    {"filesbbs_load", FuzzFilesBbsLoad},
    {"list_lines", FuzzListLines},
    {"search_rules", FuzzSearchRules},
    {"area_header", FuzzAreaHeader},
};

}  // namespace

std::span<const FuzzTarget> TextFileTargets() { return kTargets; }

}  // namespace kalmo::fuzz
