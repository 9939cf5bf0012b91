// The file list run: preparation, the lists created, every listed area read, matched to its
// download directory and written into each list, then footers, totals and credit boxes.
#include "lists/list_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "areadb/access_level.h"
#include "areadb/area_inclusion.h"
#include "areas/area_pick.h"
#include "batchlog/batch_log.h"
#include "listformat/area_header.h"
#include "listformat/directory_list.h"
#include "listformat/list_text.h"
#include "listformat/name_index.h"
#include "listformat/statistics_lists.h"
#include "lists/area_entries.h"
#include "lists/area_scan.h"
#include "lists/area_scan_ahead.h"
#include "lists/list_files_bbs.h"
#include "lists/list_windows.h"
#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/stop_signals.h"
#include "platform/text.h"
#include "platform/text_writer.h"
#include "settings/date_format.h"

namespace kalmo {

namespace {

// What a list that cannot be created reports when its name is blank: DOS gives "path not
// found" for an empty name.
constexpr platform::DosError kBlankNameError = platform::kDosPathNotFound;

constexpr Setting kBestDownloadNames[] = {Setting::BestDownloadAscii, Setting::BestDownloadAnsi,
                                          Setting::BestDownloadAvatar};
constexpr Setting kAreaOverviewNames[] = {Setting::AreaOverviewAscii, Setting::AreaOverviewAnsi,
                                          Setting::AreaOverviewAvatar};

bool IsBlankName(std::string_view name) { return platform::TrimTrailingSpaces(name).empty(); }

// The settings and log texts of one of the three lists.
struct ListTexts {
  std::string_view what;         // "the total list", as the problem lines name it
  Setting name;
  Setting header;
  Setting footer;
  std::string_view creating;     // "Creating Total filelist : "
  std::string_view headerError;  // "Error : Header file for total list not accessable"
  std::string_view footerError;
  std::string_view summary;      // "Total List "
};

constexpr ListTexts kTotalTexts = {
    "the total list", Setting::TotalListName, Setting::HeaderOfTotalList,
    Setting::FooterOfTotalList,
    "Creating Total filelist : ", "Error : Header file for total list not accessable",
    "Error : Footer file for total list not accessable", "Total List "};
constexpr ListTexts kNewsTexts = {
    "the news list", Setting::NewsListName, Setting::HeaderOfNewsList, Setting::FooterOfNewsList,
    "Creating News filelist : ", "Error : Header file for news list not accessable",
    "Error : Footer file for news list not accessable", "News List "};
// The condensed list shares the header and footer of the total list.
constexpr ListTexts kCondensedTexts = {
    "the condensed list", Setting::CondensedListName, Setting::HeaderOfTotalList,
    Setting::FooterOfTotalList,
    "Creating Condensed filelist : ", "Error : Header file for condensed list not accessable",
    "Error : Footer file for total list not accessable", "Condensed List "};

// One of the three lists of a run.
struct ListFile {
  ListFile(const ListTexts& texts, bool wanted, const SetupRecord& setup)
      : texts(texts), wanted(wanted), name(setup.Text(texts.name)) {}
  const ListTexts& texts;
  bool wanted;
  std::string name;
  platform::TextWriter writer;
  // What the end of the list wrote, for the log once it is in place.
  bool footerMissing = false;
  uint32_t files = 0;
  uint32_t megabytes = 0;
};

// Everything one call of CreateFileLists does, in the order Run() takes the steps.
class ListRun {
 public:
  ListRun(Ui& ui, BoardAreas& board, BatchLog* log, bool makeTotal, bool makeNews, bool makeCondensed)
      : ui_(ui),
        board_(board),
        areas_(board.list),
        setup_(ui.setup),
        log_(log != nullptr ? *log : noLog_),
        report_(log_),
        statistics_(log_),
        dateTexts_(setup_.Number(Setting::DateStyle), ui.settings.dateFormat),
        total_(kTotalTexts, makeTotal, ui.setup),
        news_(kNewsTexts, makeNews, ui.setup),
        condensed_(kCondensedTexts, makeCondensed, ui.setup) {}

