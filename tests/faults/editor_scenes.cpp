// The scenes of kalmo's editor: F2, the rescue file, the hurls and TAGTMP.KLM, each through the
// editor view on a board of two areas (C:\FILES\UTILS\ and C:\FILES\GAMES\, a RemoteAccess 2.xx
// database), with the keys of every question and message queued.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "areas/area_pick.h"
#include "editor/editor_view.h"
#include "editor/external_programs.h"
#include "editor/hurl.h"
#include "inspect/run_and_view.h"
#include "platform/text.h"
#include "tests/faults/two_area_board.h"
#include "tests/faults/write_scene.h"
#include "tests/support/kalmo_test_app.h"
#include "tests/support/temp_dir.h"
#include "tools/board_maker.h"

namespace kalmo::testing {

namespace {

using toolkit::kKeyEnter;
using toolkit::kKeyEsc;
using toolkit::kKeyRight;

constexpr int kFilesBbsLines = 1500;  // about 90 KB: two blocks of the text writer
constexpr char kOlderBackup[] = "an older FILES.BAK\r\n";

// Version A or B of the area's files.bbs, each line naming its version.
std::vector<std::string> Version(char version) {
  std::vector<std::string> lines;
  for (int line = 1; line <= kFilesBbsLines; ++line) {
    char text[96];
    std::snprintf(text, sizeof text, "FILE%04d.ZIP Version %c of the description of line %d", line, version,
                  line);
    lines.push_back(text);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A file as one of the versions the scene knows, or how it is cut.
std::string Describe(const std::string& path, const std::map<std::string, std::string>& versions) {
  const std::string now = ContentOf(path);
  if (now == "<none>") return "<none>";
  for (const auto& [name, bytes] : versions)
    if (now == bytes) return name;
  return "neither version: " + std::to_string(now.size()) + " bytes";
}

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The board, kalmo's state on a headless screen that keeps every screen shown, and the editor
// view on the first area.
class EditorScene : public WriteScene {
 public:
  EditorScene() {
    WriteTwoAreaBoard(dir_);
    SetupRecord& setup = t_.setup;
    ConfigureTwoAreaBoard(setup);
    setup.SetFlag(Setting::PauseAfterDosShell, false);
    t_.backend.RecordScreens(true);
  }
  ~EditorScene() override {
    view_.reset();
    session_.reset();
    unsetenv("KALMO_DRIVE_C");
    unsetenv("KALMO_HOME");
  }

  std::string Told() const override {
    std::string all = returned_;
    for (const toolkit::Screen& screen : t_.backend.Screens())
      for (int row = 1; row <= screen.Rows(); ++row) all += "\n" + screen.RowText(row);
    return all;
  }

 protected:
  Ui& ui() { return t_.ui; }
  SetupRecord& setup() { return t_.setup; }
  BoardAreas& areas() { return t_.areas; }
  const BoardAreas& areas() const { return t_.areas; }
  FilesBbsDocument& document() { return t_.document; }
  const FilesBbsDocument& document() const { return t_.document; }
  EditorSession& session() { return *session_; }
  std::string Utils(std::string_view name) const { return dir_ / ("FILES/UTILS/" + std::string(name)); }
  std::string Games(std::string_view name) const { return dir_ / ("FILES/GAMES/" + std::string(name)); }
  std::string Temp(std::string_view name) const { return dir_ / ("TEMP/" + std::string(name)); }

  // Opens the editor on the first area, as picking it does.
  void OpenEditor() {
    if (!EnsureAreaList(ui(), areas())) ADD_FAILURE() << "no area list";
    areas().current = 0;
    session_ = std::make_unique<EditorSession>(ui(), areas(), document(), t_.editorMemory);
    view_ = std::make_unique<EditorView>(*session_);
    if (!view_->Open() || session_->LoadCurrentArea() != LoadResult::Loaded) ADD_FAILURE() << "the editor did not open";
  }
  void Keys(std::initializer_list<toolkit::KeyCode> keys) { t_.backend.QueueKeys(keys); }
  // Version A of the first area's files.bbs on disk, the editor on it with every line changed
  // to version B.
  void EditVersionB() {
    WriteFile(Utils("FILES.BBS"), Joined(Version('A')));
    OpenEditor();
    FilesBbsDocument& document = t_.document;
    const std::vector<std::string> lines = Version('B');
    for (uint32_t line = 1; line <= lines.size(); ++line) document.SetText(line, lines[line - 1u]);
    document.Modified = true;
  }

  TempDir dir_;
  TestApp t_;
  std::unique_ptr<EditorSession> session_;
  std::unique_ptr<EditorView> view_;
  std::string returned_;  // a message the program gave back instead of showing it
};

// F2 over a files.bbs of 1500 lines: version A on disk, every line changed to version B.
class FilesBbsScene : public EditorScene {
 public:
  explicit FilesBbsScene(bool keepBak) : keepBak_(keepBak) {
    WriteFile(Utils("FILES.BAK"), kOlderBackup);
    setup().SetFlag(Setting::KeepBakFiles, keepBak);
    EditVersionB();
  }

  std::string FaultPath() const override { return "UTILS\\FILES.BBS"; }
  std::string WrittenFile() const override { return Utils("FILES.BBS"); }
  std::string Directory() const override { return Utils(""); }
  void Run() override {
    Keys({kKeyEsc, kKeyEsc, kKeyEsc});  // the save-error window: skip the save; any message: a key
    session_->SaveDocument();
  }
  std::string Observe() const override { return Describe(Utils("FILES.BBS"), Versions()); }
  std::string Broken() const override {
    const std::string backup = Describe(Utils("FILES.BAK"), Versions());
    const bool saved = Observe() == "version B";
    if (keepBak_ && (backup == "version A" || backup == "the older backup")) return "";
    if (!keepBak_ && backup == (saved ? "<none>" : "the older backup")) return "";
    return "FILES.BAK holds " + backup;
  }

 private:
  static std::map<std::string, std::string> Versions() {
    return {{"version A", Joined(Version('A'))}, {"version B", Joined(Version('B'))},
            {"the older backup", kOlderBackup}};
  }
  bool keepBak_;
};

// The work kept beside the files.bbs when kalmo is told to end with the document modified.
class RescueScene : public EditorScene {
 public:
  RescueScene() {
    EditVersionB();
  }

  std::string FaultPath() const override { return "UTILS\\FILES.SAV"; }
  std::string WrittenFile() const override { return Utils("FILES.SAV"); }
  std::string Directory() const override { return Utils(""); }
  void Run() override { returned_ = view_->KeepUnsavedWork(); }
  std::string Observe() const override {
    return Describe(Utils("FILES.SAV"), {{"the work", Joined(Version('B'))}});
  }
  std::string Broken() const override {
    const std::string filesBbs = Describe(Utils("FILES.BBS"), {{"version A", Joined(Version('A'))}});
    return filesBbs == "version A" ? "" : "FILES.BBS holds " + filesBbs;
  }
};

// Two files and a continuation line in UTILS, one game in GAMES.
constexpr char kSourceList[] =
    "- Utilities of the board\r\n"
    "AAA.ZIP      First tool\r\n"
    "                               | more about the first tool\r\n"
    "BBB.ZIP      Second tool\r\n";
constexpr char kTargetList[] = "GAME.ZIP     A game\r\n";

std::string BigFile(char fill, size_t size) {
  std::string bytes(size, fill);
  for (size_t i = 0; i < size; i += 97) bytes[i] = static_cast<char>('0' + i % 10);
  return bytes;
}

class HurlScene : public EditorScene {
 public:
  HurlScene() {
    WriteFile(Utils("AAA.ZIP"), Aaa());
    WriteFile(Utils("BBB.ZIP"), "bytes of BBB.ZIP");
    WriteFile(Utils("FILES.BBS"), kSourceList);
    WriteFile(Games("FILES.BBS"), kTargetList);
  }

 protected:
  static std::string Aaa() { return BigFile('a', 40000); }  // five blocks of a copy
  void Tag(std::initializer_list<uint32_t> lines) {
    OpenEditor();
    for (uint32_t line : lines) document().SetTagged(line, true);
    for (uint32_t line : lines) tagged_.emplace_back(document().GetText(line));
  }
  // The second area in the pick list, then a key for every message and question (Enter answers
  // "Yes" to overwriting).
  void HurlTo(HurlMode mode, bool place) {
    Keys({kKeyRight, kKeyEnter, kKeyEnter, kKeyEnter, kKeyEnter, kKeyEnter});
    Hurl(*session_, mode, place);
  }
  // Each tagged line is once in the source or the description output, never lost or doubled
  // (the source is on disk once the editor went on to the target area).
  std::string EveryDescriptionOnce(const std::string& output) const {
    const std::string sourceBytes =
        areas().current == 0 ? std::string() : ContentOf(Utils("FILES.BBS"));
    std::vector<std::string> seen = LinesOf(output == "<none>" ? std::string() : output);
    if (areas().current == 0) {
      for (uint32_t line = 1; line <= document().LineCount(); ++line)
        seen.emplace_back(document().GetText(line));
    } else {
      for (const std::string& line : LinesOf(sourceBytes)) seen.push_back(line);
    }
    std::string broken;
    for (const std::string& line : tagged_) {
      const auto count = std::count(seen.begin(), seen.end(), line);
      if (count != 1) broken += "\"" + line + "\" is there " + std::to_string(count) + " times; ";
    }
    return broken;
  }

  std::vector<std::string> tagged_;
};

// AAA.ZIP copied over an older AAA.ZIP in GAMES ("Copy files without changing area").
class HurlCopyScene : public HurlScene {
 public:
  HurlCopyScene() {
    WriteFile(Games("AAA.ZIP"), Older());
    Tag({2});
  }
  std::string FaultPath() const override { return "GAMES\\AAA.ZIP"; }
  std::string WrittenFile() const override { return Games("AAA.ZIP"); }
  std::string Directory() const override { return Games(""); }
  void Run() override { HurlTo(HurlMode::Copy, false); }
  std::string Observe() const override {
    return Describe(Games("AAA.ZIP"), {{"the older file", Older()}, {"the copy", Aaa()}});
  }
  std::string Broken() const override {
    return ContentOf(Utils("AAA.ZIP")) == Aaa() ? "" : "the source of the copy was touched";
  }

 private:
  static std::string Older() { return BigFile('o', 20000); }
};

// AAA.ZIP moved to GAMES on a disk that refuses the rename (another file system): copied, then
// deleted. Where the file is and where its description is go together.
class HurlMoveScene : public HurlScene {
 public:
  HurlMoveScene() { Tag({2}); }
  std::string FaultPath() const override { return "GAMES\\AAA.ZIP"; }
  std::string WrittenFile() const override { return Games("AAA.ZIP"); }
  std::string VanishingFile() const override { return Utils("AAA.ZIP"); }  // the source, mid-copy
  std::string Directory() const override { return Games(""); }
  void Run() override {
    platform::InjectFault({.op = platform::FileOp::Rename, .pathContains = "UTILS\\AAA.ZIP", .times = -1,
                           .error = platform::kDosNotSameDevice});
    HurlTo(HurlMode::Move, false);
  }
  std::string Observe() const override {
    const std::map<std::string, std::string> whole = {{"whole", Aaa()}};
    const std::string line = "AAA.ZIP      First tool";
    bool inSource = false;
    for (uint32_t n = 1; n <= document().LineCount(); ++n) inSource |= document().GetText(n) == line;
    const bool inTarget = ContentOf(Games("FILES.BBS")).find(line) != std::string::npos;
    return "UTILS\\AAA.ZIP " + Describe(Utils("AAA.ZIP"), whole) + ", GAMES\\AAA.ZIP " +
           Describe(Games("AAA.ZIP"), whole) + ", its line in " + (inSource ? "UTILS " : "") +
           (inTarget ? "GAMES" : "");
  }
};

// "Hurl files without changing area": three lines appended to GAMES' files.bbs, each written
// out on its own.
class HurlDescriptionsScene : public HurlScene {
 public:
  HurlDescriptionsScene() { Tag({2, 3, 4}); }
  std::string FaultPath() const override { return "GAMES\\FILES.BBS"; }
  bool Appends() const override { return true; }
  std::string WrittenFile() const override { return Games("FILES.BBS"); }
  std::string Directory() const override { return Games(""); }
  void Run() override { HurlTo(HurlMode::Move, false); }
  std::string Observe() const override { return ContentOf(Games("FILES.BBS")); }
  std::string Broken() const override {
    std::string appended = Observe();
    appended = appended.starts_with(kTargetList) ? appended.substr(sizeof kTargetList - 1) : appended;
    return EveryDescriptionOnce(appended);
  }
};

// "Hurl Files/Descriptions": the three lines wait in HURLTMP.KLM, the editor on GAMES.
class HurlPlaceFileScene : public HurlScene {
 public:
  HurlPlaceFileScene() { Tag({2, 3, 4}); }
  std::string FaultPath() const override { return "HURLTMP.KLM"; }
  bool Appends() const override { return true; }
  std::string WrittenFile() const override { return Temp("HURLTMP.KLM"); }
  std::string Directory() const override { return Temp(""); }
  void Run() override { HurlTo(HurlMode::Move, true); }
  std::string Observe() const override { return ContentOf(Temp("HURLTMP.KLM")); }
  std::string Broken() const override {
    std::string broken = EveryDescriptionOnce(Observe());
    if (session_->State().HurlInProgress != (Observe() != "<none>")) broken += "a hurl waits without HURLTMP.KLM";
    return broken;
  }
};

// A program started with "~@" in its command line: it gets the list of the tagged files whole,
// or it does not run.
class TagFileScene : public EditorScene {
 public:
  TagFileScene() {
    WriteFile(Utils("FILES.BBS"), kSourceList);
    setup().SetText(Setting::External4, "cat ~@ > RECEIVED");
    OpenEditor();
    document().SetTagged(2, true);
    document().SetTagged(4, true);
  }
  std::string FaultPath() const override { return "TAGTMP.KLM"; }
  std::string WrittenFile() const override { return Temp("TAGTMP.KLM"); }
  std::string Directory() const override { return Temp(""); }
  void Run() override {
    Keys({kKeyEnter, kKeyEnter});
    RunExternalSlot(*session_, 4);
  }
  // What the program received, the board's directory written as "<DIR>/".
  std::string Observe() const override {
    return platform::ReplaceAll(ContentOf(Utils("RECEIVED")), dir_.path(), "<DIR>/");
  }
  std::string Broken() const override {
    return ContentOf(Temp("TAGTMP.KLM")) == "<none>" ? "" : "TAGTMP.KLM was left behind";
  }
};

// An archive member shown by the external "Text file viewer": the unpacker's command (here one
// that makes the member) runs out of sight, then the viewer's command line runs from KMBAT.BAT.
// The viewer copies what it was given into the first area.
class ViewerBatchFileScene : public EditorScene {
 public:
  ViewerBatchFileScene() {
    setup().SetText(Setting::TextFileViewer, "cp ~N ~C");
    context_.meta.areaPath = Utils("");
    MakeDirs(Utils(""));
  }
  std::string FaultPath() const override { return "KMBAT.BAT"; }
  std::string WrittenFile() const override { return dir_ / "KMBAT.BAT"; }
  std::string Directory() const override { return dir_.path(); }
  void Run() override {
    Keys({kKeyEnter});
    RunAndView(ui(), UnpackCommand{"printf 'the member\\r\\n' > READ.ME", Temp("")}, Temp("READ.ME"), context_,
               Temp(""));
  }
  // What the viewer was given.
  std::string Observe() const override { return ContentOf(Utils("READ.ME")); }
  std::string Broken() const override {
    std::string broken;
    if (ContentOf(Temp("READ.ME")) != "the member\r\n") broken += "the command did not run; ";
    if (ContentOf(WrittenFile()) != "<none>") broken += "KMBAT.BAT was left behind";
    return broken;
  }

 private:
  ViewContext context_;
};

}  // namespace

std::unique_ptr<WriteScene> MakeEditorScene(WriterId writer) {
  switch (writer) {
    case WriterId::FilesBbsWithBak: return std::make_unique<FilesBbsScene>(true);
    case WriterId::FilesBbsNoBak: return std::make_unique<FilesBbsScene>(false);
    case WriterId::RescueFile: return std::make_unique<RescueScene>();
    case WriterId::HurlCopy: return std::make_unique<HurlCopyScene>();
    case WriterId::HurlMove: return std::make_unique<HurlMoveScene>();
    case WriterId::HurlDescriptions: return std::make_unique<HurlDescriptionsScene>();
    case WriterId::HurlPlaceFile: return std::make_unique<HurlPlaceFileScene>();
    case WriterId::TagFile: return std::make_unique<TagFileScene>();
    case WriterId::ViewerBatchFile: return std::make_unique<ViewerBatchFileScene>();
    default: return nullptr;
  }
}

}  // namespace kalmo::testing
