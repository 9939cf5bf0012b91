// The setup check: the settings, every area, the files and directories of the list run and
// the unpackers, looked at without changing anything.
#include "programs/kalmo_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "areadb/area_inclusion.h"
#include "areadb/area_list.h"
#include "areadb/bbs_kind.h"
#include "lists/list_files_bbs.h"
#include "lists/run_problems.h"
#include "platform/dos_path.h"
#include "platform/drive_check.h"
#include "platform/line_reader.h"
#include "platform/program_dir.h"
#include "platform/text.h"
#include "programs/kalmo_settings.h"
#include "settings/setup_file.h"
#include "toolkit/console_text.h"

namespace kalmo {

namespace {

using platform::DosError;

// The files a list run writes: their directories must be there and writable.
constexpr Setting kWrittenFiles[] = {
    Setting::TotalListName,     Setting::NewsListName,       Setting::CondensedListName,
    Setting::BestDownloadAscii, Setting::BestDownloadAnsi,   Setting::BestDownloadAvatar,
    Setting::AreaOverviewAscii, Setting::AreaOverviewAnsi,   Setting::AreaOverviewAvatar,
    Setting::AreasDirList,      Setting::MissingFilesReport, Setting::NameOfLogfile,
};
// The files a list run reads besides the areas'.
constexpr Setting kReadFiles[] = {Setting::HeaderOfTotalList, Setting::FooterOfTotalList,
                                  Setting::HeaderOfNewsList, Setting::FooterOfNewsList,
                                  Setting::AreaHeaderCtlFile};
// The values of these settings are command lines; CheckUnpackers looks only at the first word of
// each.
constexpr Setting kUnpackers[] = {Setting::ZipUnpacker, Setting::LzhUnpacker, Setting::ArjUnpacker,
                                  Setting::ArcUnpacker, Setting::HypUnpacker, Setting::ZooUnpacker,
                                  Setting::SqzUnpacker};

// Takes code page 437 text, as the settings and area names are, and converts it just before
// output. Messages are therefore put together in code page 437 and must not be converted earlier.
void Print(std::string_view cp437) {
  const std::string text = ConsoleUtf8(cp437) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "\"Total list name\", \"News list name\"".
std::string Labels(const std::vector<Setting>& settings) {
  std::string text;
  for (Setting setting : settings)
    text += (text.empty() ? "" : ", ") + Quoted(DescriptorOf(setting).label);
  return text;
}

// " QuickBBS      2.76  " -> "QuickBBS 2.76".
std::string BbsName(BbsKind kind) {
  // A blank is copied only after a character that is not one, so runs of blanks in the table row
  // shrink to one. A kind whose row text is blank is shown by its number instead.
  std::string name;
  for (char c : platform::Trim(BbsKindRowText(kind)))
    if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
  return name.empty() ? "an unknown BBS (" + std::to_string(static_cast<int>(kind)) + ")" : name;
}

bool IsDirectory(const std::string& native) {
  struct stat info {};
  // An empty native path stands for the current directory. stat() follows symbolic links, so a
  // link to a directory counts as one.
  return stat(native.empty() ? "." : native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The native path of an existing DOS (or native) path; what a missing one would be: the
// drive's directory with the rest of the path.
std::string NativeOf(std::string_view dosPath, bool* exists) {
  std::string native;
  *exists = platform::ResolvePath(dosPath, platform::ResolveFor::Existing, &native) == platform::kDosOk;
  if (*exists) return native;
  // From here on the path is only built for display, since *exists is already false. With drive C:
  // on /srv/dos, "C:\BBS\LISTS\" loses the drive, becomes "/BBS/LISTS/", then "BBS/LISTS", and is
  // returned as "/srv/dos/BBS/LISTS".
  std::string rest(dosPath);
  std::string start;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (platform::DriveDirectory(rest[0], &start) != platform::kDosOk)
      return "(drive " + rest.substr(0, 2) + " not mapped)";
    rest = rest.substr(2);
  }
  for (char& c : rest)
    if (c == '\\') c = '/';
  while (!start.empty() && rest.starts_with('/')) rest.erase(0, 1);
  while (rest.size() > 1 && rest.ends_with('/')) rest.pop_back();
  // Without a drive nothing is put in front, and a leading slash has been kept. "C:\" leaves an
  // empty rest, so the drive's directory is returned without a slash added.
  if (start.empty() || rest.empty()) return start + rest;
  return start + "/" + rest;
}

// The directory named by a DOS path that ends in a separator (or is empty: the current one).
bool DirectoryThere(std::string_view dosDirectory, std::string* native) {
  // *native is filled in whatever the result, because the callers name the path in their messages
  // even when the directory is missing.
  bool exists = false;
  *native = NativeOf(dosDirectory.empty() ? "." : dosDirectory, &exists);
  return exists && IsDirectory(*native);
}

// A files.bbs as the list run would take it.
struct FilesBbsState {
  // The defaults describe a file that was read; LookAtFilesBbs replaces them only where it finds
  // something else.
  ListReadResult result = ListReadResult::Read;
  DosError error = platform::kDosOk;
  int lines = 0;
};

// Resolves the path, then reads the file to its end, so an error in the middle is found as well as
// one on opening. Any such error gives NotAccessible with its DOS code and a line count of 0.
FilesBbsState LookAtFilesBbs(std::string_view path) {
  FilesBbsState state;
  std::string native;
  if (DosError error = platform::ResolvePath(path, platform::ResolveFor::Existing, &native)) {
    return {ListReadResult::NotAccessible, error, 0};
  }
  platform::LineReader reader;
  if (DosError error = reader.Open(path)) return {ListReadResult::NotAccessible, error, 0};
  std::string line;
  int reads = 0;
  while (!reader.AtEnd()) {
    if (DosError error = reader.ReadLine(&line)) {
      reader.Close();
      return {ListReadResult::NotAccessible, error, 0};
    }
    ++reads;
  }
  reader.Close();
  state.lines = reads - 1;  // the last read is the end of the file
  struct stat info {};
  // The size on disk decides what is empty, not the line count: a file holding just a line end
  // still counts as read.
  if (stat(native.c_str(), &info) == 0 && info.st_size == 0) state.result = ListReadResult::ZeroLength;
  return state;
}

// A missing file, directory or drive all count as missing; any other error means that something is
// there but cannot be read, which FilesBbsMatters treats more strictly.
bool IsMissing(const FilesBbsState& state) {
  return state.result == ListReadResult::NotAccessible &&
         (state.error == platform::kDosFileNotFound || state.error == platform::kDosPathNotFound ||
          state.error == platform::kDosInvalidDrive);
}

// Whether a files.bbs that is not as the lists want it is a problem: one that cannot be read
// is (the editor cannot open it either); one that is missing or empty only for an
// area in the lists, and a missing one not when its directory is named missing already.
bool FilesBbsMatters(const FilesBbsState& state, bool listed, bool alreadyNamed) {
  // The order of the tests matters. An unreadable file is a problem even for an area outside the
  // lists, so that test comes before listed is looked at. An empty file in a listed area is always
  // reported, because alreadyNamed excuses only a missing one.
  if (state.result == ListReadResult::Read) return false;
  if (state.result == ListReadResult::NotAccessible && !IsMissing(state)) return true;
  return listed && !(IsMissing(state) && alreadyNamed);
}

std::string FilesBbsText(std::string_view name, const FilesBbsState& state) {
  const std::string file(name);
  switch (state.result) {
    case ListReadResult::Read:
      return file + " there, " + std::to_string(state.lines) + (state.lines == 1 ? " line" : " lines");
    case ListReadResult::ZeroLength:
      return file + " empty";
    case ListReadResult::NotAccessible:
      break;
  }
  if (IsMissing(state)) return file + " missing";
  return file + " unreadable, " + platform::DosErrorText(state.error);
}

// A program named without a directory is looked for along PATH.
bool FindProgram(std::string_view program) {
  // A name with a slash is a path of its own and is not searched for along PATH.
  if (program.find('/') != std::string_view::npos)
    return access(std::string(program).c_str(), X_OK) == 0;
  const std::string path = platform::GetEnvironment("PATH");
  size_t start = 0;
  // The <= gives an empty last entry its own pass: for "/bin:" the second pass starts at 5, the
  // length of the string, and looks in the current directory. An empty PATH gets one such pass
  // too.
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string directory = path.substr(start, end - start);
    // An empty PATH entry means the current directory, by the old Unix convention.
    if (directory.empty()) directory = ".";
    const std::string candidate = directory + "/" + std::string(program);
    struct stat info {};
    // Directories usually carry the execute permission too, so access() alone would accept a
    // directory with the program's name.
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

// Groups of settings by a key (a directory, a program), in the order first met.
using Grouped = std::vector<std::pair<std::string, std::vector<Setting>>>;

// A linear search keeps the groups in the order first met, which a sorted map would not. Keys are
// compared byte for byte, so two spellings of one directory make two groups.
void AddTo(Grouped& groups, const std::string& key, Setting setting) {
  for (auto& [existing, settings] : groups) {
    if (existing == key) {
      settings.push_back(setting);
      return;
    }
  }
  groups.push_back({key, {setting}});
}

// Prints what it finds as it goes and gathers the problems for Conclude. It keeps a reference to
// the setup record, which must outlive it, and the area list that CheckAreas fills and CheckArea
// reads.
class SetupCheck {
 public:
  SetupCheck(const SetupRecord& setup, std::string settingsDirectory)
      : setup_(setup), settingsDirectory_(std::move(settingsDirectory)) {}

  // The steps after CheckAreas use only the setup record, so they still run when the area database
  // cannot be read.
  void Run() {
    CheckAreas();
    CheckWrittenDirectories();
    CheckReadFiles();
    CheckUnpackers();
  }

  RunProblems& Problems() { return problems_; }

 private:
  void CheckAreas() {
    const BbsKind kind = static_cast<BbsKind>(setup_.Number(Setting::BbsSystem));
    const std::string bbsPath = setup_.Text(Setting::PathToBbsFiles);
    bool exists = false;
    const std::string bbsNative = NativeOf(bbsPath, &exists);
    Print("BBS: " + BbsName(kind) + ", area database in " + bbsPath + " = " + bbsNative);
    areas_.Create(kind, bbsPath);
    // The status is tested again after ReadAll(), so a database that opens but fails while being
    // read is reported as well. One without areas counts as a problem too, and the return then
    // skips everything that needs areas.
    if (areas_.Status() == AreaListStatus::Usable) areas_.ReadAll();
    if (areas_.Status() != AreaListStatus::Usable || areas_.AreaCount() == 0) {
      problems_.Add(AreaDatabaseProblem(bbsPath, AreaListProblemText(areas_, kind, bbsPath)));
      return;
    }
    // The name is appended as it is, so settingsDirectory_ must already end in a separator.
    const std::string inclusion = settingsDirectory_ + std::string(kAreaInclusionFileName);
    // Must come before the flags are counted here and read in CheckArea, as it is what sets the
    // areas' list marks from the file.
    const bool inclusionRead = ApplyAreaInclusion(areas_, inclusion) == platform::kDosOk;
    int listed = 0;
    for (int i = 0; i < areas_.AreaCount(); ++i) listed += areas_.GetListFlag(i) ? 1 : 0;
    Print("areas: " + std::to_string(areas_.AreaCount()) + ", " + std::to_string(listed) +
          " of them in the lists (" + inclusion + (inclusionRead ? ")" : ", not there)"));
    if (listed == 0 && inclusionRead)
      problems_.Add("no area is marked for the lists: mark them with L in kalset (Areas to List)");
    if (listed == 0 && !inclusionRead)
      problems_.Add("there is no " + inclusion +
                    ": mark the areas for the lists in kalset (Areas to List) and save");
    // Runs even when no area is listed: missing directories and unreadable files.bbs files are
    // problems either way.
    for (int i = 0; i < areas_.AreaCount(); ++i) CheckArea(i);
  }

  // One area's line, and its problems.
  void CheckArea(int index) {
    const std::string number = platform::Trim(areas_.AreaNumberText(index));
    const bool listed = areas_.GetListFlag(index);
    const std::string directory = areas_.AreaPath(index);
    const std::string filesBbs = areas_.AreaFilesBbs(index);
    const platform::DriveCheck drive = platform::CheckDrive(directory);
    std::string native;
    // The test for an empty path is needed because DirectoryThere takes an empty one for the
    // current directory and would report it as there.
    const bool directoryThere = !directory.empty() && DirectoryThere(directory, &native);
    // One cause per directory: a drive problem hides the missing directory that follows from it.
    if (platform::IsDriveProblem(drive)) {
      problems_.Add(platform::DriveProblemText(drive), number);
    } else if (directory.empty()) {
      problems_.Add("the area has no download directory: set one in the BBS's setup", number);
    } else if (!directoryThere) {
      problems_.Add(MissingDirectoryProblem(directory), number);
    }
    const FilesBbsState state = LookAtFilesBbs(filesBbs);
    // A files.bbs missing along with the area's own directory is not reported a second time. One
    // kept in another directory is still a problem of its own.
    const bool alreadyNamed = !directoryThere && platform::DirectoryPart(filesBbs) == directory;
    if (FilesBbsMatters(state, listed, alreadyNamed))
      problems_.Add(FilesBbsProblem(filesBbs, state.result, state.error), number);
    // The bare name is enough when the file lies in the area's directory, which the line shows
    // already; otherwise the full path is printed.
    const std::string fileName =
        platform::DirectoryPart(filesBbs) == directory ? platform::FileNamePart(filesBbs) : filesBbs;
    Print("area " + number + " [" + (listed ? "L" : " ") + "] " + areas_.AreaName(index) + ": " +
          (directory.empty() ? "(no directory)" : directory + " = " + native) + ", directory " +
          (directoryThere ? "there" : "missing") + ", " + FilesBbsText(fileName, state));
  }

  // The directories the lists, statistics files, report and log go to.
  void CheckWrittenDirectories() {
    // Grouping by directory gives one problem for each bad directory, naming all the settings that
    // point there, instead of one for each file.
    Grouped directories;
    for (Setting setting : kWrittenFiles) {
      const std::string name = platform::Trim(setup_.Text(setting));
      if (!name.empty()) AddTo(directories, platform::DirectoryPart(name), setting);
    }
    for (const auto& [directory, settings] : directories) {
      const std::string shown =
          directory.empty() ? std::string("(the current directory)") : directory;
      const std::string holding = " (it holds " + Labels(settings) + ")";
      const platform::DriveCheck drive = platform::CheckDrive(directory);
      std::string native;
      if (platform::IsDriveProblem(drive)) {
        problems_.Add(platform::DriveProblemText(drive) + holding);
      } else if (!DirectoryThere(directory, &native)) {
        // Only the directory is looked at, not the files: a list that does not exist yet is no
        // problem, as the run creates it.
        problems_.Add("the directory " + shown + " does not exist: create it" + holding);
      } else if (access(native.empty() ? "." : native.c_str(), W_OK | X_OK) != 0) {
        // Creating a file needs both write and search permission on the directory, hence W_OK and
        // X_OK together.
        problems_.Add("the directory " + shown + " (" + native +
                      ") may not be written by the user kalmo runs as: change its owner or "
                      "permissions" +
                      holding);
      }
    }
  }

  void CheckReadFiles() {
    for (Setting setting : kReadFiles) {
      const std::string name = platform::Trim(setup_.Text(setting));
      if (name.empty()) continue;
      platform::LineReader reader;
      // Opening is the whole test; nothing is read. When the drive is at fault its text replaces
      // the DOS error, as it says more about the cause.
      if (DosError error = reader.Open(name)) {
        const std::string drive = platform::DriveProblemText(platform::CheckDrive(name));
        problems_.Add("the file " + name + " of " + Quoted(DescriptorOf(setting).label) +
                      " cannot be read: " + (drive.empty() ? platform::DosErrorText(error) : drive));
        continue;
      }
      reader.Close();
    }
  }

  void CheckUnpackers() {
    Grouped programs;
    for (Setting setting : kUnpackers) {
      const std::string command = platform::Trim(setup_.Text(setting));
      // The key is the command up to its first blank: "unzip -o" gives "unzip". Without a blank,
      // find() returns npos and substr() keeps the whole command. Settings that share a program
      // are searched for once and reported together.
      if (!command.empty()) AddTo(programs, command.substr(0, command.find(' ')), setting);
    }
    for (const auto& [program, settings] : programs) {
      if (FindProgram(program)) continue;
      problems_.Add("the unpacker " + program + " is not found on PATH (" +
                    platform::GetEnvironment("PATH") + "): install it, or correct " +
                    Labels(settings) + " in kalset (Xternal Support)");
    }
  }

  const SetupRecord& setup_;
  std::string settingsDirectory_;
  AreaList areas_;
  RunProblems problems_;
};

// The last line, and the exit status.
int Conclude(const RunProblems& problems) {
  // The status is 0 without problems and 2 with at least one, however many there are.
  const std::vector<std::string> lines = problems.Lines();
  for (const std::string& line : lines) Print("problem: " + line);
  Print(lines.empty() ? std::string("no problems")
                      : std::to_string(lines.size()) + (lines.size() == 1 ? " problem" : " problems"));
  std::fflush(stdout);
  return lines.empty() ? 0 : 2;
}

}  // namespace

// Prints the settings path first, so it is shown even when loading fails. A failed load ends the
// check with that single problem, since the other checks would otherwise judge a record that was
// not properly filled.
int RunSetupCheck(const std::string& settingsPath, const std::string& settingsDirectory) {
  Print("settings: " + settingsPath);
  // A program directory that cannot be used, or settings that cannot: the one problem, in
  // the words kalmo's start uses.
  auto setup = std::make_unique<SetupRecord>();
  // Needed only as a place for the loader to put the key definitions; the check does not look at
  // them.
  KeyDefinitionTable keys = DefaultKeyTable();
  if (const std::string problem = LoadKalmoSettings(settingsPath, false, setup.get(), &keys); !problem.empty()) {
    RunProblems problems;
    problems.Add(problem);
    return Conclude(problems);
  }
  SetupCheck check(*setup, settingsDirectory);
  check.Run();
  return Conclude(check.Problems());
}

}  // namespace kalmo
