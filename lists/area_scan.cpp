// An area's download directory matched to its files.bbs lines.
#include "lists/area_scan.h"

#include "platform/clock.h"
#include "platform/dir_search.h"
#include "platform/stop_signals.h"

namespace kalmo {

namespace {

// How many directory entries go by between two looks at the stop signal.
constexpr uint32_t kEntriesPerStopCheck = 256;

}  // namespace

const std::string& DateTextCache::Text(int32_t dayNumber) {
  Slot& slot = slots_[static_cast<uint32_t>(dayNumber) % kSlots];
  if (!slot.filled || slot.day != dayNumber) {
    const platform::CalendarDate date = platform::DateOfDayNumber(dayNumber);
    slot = {true, dayNumber, DateText(date.year, date.month, date.day, dateStyle_, host_)};
  }
  return slot.text;
}

int32_t ListDayNumber(int32_t fileDay, const ListDates& dates) noexcept {
  if (fileDay <= dates.today) return fileDay;
  const int64_t day = static_cast<int64_t>(dates.today) + dates.errorDateDays;
  return static_cast<int32_t>(day < 1 ? 1 : day);
}

AreaTotals MatchAreaFiles(std::string_view directory, const AreaLines& lines,
                          FilesBbsDocument& document, const ListDates& dates,
                          DateTextCache& dateTexts) {
  AreaTotals totals;
  platform::DirSearch search;
  platform::DirEntry entry;
  std::string pattern = std::string(directory) + "*.*";
  uint32_t seen = 0;
  for (platform::DosError found = search.FindFirst(pattern, platform::kAttrAny, &entry);
       found == platform::kDosOk; found = search.FindNext(&entry)) {
    if (++seen % kEntriesPerStopCheck == 0 && platform::StopSignal() != 0) break;
    if ((entry.attributes & (platform::kAttrDirectory | platform::kAttrVolume)) != 0 ||
        entry.name == "FILES.BBS")
      continue;
    uint16_t line = lines.Index().FindFirst(NameCrc(entry.name));
    if (line == 0) continue;
    ++totals.files;
    totals.bytes += entry.size;
    document.SetListSize(line, static_cast<int32_t>(entry.size));
    platform::DateTime stamp = platform::FromDosStamp(entry.stamp);
    const int32_t day = ListDayNumber(platform::DayNumber(stamp.year, stamp.month, stamp.day), dates);
    if (dates.today - day <= dates.newsDays) {
      totals.hasNewFiles = true;
      document.SetMarked(line, true);
      ++totals.newFiles;
      totals.newBytes += entry.size;
    }
    uint16_t downloads = lines.Line(line).downloads;
    document.SetWorkValue(line, downloads);
    totals.downloads += downloads;
    document.SetListDate(line, dateTexts.Text(day));
    document.SetTagged(line, true);
  }
  return totals;
}

}  // namespace kalmo
