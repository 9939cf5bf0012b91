// The frame every made board shares: directories, area database, areafile.klm, KALMO.CTL.
#include "tools/board_maker.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "tools/board_settings.h"

namespace kalmo {

namespace fs = std::filesystem;

namespace {

// Levels by kind: normal, limited, sysop. Maximus, Tubbs and Lora use levels that have names.
struct KindLevels {
  BbsKind kind;
  // Indexed by the value of LevelRole, so the order must stay normal, limited, sysop.
  std::array<int32_t, 3> levels;
};

constexpr std::array<KindLevels, 3> kNamedLevels = {{
    {BbsKind::Maximus, {2, 1, 10}},
    {BbsKind::Tubbs, {80, 64, 208}},
    {BbsKind::Lora, {64, 48, 176}},
}};
// Used for each kind without a row in kNamedLevels, in the same column order.
constexpr std::array<int32_t, 3> kNumberLevels = {10, 5, 100};

// Gives back false so that a caller can store the message and leave in one return statement; error
// must not be null.
bool Fail(std::string* error, std::string text) {
  *error = std::move(text);
  return false;
}

}  // namespace

// The role's value picks the column and the kind picks the row: Tubbs with Sysop takes column 2 of
// its row, 208, while ProBoard has no row and gets 100.
int32_t LevelFor(BbsKind kind, LevelRole role) {
  const size_t column = static_cast<size_t>(role);
  for (const KindLevels& entry : kNamedLevels) {
    if (entry.kind == kind) return entry.levels[column];
  }
  return kNumberLevels[column];
}

std::string DownloadPathFor(std::string_view directory) {
  return "C:\\FILES\\" + std::string(directory) + "\\";
}

bool WriteDatedFile(const std::string& path, std::string_view bytes, int daysOld, int minutesOld) {
  {
    // The inner block closes the stream before the time is set; a write still buffered until a
    // later close would replace the chosen time with the present one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code failed;
  // Both ages are subtracted: daysOld 2 and minutesOld 30 give a time 48 hours and 30 minutes
  // before now.
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * daysOld) -
                    std::chrono::minutes(minutesOld);
  fs::last_write_time(path, when, failed);
  return !failed;
}

bool WriteBoardFrame(const std::string& dir, BbsKind kind, const std::vector<PlannedArea>& areas,
                     std::string* error) {
  const fs::path base(dir);
  std::error_code failed;
  for (const char* sub : {"BBS", "FILES", "LISTS", "TEMP"}) {
    // A directory that already exists is no error here, so a board can be made again over an old
    // one.
    fs::create_directories(base / sub, failed);
    if (failed) return Fail(error, "cannot make " + (base / sub).string() + ": " + failed.message());
  }
  for (const PlannedArea& planned : areas) {
    fs::create_directories(base / "FILES" / planned.directory, failed);
    if (failed) return Fail(error, "cannot make the directory of " + planned.directory);
  }

  std::vector<BoardArea> records;
  records.reserve(areas.size());
  // The records keep the order of areas; the flag loop below relies on it to pair areas[i] with
  // list entry i.
  for (const PlannedArea& planned : areas) records.push_back(planned.area);
  if (!WriteAreaDatabase(kind, (base / "BBS").string(), records, {"C:\\BBS\\"})) {
    return Fail(error, "cannot write the area database");
  }

  // areafile.klm is written from the areas as the reader sees them.
  AreaList list;
  list.Create(kind, (base / "BBS").string() + "/");
  list.ReadAll();
  // Equal counts also keep the indexes of the flag loop valid in both lists.
  if (list.AreaCount() != static_cast<int>(areas.size())) {
    return Fail(error, "the area database reads back as " + std::to_string(list.AreaCount()) +
                           " areas instead of " + std::to_string(areas.size()));
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    const int index = static_cast<int>(i);
    list.SetListFlag(index, areas[i].listed);
    list.SetPasswordFlag(index, areas[i].password);
    list.SetDirListFlag(index, areas[i].dirList);
  }
  // A DosError of 0 means success, so the branch is entered only on failure. The flags must be set
  // before this call, which takes them from the list.
  if (platform::DosError e = WriteAreaInclusion(list, (base / "areafile.klm").string())) {
    return Fail(error, "cannot write areafile.klm, DOS error " + std::to_string(e));
  }
  if (platform::DosError e = WriteBoardSettings((base / "KALMO.CTL").string(), kind)) {
    return Fail(error, "cannot write KALMO.CTL, DOS error " + std::to_string(e));
  }
  return true;
}

}  // namespace kalmo