  ListRunOutcome Run() {
    if (!Prepare()) return ListRunOutcome::NoneWritten;
    ScanningWindow window(ui_);
    window_ = &window;
    StartDates();
    CreateLists();
    CopyHeaders();
    if (AnyListWanted()) {
      StartScanAhead();
      for (int i = 0; i < areas_.AreaCount() && !Stopped(); ++i)
        if (areas_.GetListFlag(i)) ListOneArea(i);
      scanAhead_.reset();
    }
    if (Stopped()) return Interrupted();
    if (AnyListWanted() && areasMarked_ > 0 && areasRead_ == 0) return NoAreaRead();
    Finish();
    window.Close();
    ReportOtherFailures();
    if (listsWritten_ == 0) return ListRunOutcome::NoneWritten;
    const int failures =
        failures_ + areasFailed_ + statistics_.Failures() + (report_.Failed() ? 1 : 0);
    return failures == 0 ? ListRunOutcome::AllWritten : ListRunOutcome::SomeFailed;
  }

  RunProblems& Problems() { return problems_; }

 private:
  // The area list, the area inclusion file, the area header template and the settings the run
  // keeps. False when the BBS's area database could not be read: then no list is touched, so
  // that a board whose database is locked or misconfigured for one night keeps yesterday's
  // lists instead of getting empty ones.
  bool Prepare() {
    std::string reason;
    if (!EnsureAreaList(ui_, board_, &reason)) {
      log_.Entry("Error reading BBS area information, no lists were made");
      problems_.Add(AreaDatabaseProblem(setup_.Text(Setting::PathToBbsFiles), reason));
      return false;
    }
    ApplyAreaInclusion(areas_, ui_.settings.SettingsDirectory() + std::string(kAreaInclusionFileName));
    if (!AnyAreaListed())
      log_.Entry("No area is marked for the lists (no areafile.klm, or every List flag off)");
    wideNumbers_ = ui_.Kind() == BbsKind::Maximus && setup_.Flag(Setting::FullMaximusAreaNumbers);
    headerTemplate_ = ReadAreaHeaders(setup_.Text(Setting::AreaHeaderCtlFile), wideNumbers_, log_);
    indentColumn_ = ListIndentColumn(setup_.Number(Setting::IndentToColumn));
    missingField_ = MissingField(setup_.Text(Setting::MissingFiles));
    return true;
  }

  bool AnyAreaListed() const {
    for (int i = 0; i < areas_.AreaCount(); ++i)
      if (areas_.GetListFlag(i)) return true;
    return false;
  }

  void StartDates() {
    platform::DateTime now = platform::Now();
    dates_.today = platform::DayNumber(now.year, now.month, now.day);
    dates_.errorDateDays = setup_.Number(Setting::ErrorDateHandling);
    dates_.newsDays = setup_.Number(Setting::DaysForNewsList);
    dates_.dateStyle = setup_.Number(Setting::DateStyle);
    todayText_ = DateText(now.year, now.month, now.day, dates_.dateStyle, ui_.settings.dateFormat);
  }

  bool AnyListWanted() const { return total_.wanted || news_.wanted || condensed_.wanted; }
  static bool Stopped() { return platform::StopSignal() != 0; }

  // Creating the lists and, with the total list, the missing-files report, the directory list
  // and the statistics lists. A list that cannot be created is left out (and what is made with
  // the total list with it); the others are made.
  void CreateLists() {
    if (total_.wanted) {
      report_.Open(setup_.Text(Setting::MissingFilesReport));
      if (!CreateList(total_)) report_.Abandon();
    }
    if (total_.wanted) {
      WriteDirectoryList();
      bool anyBestDownload = false;
      for (size_t s = 0; s < 3; ++s)
        anyBestDownload |= statistics_.OpenBestDownloadList(
            kColourStyles[s], setup_.Text(kBestDownloadNames[s]), todayText_);
      if (anyBestDownload) statistics_.ClearBestDownloads();
      for (size_t s = 0; s < 3; ++s)
        statistics_.OpenAreaOverviewList(kColourStyles[s], setup_.Text(kAreaOverviewNames[s]),
                                         todayText_);
    }
    for (ListFile* list : {&news_, &condensed_}) {
      if (!list->wanted) continue;
      if (IsBlankName(list->name)) {
        // Asked for but not made: the run has not done all it was asked.
        list->wanted = false;
        ++failures_;
        log_.Entry("Error : " + std::string(list->texts.summary) + "has no name, not made");
        problems_.Add(CreateProblem(list->texts.what, "", DescriptorOf(list->texts.name).label,
                                    kBlankNameError));
        continue;
      }
      CreateList(*list);
    }
  }

