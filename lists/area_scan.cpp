// An area's download directory matched to its files.bbs lines.
#include "lists/area_scan.h"

#include "platform/stop_signals.h"

namespace kalmo {

namespace {

// How many directory entries go by between two looks at the stop signal.
constexpr uint32_t kEntriesPerStopCheck = 256;

}  // namespace

// Days 20000 and 21024 share slot 544, and the later one replaces the text, so the returned
// reference holds only until another day of the same slot is asked for. The unsigned cast gives
// negative days a valid slot too.
const std::string& DateTextCache::Text(int32_t dayNumber) {
  Slot& slot = slots_[static_cast<uint32_t>(dayNumber) % kSlots];
  if (!slot.filled || slot.day != dayNumber) {
    const platform::CalendarDate date = platform::DateOfDayNumber(dayNumber);
    slot = {true, dayNumber, DateText(date.year, date.month, date.day, dateStyle_, host_)};
  }
  return slot.text;
}

// The sum is made in 64 bits so that it cannot overflow. With today 20000 and errorDateDays -10, a
// future date becomes 19990; a date not after today is returned as it is, even below 1.
int32_t ListDayNumber(int32_t fileDay, const ListDates& dates) noexcept {
  if (fileDay <= dates.today) return fileDay;
  const int64_t day = static_cast<int64_t>(dates.today) + dates.errorDateDays;
  return static_cast<int32_t>(day < 1 ? 1 : day);
}

namespace {

// One entry of the directory search, matched to its line.
void MatchFile(const platform::DirEntry& entry, AreaLines& lines, const ListDates& dates,
               AreaTotals& totals) {
  if ((entry.attributes & (platform::kAttrDirectory | platform::kAttrVolume)) != 0 ||
      entry.name == "FILES.BBS")
    return;
  // Line numbers start at 1, which leaves 0 free to mean that no line has this name.
  const uint32_t number = lines.Index().FindFirst(NameCrc(entry.name));
  if (number == 0) return;
  ListLine& line = lines.Line(number);
  ++totals.files;
  totals.bytes += entry.size;
  line.size = entry.size;
  const platform::DateTime stamp = platform::FromDosStamp(entry.stamp);
  line.day = ListDayNumber(platform::DayNumber(stamp.year, stamp.month, stamp.day), dates);
  // Uses the corrected day: with today 20000 and newsDays 30, day 19970 is still new and 19969 is
  // not.
  if (dates.today - line.day <= dates.newsDays) {
    totals.hasNewFiles = true;
    line.isNew = true;
    ++totals.newFiles;
    totals.newBytes += entry.size;
  }
  totals.downloads += line.downloads;
  line.found = true;
}

}  // namespace

AreaTotals MatchAreaFiles(std::string_view directory, AreaLines& lines, const ListDates& dates,
                          platform::LocalZone& zone) {
  AreaTotals totals;
  platform::DirSearch search;
  search.UseZone(&zone);
  platform::DirEntry entry;
  std::string pattern = std::string(directory) + "*.*";
  uint32_t seen = 0;
  // Any result other than kDosOk ends the loop, an error as well as the end of the directory, and
  // the totals so far are returned.
  for (platform::DosError found = search.FindFirst(pattern, platform::kAttrAny, &entry);
       found == platform::kDosOk; found = search.FindNext(&entry)) {
    if (++seen % kEntriesPerStopCheck == 0 && platform::StopSignal() != 0) break;
    MatchFile(entry, lines, dates, totals);
  }
  return totals;
}

AreaTotals MatchListedFiles(const std::vector<platform::DirEntry>& entries, AreaLines& lines,
                            const ListDates& dates) {
  AreaTotals totals;
  uint32_t seen = 0;
  for (const platform::DirEntry& entry : entries) {
    // The entry at which the stop is seen stays unmatched, so the totals are then incomplete.
    if (++seen % kEntriesPerStopCheck == 0 && platform::StopSignal() != 0) break;
    MatchFile(entry, lines, dates, totals);
  }
  return totals;
}

}  // namespace kalmo
