// The statistics lists of a total list run, each in up to three styles (ASCII, ANSI, AVATAR):
// the most downloaded files, ranked over all areas as the run goes, and the overview of the
// areas with their sizes and file counts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batchlog/batch_log.h"
#include "listformat/colour_code.h"
#include "platform/text_writer.h"

namespace kalmo {

// One files.bbs line of an area with its download count (0 for files not found on disk).
struct CountedLine {
  std::string text;
  uint16_t count = 0;
};

// The 50 best-downloaded lines so far: count descending, equal counts by line text ascending
// (byte order); of fully equal entries the one ranked earlier stays first.
class BestDownloadTable {
 public:
  static constexpr size_t kSlots = 50;
  static constexpr size_t kMaxText = 80;

  void Clear();
  // Ranks the area's lines together with the table and keeps the first 50.
  void Merge(std::span<const CountedLine> lines);
  const std::array<CountedLine, kSlots>& Slots() const { return slots_; }

 private:
  std::array<CountedLine, kSlots> slots_;
};

// "# items in the above" as the lists use it: a stored value outside 5..50 is taken as 50.
int BestDownloadItems(int stored);

// The statistics files of one list run. Each is written under a temporary name and takes its
// place when it is closed complete. Files that cannot be created are logged ("Error : <code>
// when Creating : <name>") and left out; one that cannot be written to its end is logged
// ("Error : <code> when writing : <name>") and the old file of that name stays. Failures()
// counts both.
class StatisticsLists {
 public:
  explicit StatisticsLists(BatchLog& log) : log_(log) {}

  // Creates a best-download list and writes its head; false when the name is blank or the file
  // cannot be created. dateText is today's DateText.
  bool OpenBestDownloadList(ColourStyle style, std::string_view name, std::string_view dateText);
  bool AnyBestDownloadListOpen() const;
  void ClearBestDownloads() { table_.Clear(); }
  void MergeBestDownloads(std::span<const CountedLine> lines) { table_.Merge(lines); }
  const BestDownloadTable& BestDownloads() const { return table_; }
  // Writes the ranking (rows for counts above 0 among the first items) and the foot; nothing
  // when it is not open. The list is put in place with the others (FilesToClose, Closed).
  void EndBestDownloadList(ColourStyle style, int itemsSetting);

  bool OpenAreaOverviewList(ColourStyle style, std::string_view name, std::string_view dateText);
  // One row (the same in every style) into every open overview list.
  void AddOverviewRow(std::string_view areaName, uint32_t kilobytes, uint32_t fileCount);
  // Writes the totals and the foot; nothing when it is not open.
  void EndAreaOverviewList(ColourStyle style, uint32_t megabytes, uint32_t fileCount);
  // The open statistics files, to be closed together with the run's other files
  // (TextWriter::CloseTogether); then Closed() logs and counts those that failed.
  void FilesToClose(std::vector<platform::TextWriter*>* files);
  void Closed();
  // Statistics files that could not be created or written so far.
  int Failures() const { return failures_; }
  // Drops every open statistics file without putting it in place: the old files stay.
  void Abandon();

 private:
  bool OpenList(platform::TextWriter& list, std::string_view name, std::string_view what,
                ColourStyle style);

  BatchLog& log_;
  BestDownloadTable table_;
  std::array<platform::TextWriter, 3> bestDownload_;
  std::array<platform::TextWriter, 3> overview_;
  // The names of the files handed to FilesToClose, in that order.
  std::vector<std::pair<platform::TextWriter*, std::string>> closing_;
  int failures_ = 0;
};

}  // namespace kalmo