  // Creates one list; on failure says so in the window and the log, and the run goes on
  // without it.
  bool CreateList(ListFile& list) {
    platform::DosError error =
        IsBlankName(list.name) ? kBlankNameError : list.writer.CreateReplacing(list.name);
    if (error == platform::kDosOk) {
      log_.Entry(std::string(list.texts.creating) + list.name);
      return true;
    }
    log_.Entry("Error : " + platform::DosErrorText(error) + " when creating : " + list.name);
    problems_.Add(
        CreateProblem(list.texts.what, list.name, DescriptorOf(list.texts.name).label, error));
    window_->CouldNotCreate(list.name);
    list.wanted = false;
    ++failures_;
    return false;
  }

  void WriteDirectoryList() {
    std::vector<DirectoryListArea> areas;
    areas.reserve(static_cast<size_t>(areas_.AreaCount()));
    for (int i = 0; i < areas_.AreaCount(); ++i)
      areas.push_back({areas_.AreaPath(i), areas_.GetDirListFlag(i)});
    directoryListName_ = setup_.Text(Setting::AreasDirList);
    if (!WriteAreaDirectoryList(directoryList_, directoryListName_,
                                setup_.Number(Setting::StyleOfAboveList), OkFilePath(), areas, log_)) {
      ++failures_;
      directoryListFailed_ = true;
    }
  }

  void CopyHeaders() {
    int days = dates_.newsDays;
    for (ListFile* list : {&news_, &total_, &condensed_})
      if (!CopyHeaderFile(setup_.Text(list->texts.header), list->writer, todayText_, days))
        log_.Entry(list->texts.headerError);
  }

  ListArea AreaBlock(int index, const AreaTotals& totals) const {
    ListArea area;
    area.index = index;
    area.totals = totals;
    AreaHeaderData& header = area.header;
    header.name = areas_.AreaName(index);
    header.numberText = areas_.AreaNumberText(index);
    header.levelText = AccessLevelName(ui_.Kind(), areas_.AreaLevel(index));
    header.passwordFlag = areas_.GetPasswordFlag(index);
    header.freqMessage = setup_.Text(Setting::FreqPossibleMsg);
    header.passwordMessage = setup_.Text(Setting::PasswordFreqMsg);
    header.wideNumbers = wideNumbers_;
    return area;
  }

  // With more than one job, worker threads read the listed areas' directories ahead of the
  // run (lists/area_scan_ahead.h); the paths are resolved here, on the run's thread.
  void StartScanAhead() {
    const int jobs = ListRunJobs();
    if (jobs <= 1) return;
    std::vector<AreaToScan> areas;
    for (int i = 0; i < areas_.AreaCount(); ++i) {
      if (!areas_.GetListFlag(i)) continue;
      AreaToScan area;
      const std::string directory = platform::DirectoryPart(areas_.AreaPath(i) + "*.*");
      if (directory.empty()) area.directory = ".";
      else if (platform::ResolvePath(directory, platform::ResolveFor::Existing, &area.directory))
        area.directory.clear();
      if (platform::ResolvePath(areas_.AreaFilesBbs(i), platform::ResolveFor::Existing, &area.filesBbs))
        area.filesBbs.clear();
      areas.push_back(std::move(area));
    }
    if (areas.empty()) return;
    const int workers = std::min(jobs, static_cast<int>(areas.size()));
    scanAhead_ = std::make_unique<AreaScanAhead>(std::move(areas), workers);
    if (!scanAhead_->Running()) scanAhead_.reset();  // then the run reads on its own thread
  }

