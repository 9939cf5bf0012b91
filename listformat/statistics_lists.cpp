// Best-download ranking and area overview lists.
#include "listformat/statistics_lists.h"

#include <algorithm>
#include <vector>

#include "filesbbs/download_counter.h"
#include "filesbbs/line_grammar.h"
#include "listformat/box_chars.h"
#include "listformat/list_text.h"
#include "platform/text.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

// Builds the download ranking and the area overview, each in up to three colour styles with one
// writer per style. During the run, Merge folds each batch of lines into a single table shared by
// the ranking lists, while AddOverviewRow writes straight to the open overviews. A list is opened,
// which writes its head, and later ended, which adds its last rows and foot but leaves the file
// open. FilesToClose then hands the open writers to the caller, and Closed has to follow once they
// are closed, to log and count the failures.
constexpr uint8_t kTitleColour = 14;
constexpr uint8_t kValueColour = 13;
constexpr uint8_t kHeadingColour = 15;
constexpr uint8_t kLineColour = 3;
constexpr uint8_t kEndColour = 7;
constexpr size_t kNameColumns = 13;
constexpr size_t kDescriptionColumns = 50;
constexpr size_t kOverviewNameColumns = 41;

// The remainder keeps the index within the arrays of three writers whatever value the style holds.
size_t Index(ColourStyle style) { return static_cast<size_t>(style) % 3; }

std::string Number(uint32_t value, size_t width) {
  return platform::PadLeft(std::to_string(value), width);
}

// " ────┬──────────────┬──────┬" and its two siblings, with 48 "─" after them.
std::string RankingRule(char junction) {
  // The widths match the rows of EndBestDownloadList: two blanks, two digits and a blank make 5
  // columns before the first bar, then 14 for the name and 6 for the count.
  return " " + box::Run(4, box::kHorizontal) + junction + box::Run(14, box::kHorizontal) +
         junction + box::Run(6, box::kHorizontal) + junction + box::Run(48, box::kHorizontal);
}

// " " + 42 "─" + "┬─────────────┬" + 14 "─" and its sibling.
std::string OverviewRule(char junction) {
  // The 42 columns hold the 41 of the area name and one blank; the 13 hold a 7-column number with
  // three blanks on each side.
  return " " + box::Run(42, box::kHorizontal) + junction + box::Run(13, box::kHorizontal) +
         junction + box::Run(14, box::kHorizontal);
}

void WriteHead(platform::TextWriter& list, ColourStyle style, std::string_view title,
               std::string_view dateText) {
  list.WriteLine(ClearCode(style));
  list.WriteLine(ColourCode(kTitleColour, style) + std::string(title));
  list.WriteLine("");
  list.WriteLine(ColourCode(kValueColour, style) + "     Created : " + std::string(dateText));
  list.WriteLine("");
}

void WriteFoot(platform::TextWriter& list, ColourStyle style) {
  list.WriteLine("");
  list.WriteLine("     This list was created by Kalmo " + ColourCode(kTitleColour, style) + "1.96" +
                 ColourCode(kLineColour, style));
  list.WriteLine("");
  // Leaves the colour at kEndColour, so that text shown after the list does not take on the list's
  // colours.
  list.WriteLine(ColourCode(kEndColour, style));
}

// The description of a ranked line: from column 14 on, without its download counter and
// leading blanks, at most 50 characters.
std::string RankedDescription(std::string_view text) {
  return platform::TrimLeft(DescriptionWithoutCounter(text)).substr(0, kDescriptionColumns);
}

}  // namespace

void BestDownloadTable::Clear() { slots_.fill(CountedLine{}); }

