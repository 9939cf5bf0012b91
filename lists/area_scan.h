// Matching an area's download directory to its files.bbs lines in a list run: every file on
// disk that a line names gives that line (the run's own record of it) its size, date, new mark
// and found mark, and adds to the area's totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_files_bbs.h"
#include "platform/clock.h"
#include "platform/dir_search.h"
#include "settings/date_format.h"

namespace kalmo {

// The dates of one list run.
struct ListDates {
  int32_t today = 0;       // today's day number
  int errorDateDays = 0;   // "Error date handling": days added to today for a future date
  int newsDays = 30;       // "Days for News list"
  int dateStyle = 1;       // "Date Style"
};

// The date text of a day number, made once per day (a direct-mapped table: the files of a
// board seldom span more days than it has slots).
class DateTextCache {
 public:
  DateTextCache(int dateStyle, const DateFormat& host) : dateStyle_(dateStyle), host_(host) {}
  const std::string& Text(int32_t dayNumber);

 private:
  static constexpr size_t kSlots = 1024;
  struct Slot {
    bool filled = false;
    int32_t day = 0;
    std::string text;
  };
  int dateStyle_;
  DateFormat host_;
  std::array<Slot, kSlots> slots_;
};

// What one area adds to the lists. Byte sums are kept in 64 bits so that an area of more than
// 4 GB (possible on today's disks) is still summed right.
struct AreaTotals {
  uint32_t files = 0;
  uint64_t bytes = 0;
  uint32_t newFiles = 0;
  uint64_t newBytes = 0;
  uint32_t downloads = 0;
  bool hasNewFiles = false;
};

// The day number a file's date counts as: a date after today becomes today plus
// errorDateDays, and never earlier than day 1.
int32_t ListDayNumber(int32_t fileDay, const ListDates& dates) noexcept;

// Searches the directory (a path ending in "\", or empty for the current directory) for every
// file, skipping directories, volume labels and FILES.BBS, and matches each to the first line
// of the name index with the same name checksum. The matched line gets its size, day, new mark
// and found mark. Files no line names are ignored. A stop signal (platform/stop_signals.h) ends
// the search early; the caller, seeing it too, drops the area. Stamps are made through zone.
AreaTotals MatchAreaFiles(std::string_view directory, AreaLines& lines, const ListDates& dates,
                          platform::LocalZone& zone);

// The same with the directory's entries listed already (platform::ListNativeDirectory, in
// the order of the directory search).
AreaTotals MatchListedFiles(const std::vector<platform::DirEntry>& entries, AreaLines& lines,
                            const ListDates& dates);

}  // namespace kalmo
