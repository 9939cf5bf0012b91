// The batch log: opening block, time-stamped entries, end entry.
#include "batchlog/batch_log.h"

#include <cstdio>

#include "platform/clock.h"

namespace kalmo {

namespace {

constexpr size_t kMaxVersionText = 15;

constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// "----------  Tue 19 Dec 95, Kalmo 1.96": the year as two digits.
std::string OpeningLine(const platform::DateTime& now, std::string_view version) {
  int weekday = (now.weekday >= 0 && now.weekday <= 6)
                    ? now.weekday
                    : platform::WeekdayOf(now.year, now.month, now.day);
  int month = (now.month >= 1 && now.month <= 12) ? now.month : 1;
  return "----------  " + std::string(kWeekdays[weekday]) + " " + TwoDigits(now.day) + " " +
         kMonths[month - 1] + " " + TwoDigits(((now.year % 100) + 100) % 100) + ", " +
         std::string(version);
}

}  // namespace

void BatchLog::Open(std::string_view name, std::string_view version) {
  if (name.empty()) return;
  if (open_ || toStandardError_) Close();
  version_ = std::string(version.substr(0, kMaxVersionText));
  open_ = !failed_ && file_.OpenForAppend(name) == platform::kDosOk;
  toStandardError_ = !open_;
  Append("\r\n" + OpeningLine(platform::Now(), version_) + "\r\n");
}

void BatchLog::Entry(std::string_view text) {
  if (!open_ && !toStandardError_) return;
  platform::DateTime now = platform::Now();
  Append("> " + TwoDigits(now.hour) + "." + TwoDigits(now.minute) + "." + TwoDigits(now.second) +
         " " + std::string(text) + "\r\n");
}

void BatchLog::Close() {
  if (!open_ && !toStandardError_) return;
  Entry("End, " + version_);
  // A failure of the close is one of the last entries' writes: cron hears of it.
  if (open_ && file_.Close() != platform::kDosOk) ToStandardError("> the log could not be closed: its last entries may be lost\r\n");
  open_ = false;
  toStandardError_ = false;
}

void BatchLog::Append(const std::string& bytes) {
  if (open_) {
    uint32_t before = 0;
    file_.Size(&before);
    uint32_t written = 0;
    if (file_.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) ==
        platform::kDosOk)
      return;
    // The disk took part of the entry: it is taken back, unless another program has appended
    // behind it meanwhile.
    uint32_t now = 0;
    if (written > 0 && file_.Size(&now) == platform::kDosOk && now == before + written &&
        file_.Seek(before) == platform::kDosOk)
      file_.Truncate();
    file_.Close();
    open_ = false;
    failed_ = true;
    toStandardError_ = true;
  }
  if (toStandardError_) ToStandardError(bytes);
}

// The log's lines with plain LF line ends.
void BatchLog::ToStandardError(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\r') text += c;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace kalmo