void BestDownloadTable::Merge(std::span<const CountedLine> lines) {
  // Pointers are sorted instead of the lines, which saves moving strings. They point into slots_
  // and lines, so neither may change until the result has been built.
  std::vector<const CountedLine*> ranked;
  ranked.reserve(kSlots + lines.size());
  // The table goes in ahead of the new lines; with the stable sort this keeps an earlier entry in
  // front of a fully equal new one.
  for (const CountedLine& slot : slots_) ranked.push_back(&slot);
  for (const CountedLine& line : lines) ranked.push_back(&line);
  std::stable_sort(ranked.begin(), ranked.end(), [](const CountedLine* a, const CountedLine* b) {
    if (a->count != b->count) return a->count > b->count;
    // A free slot has count 0 and an empty text, so it sorts ahead of lines with count 0. Starting
    // from a cleared table, such lines therefore do not enter the ranking.
    return a->text < b->text;
  });
  // Built apart from slots_, because ranked still points there and writing in place would
  // overwrite entries not yet copied. A table with counts 9 and 4 merged with a line of count 7
  // gives 9, 7, 4.
  std::array<CountedLine, kSlots> best;
  // The text is cut to 80 characters only here, so new lines are compared at full length but the
  // table's own entries by what was kept of them.
  for (size_t i = 0; i < kSlots && i < ranked.size(); ++i)
    best[i] = {ranked[i]->text.substr(0, kMaxText), ranked[i]->count};
  slots_ = std::move(best);
}

int BestDownloadItems(int stored) {
  // Either bound leads to the full table: 4 and 51 both give 50, while 5 stays 5. The result is
  // thus a valid limit for indexing the slots.
  return (stored < 5 || stored > static_cast<int>(BestDownloadTable::kSlots))
             ? static_cast<int>(BestDownloadTable::kSlots)
             : stored;
}

bool StatisticsLists::OpenList(platform::TextWriter& list, std::string_view name,
                               std::string_view what, ColourStyle style) {
  // A blank name means the list is not wanted: false, but nothing is logged or counted as a
  // failure.
  if (platform::TrimTrailingSpaces(name).empty()) return false;
  platform::DosError error = list.CreateReplacing(name);
  if (error != platform::kDosOk) {
    log_.Entry("Error : " + platform::DosErrorText(error) + " when Creating : " + std::string(name));
    ++failures_;
    return false;
  }
  log_.Entry("Creating " + std::string(what) + " (" + std::string(ColourStyleName(style)) +
             "): " + std::string(name));
  return true;
}

bool StatisticsLists::OpenBestDownloadList(ColourStyle style, std::string_view name,
                                           std::string_view dateText) {
  platform::TextWriter& list = bestDownload_[Index(style)];
  auto c = [style](uint8_t attribute) { return ColourCode(attribute, style); };
  // A list already open counts as success and gets no second head.
  if (list.IsOpen()) return true;
  if (!OpenList(list, name, "Best Download statistics file", style)) return false;
  WriteHead(list, style, " --- Most Downloaded Files Report ", dateText);
  list.WriteLine(c(kLineColour) + RankingRule(box::kTeeDown));
  list.WriteLine(c(kHeadingColour) + "   # " + c(kLineColour) + box::kVertical +
                 c(kHeadingColour) + " File Name   " + c(kLineColour) + " \xB3 " +
                 c(kHeadingColour) + "#DL " + c(kLineColour) + " \xB3 " + c(kHeadingColour) +
                 "Description");
  list.WriteLine(c(kLineColour) + RankingRule(box::kCross));
  return true;
}

void StatisticsLists::Abandon() {
  for (platform::TextWriter& list : bestDownload_) list.Abandon();
  for (platform::TextWriter& list : overview_) list.Abandon();
}

bool StatisticsLists::AnyBestDownloadListOpen() const {
  return std::any_of(bestDownload_.begin(), bestDownload_.end(),
                     [](const platform::TextWriter& list) { return list.IsOpen(); });
}