  void ListOneArea(int index) {
    window_->ShowArea(index, areas_.AreaName(index));
    const std::vector<platform::DirEntry>* scanned =
        scanAhead_ ? &scanAhead_->Take(static_cast<size_t>(areasMarked_)) : nullptr;
    ++areasMarked_;
    const std::string filesBbs = areas_.AreaFilesBbs(index);
    platform::DosError error = platform::kDosOk;
    const ListReadResult read =
        ReadListFilesBbs(filesBbs, indentColumn_, lines_, log_, &error, RankFloor());
    if (read != ListReadResult::Read) {
      ++areasFailed_;
      problems_.Add(FilesBbsProblem(filesBbs, read, error),
                    platform::Trim(areas_.AreaNumberText(index)));
      return;
    }
    ++areasRead_;
    AreaTotals totals = scanned != nullptr
                            ? MatchListedFiles(*scanned, lines_, dates_)
                            : MatchAreaFiles(areas_.AreaPath(index), lines_, dates_, zone_);
    if (Stopped()) return;  // the area is given up with the run
    ListArea area = AreaBlock(index, totals);
    entries_.Lay(lines_, dateTexts_, missingField_);
    if (total_.wanted)
      WriteAreaEntries(total_.writer, ListKind::Total, entries_, area, headerTemplate_, report_,
                       statistics_);
    if (condensed_.wanted)
      WriteAreaEntries(condensed_.writer, ListKind::Condensed, entries_, area, headerTemplate_,
                       report_, statistics_);
    if (total_.wanted || condensed_.wanted) {
      totalKilobytes_ += static_cast<uint32_t>(totals.bytes / 1000);
      totalFiles_ += totals.files;
    }
    if (news_.wanted && totals.hasNewFiles) {
      WriteAreaEntries(news_.writer, ListKind::News, entries_, area, headerTemplate_, report_,
                       statistics_);
      newsBytes_ += totals.newBytes;
      newsFiles_ += totals.newFiles;
    }
    if (statistics_.AnyBestDownloadListOpen()) MergeDownloads();
  }

  // The count a line needs to enter the best-download table: only lines that can still enter
  // it are kept while the area is read (a count below the table's last one can never rank,
  // and lines without downloads are never shown).
  uint32_t RankFloor() const {
    if (!statistics_.AnyBestDownloadListOpen()) return AreaLines::kNoRanking;
    return statistics_.BestDownloads().Slots().back().count;
  }

  // The candidates whose files were found go into the ranking.
  void MergeDownloads() {
    ranked_.clear();
    for (const RankCandidate& candidate : lines_.Candidates()) {
      const ListLine& line = lines_.Line(candidate.line);
      if (line.found) ranked_.push_back({std::string(lines_.Text(candidate)), line.downloads});
    }
    if (!ranked_.empty()) statistics_.MergeBestDownloads(ranked_);
  }

  // Footer, totals line and credit box; the list takes its name with the run's other files.
  void EndList(ListFile& list, uint32_t files, uint32_t megabytes) {
    list.footerMissing = !CopyHeaderFile(setup_.Text(list.texts.footer), list.writer, todayText_,
                                         dates_.newsDays);
    list.writer.WriteLine(TotalsLine(files, megabytes));
    WriteCreditBox(list.writer);
    list.files = files;
    list.megabytes = megabytes;
  }

  // Once the list is in place (or not): the log tells what it holds -- or, when it could not
  // be written to its end, that it failed (the old list stays).
  void ListClosed(ListFile& list) {
    if (list.footerMissing) log_.Entry(list.texts.footerError);
    if (!ListFileInPlace(list.writer, list.name, log_)) {
      ++failures_;
      problems_.Add(WriteProblem(list.texts.what, list.name, list.writer.Error()));
      window_->CouldNotWrite(list.name);
      return;
    }
    ++listsWritten_;
    log_.Entry(std::string(list.texts.summary) + std::to_string(list.files) + " Files, " +
               std::to_string(list.megabytes) + " MByte");
  }

  // Closing the run: the best-download lists and each list get their closing rows, footer,
  // totals line and credit box; then every file of the run takes its name at once (the waits
  // for the disk paid together, platform/text_writer.h), and the log tells how each went.
  void Finish() {
    int items = setup_.Number(Setting::ItemsInTheAbove);
    for (ColourStyle style : kColourStyles) statistics_.EndBestDownloadList(style, items);
    uint32_t megabytes = totalKilobytes_ / 1000;
    if (total_.wanted) {
      for (ColourStyle style : kColourStyles)
        statistics_.EndAreaOverviewList(style, megabytes, totalFiles_);
      EndList(total_, totalFiles_, megabytes);
    }
    if (condensed_.wanted) EndList(condensed_, totalFiles_, megabytes);
    if (news_.wanted) EndList(news_, newsFiles_, static_cast<uint32_t>(newsBytes_ / 1000000));

    std::vector<platform::TextWriter*> files;
    const bool directoryListOpen = directoryList_.IsOpen();
    if (directoryListOpen) files.push_back(&directoryList_);
    if (platform::TextWriter* report = report_.FileToClose()) files.push_back(report);
    statistics_.FilesToClose(&files);
    std::vector<ListFile*> lists;
    for (ListFile* list : {&total_, &condensed_, &news_})
      if (list->wanted) {
        lists.push_back(list);
        if (list->writer.IsOpen()) files.push_back(&list->writer);
      }
    platform::TextWriter::CloseTogether(files);

    if (directoryListOpen) DirectoryListClosed();
    report_.Closed();
    statistics_.Closed();
    for (ListFile* list : lists) ListClosed(*list);
  }

