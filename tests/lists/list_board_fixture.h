// The fixture board of the list run tests: thirteen areas of a QuickBBS 2.76 board on drive C:
// that together hold every case a list run must get right (missing, empty, unlisted and
// twice-listed files, future dates, the edges of the news window, long descriptions, cleaned
// lines, a password area, areas outside the lists, empty, missing and very long files.bbs),
// with settings for every list, header and footer files, OKFILE.KLM and an earlier log.
// "Today" is Tuesday 19 December 1995, 14:03:07; dates are written day-month-year with "-".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"

namespace kalmo::testing {

// The list settings of the board; FixtureBoard::App() starts with them.
void SetBoardListSettings(SetupRecord* setup);

enum class FixtureKind {
  Full,     // the thirteen areas above
  Maximus,  // two Maximus areas with tags for numbers ("UTIL", "GAMES4ALL"), levels SYSOP
            // and TWIT, "fUll Maximus areanumbers" on
};

class FixtureBoard {
 public:
  // Writes the board into a fresh directory, maps drive C: and the program directory to it,
  // fixes the clock and the date format.
  explicit FixtureBoard(FixtureKind kind = FixtureKind::Full);
  ~FixtureBoard();
  FixtureBoard(const FixtureBoard&) = delete;
  FixtureBoard& operator=(const FixtureBoard&) = delete;

  // The native path of a file on drive C: ("LISTS/ALLFILES.TXT").
  std::string Native(std::string_view relative) const { return dir_ / relative; }
  std::string Read(std::string_view relative) const;
  const std::string& Dir() const { return dir_.path(); }

  // Takes areas (by number) out of the lists.
  void UnlistAreas(std::initializer_list<int> numbers);
  // Takes the two areas whose files.bbs a list run cannot read (10 empty, 11 missing) out of
  // the lists, for runs that must have nothing to fail.
  void ListOnlyReadableAreas() { UnlistAreas({10, 11}); }
  // Writes the area database again with the areas (by number) on drive letter instead of C:.
  void PutAreasOnDrive(std::initializer_list<int> numbers, char letter);

  // A kalmo state on a headless 80x25 console with the board's settings.
  TestApp& App() { return *app_; }

 private:
  TempDir dir_;
  platform::FixedClock clock_;
  std::string savedDrive_;
  std::string savedHome_;
  bool hadDrive_ = false;
  bool hadHome_ = false;
  std::unique_ptr<TestApp> app_;
};

// Writes bytes to a DOS path on the board with its modification time set through the
// platform layer (local time).
void PutDatedFile(std::string_view dosPath, std::string_view bytes, const platform::DateTime& when);
// A file of size bytes (sparse, so that a large one costs no disk) with its time set.
void PutSizedFile(std::string_view dosPath, uint32_t size, const platform::DateTime& when);

// 19 December 1995 at hh:mm, and other days of that time of day.
platform::DateTime Day(int year, int month, int day, int hour = 12, int minute = 0);

}  // namespace kalmo::testing