void StatisticsLists::EndBestDownloadList(ColourStyle style, int itemsSetting) {
  platform::TextWriter& list = bestDownload_[Index(style)];
  if (!list.IsOpen()) return;
  auto c = [style](uint8_t attribute) { return ColourCode(attribute, style); };
  int items = BestDownloadItems(itemsSetting);
  for (int i = 0; i < items; ++i) {
    const CountedLine& slot = table_.Slots()[static_cast<size_t>(i)];
    // The rank shown is the slot number plus one. Counts descend, so the free slots lie at the end
    // and skipping them leaves no gap in the numbering.
    if (slot.count == 0) continue;
    list.WriteLine("  " + c(kHeadingColour) + Number(static_cast<uint32_t>(i + 1), 2) +
                   c(kLineColour) + " \xB3 " + c(kTitleColour) +
                   platform::Fit(LineFileName(slot.text), kNameColumns) + c(kLineColour) +
                   "\xB3 " + c(kValueColour) + Number(slot.count, 4) + c(kLineColour) + " \xB3 " +
                   RankedDescription(slot.text));
  }
  list.WriteLine(c(kLineColour) + RankingRule(box::kTeeUp));
  WriteFoot(list, style);
}

bool StatisticsLists::OpenAreaOverviewList(ColourStyle style, std::string_view name,
                                           std::string_view dateText) {
  platform::TextWriter& list = overview_[Index(style)];
  auto c = [style](uint8_t attribute) { return ColourCode(attribute, style); };
  if (list.IsOpen()) return true;
  if (!OpenList(list, name, "File Area Overview file", style)) return false;
  WriteHead(list, style, " --- Filearea Overview Report ", dateText);
  list.WriteLine(c(kLineColour) + OverviewRule(box::kTeeDown));
  list.WriteLine(c(kHeadingColour) + " FileArea Name                             " +
                 c(kLineColour) + box::kVertical + c(kHeadingColour) + " Size (Kb)   " +
                 c(kLineColour) + box::kVertical + c(kHeadingColour) + "  # of Files    ");
  list.WriteLine(c(kLineColour) + OverviewRule(box::kCross));
  return true;
}

void StatisticsLists::AddOverviewRow(std::string_view areaName, uint32_t kilobytes,
                                     uint32_t fileCount) {
  std::string name(areaName.substr(0, std::min(areaName.size(), kOverviewNameColumns)));
  // Fills short names with dots up to the size column: a name of 5 letters gets 36 dots, one of 41
  // or more gets none.
  name.resize(kOverviewNameColumns, '.');
  // Built once and without colour codes, so the same text suits each style and shows in the line
  // colour set by the head.
  std::string row = " " + name + " \xB3   " + GroupedNumber(kilobytes, 7) + "   \xB3   " +
                    GroupedNumber(fileCount, 5);
  for (platform::TextWriter& list : overview_)
    if (list.IsOpen()) list.WriteLine(row);
}

void StatisticsLists::EndAreaOverviewList(ColourStyle style, uint32_t megabytes,
                                            uint32_t fileCount) {
  platform::TextWriter& list = overview_[Index(style)];
  if (!list.IsOpen()) return;
  // Nothing is summed up here: the totals are the caller's, and the size is in megabytes while the
  // rows above give kilobytes.
  list.WriteLine(OverviewRule(box::kCross));
  list.WriteLine(" Total :                                   \xB3    " + Number(megabytes, 4) +
                 " Mb  \xB3   " + Number(fileCount, 5));
  WriteFoot(list, style);
}

void StatisticsLists::FilesToClose(std::vector<platform::TextWriter*>* files) {
  // Drops what an earlier call noted, so that Closed looks only at the files handed out last.
  closing_.clear();
  // Both arrays have the same type, so one loop serves them: the rankings first, then the
  // overviews.
  for (auto* lists : {&bestDownload_, &overview_})
    for (platform::TextWriter& list : *lists)
      if (list.IsOpen()) {
        // The name is copied while the file is open, for the message Closed may have to log. The
        // pointers lead to members of this object, which therefore has to stay in place until
        // Closed has run.
        closing_.emplace_back(&list, list.Path());
        files->push_back(&list);
      }
}

void StatisticsLists::Closed() {
  for (const auto& [list, name] : closing_)
    if (!ListFileInPlace(*list, name, log_)) ++failures_;
  // Once emptied, a second call finds nothing and cannot count the same failure twice.
  closing_.clear();
}

}  // namespace kalmo