  void DirectoryListClosed() {
    if (ListFileInPlace(directoryList_, directoryListName_, log_)) return;
    ++failures_;
    directoryListFailed_ = true;
  }

  // Nothing of the run takes the place of an old file any more: every list, statistics file
  // and the report are dropped with their temporary files. The area directory list, complete
  // before the first area was read, still takes its name.
  void AbandonAll() {
    for (ListFile* list : {&total_, &news_, &condensed_}) list->writer.Abandon();
    statistics_.Abandon();
    report_.Abandon();
    if (directoryList_.IsOpen()) {
      directoryList_.Close();
      DirectoryListClosed();
    }
  }

  ListRunOutcome Interrupted() {
    AbandonAll();
    const std::string signal = platform::StopSignalName(platform::StopSignal());
    log_.Entry("Interrupted by " + signal + ", the lists were not replaced");
    problems_.Add("interrupted by " + signal + ": the lists were not replaced");
    return ListRunOutcome::Interrupted;
  }

  // Areas are marked but not one could be read: new lists would be empty, so last night's
  // stay.
  ListRunOutcome NoAreaRead() {
    AbandonAll();
    const std::string areas = std::to_string(areasMarked_) + (areasMarked_ == 1 ? " area" : " areas");
    log_.Entry("Error : not one of the " + areas +
               " marked for the lists could be read, the lists were not replaced");
    problems_.Add("not one of the " + areas +
                  " marked for the lists could be read: the lists were not replaced");
    window_->NothingRead();
    return ListRunOutcome::NoneWritten;
  }

  // The statistics files, the directory list and the report log their own failures; one line
  // tells of them all.
  void ReportOtherFailures() {
    if (statistics_.Failures() == 0 && !report_.Failed() && !directoryListFailed_) return;
    const std::string log = platform::Trim(setup_.Text(Setting::NameOfLogfile));
    problems_.Add("the statistics files, area directory list or missing-files report could not "
                  "all be made" +
                  (log.empty() ? std::string() : " (the log " + log + " says which)"));
  }

  Ui& ui_;
  BoardAreas& board_;
  AreaList& areas_;
  const SetupRecord& setup_;
  BatchLog noLog_;  // an interactive run's: closed, its entries go nowhere
  BatchLog& log_;
  MissingReport report_;
  StatisticsLists statistics_;
  DateTextCache dateTexts_;
  ScanningWindow* window_ = nullptr;

  ListFile total_;
  ListFile news_;
  ListFile condensed_;

  bool wideNumbers_ = false;
  AreaHeaderTemplate headerTemplate_;
  int indentColumn_ = kDefaultIndentColumn;
  std::string missingField_;
  AreaLines lines_;
  AreaEntries entries_;
  std::vector<CountedLine> ranked_;
  platform::LocalZone zone_;
  std::unique_ptr<AreaScanAhead> scanAhead_;
  ListDates dates_;
  std::string todayText_;

  uint32_t totalKilobytes_ = 0;
  uint32_t totalFiles_ = 0;
  uint64_t newsBytes_ = 0;
  uint32_t newsFiles_ = 0;

  int listsWritten_ = 0;  // total, news and condensed lists in place
  int failures_ = 0;      // lists and the directory list that could not be created or written
  bool directoryListFailed_ = false;
  platform::TextWriter directoryList_;
  std::string directoryListName_;
  int areasMarked_ = 0;   // areas with the list flag taken in hand
  int areasRead_ = 0;     // of them, those whose files.bbs was read
  int areasFailed_ = 0;   // of them, those whose files.bbs could not be read
  RunProblems problems_;
};

}  // namespace

ListRunOutcome CreateFileLists(Ui& ui, BoardAreas& areas, bool makeTotal, bool makeNews, bool makeCondensed,
                               RunProblems* problems, BatchLog* log) {
  // The run's tables (name index, date texts) are too large for the stack.
  auto run = std::make_unique<ListRun>(ui, areas, log, makeTotal, makeNews, makeCondensed);
  const ListRunOutcome outcome = run->Run();
  if (problems != nullptr) *problems = std::move(run->Problems());
  return outcome;
}

}  // namespace kalmo
