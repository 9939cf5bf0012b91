// The log of unattended list runs. Each run appends a block to a plain text file: an empty
// line, an opening line with the date and the program version, one time-stamped line per
// entry, and an end entry. Outside a batch run the log is closed and entries go nowhere, so the
// same list code serves interactive runs. The program holds one and hands it to the batch run:
// a write that failed keeps it closed for the rest of the program's run.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace kalmo {

inline constexpr std::string_view kProgramVersionText = "Kalmo 1.96";

class BatchLog {
 public:
  // Opens the log for appending (creating it when it does not exist) and appends the opening
  // block. An empty name leaves it closed: the run has no log. A log that cannot be opened, or
  // whose write once failed, stays closed too, and then everything meant for it goes to
  // standard error instead (so that cron mails it). The version text is cut to 15 characters.
  void Open(std::string_view name, std::string_view version);
  // Appends "> hh.mm.ss text" when open (or writes it to standard error, above); nothing
  // otherwise.
  void Entry(std::string_view text);
  // Appends the end entry and closes the log.
  void Close();
  bool IsOpen() const { return open_; }

 private:
  // Every write goes to the end of the file as it is then, so that several programs may share
  // one log, and nothing in it is ever written over. A failed write closes the log for the
  // rest of the program; what it was writing goes to standard error, and the part of it that
  // reached the file (a disk full in the middle of it) is taken back, so that the log holds
  // whole entries only.
  void Append(const std::string& bytes);
  static void ToStandardError(const std::string& bytes);

  platform::DosFile file_;
  bool open_ = false;
  bool toStandardError_ = false;  // the run's log could not be opened or written
  bool failed_ = false;
  std::string version_;
};

}  // namespace kalmo
