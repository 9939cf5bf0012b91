// The scenes of kalset: its save of KALMO.CTL and areafile.klm, and "cOmpile help" writing
// KALMO.HLP, each on a headless screen that keeps every screen shown.
#include <gtest/gtest.h>

#include <cstdlib>

#include "helpc/compile_job.h"
#include "settings/setup_file.h"
#include "setup/kalset_area_list.h"
#include "setup/kalset_save.h"
#include "setup/text_file_editor.h"
#include "tests/faults/write_scene.h"
#include "tests/support/temp_dir.h"
#include "toolkit/headless_backend.h"
#include "tools/board_writer.h"

namespace kalmo::testing {

namespace {

// Each scene gives one kalset writer an existing file to overwrite in a temporary directory, so
// that a test can compare the content before and after, with or without a fault. Constructors do
// all the preparation: the base writes a settings file and then changes the state in memory, and
// the derived ones add their own files. Observe may therefore be called before Run for the old
// content and again after it for the result. Told joins the recorded screens, and Broken covers a
// second file that must also survive.
class KalsetScene : public WriteScene {
 public:
  KalsetScene() : console_(backend_, 25), state_(console_) {
    setenv("KALMO_HOME", dir_.path().c_str(), 1);
    SetDefaultSetup(&state_.live);
    state_.settingsPath = dir_ / "KALMO.CTL";
    state_.filesDirectory = dir_.path();
    // Last week's settings on disk, today's in memory.
    if (WriteSetupFile(state_.settingsPath, state_.live, state_.liveKeys) != platform::kDosOk)
      ADD_FAILURE() << "no KALMO.CTL";
    // Changed only after the file is written, so that a good save differs from what is on disk;
    // write_faults_test fails a writer whose run leaves the same content.
    state_.live.SetText(Setting::TotalListName, "C:\\LISTS\\EVERYTHING.TXT");
    state_.savedChecksum = "";
    state_.BeginWorking();
    backend_.RecordScreens(true);
  }
  // The environment belongs to the whole process, so a scene must be destroyed before the next is
  // made: a late destructor would clear the newer scene's directory.
  ~KalsetScene() override { unsetenv("KALMO_HOME"); }

  std::string Directory() const override { return dir_.path(); }
  // Takes every recorded screen, so a message that was later painted over is still found. Each row
  // starts a new line, so a searched text matches only within one row.
  std::string Told() const override {
    std::string all;
    for (const toolkit::Screen& screen : backend_.Screens())
      for (int row = 1; row <= screen.Rows(); ++row) all += "\n" + screen.RowText(row);
    return all;
  }

 protected:
  // The order of declaration matters: console_ is built on backend_ and state_ on console_, and
  // they are destroyed in reverse.
  TempDir dir_;
  toolkit::HeadlessBackend backend_;
  toolkit::Console console_;
  KalsetState state_;
};

// "Save Setup": KALMO.CTL.
class SettingsFileScene : public KalsetScene {
 public:
  std::string FaultPath() const override { return "KALMO.CTL"; }
  std::string WrittenFile() const override { return state_.settingsPath; }
  void Run() override { SaveKalsetSetup(state_); }
  std::string Observe() const override { return ContentOf(state_.settingsPath); }
};

// "Save Setup" once the area inclusion editor has read the areas: KALMO.CTL, then
// areafile.klm.
class AreaFileScene : public KalsetScene {
 public:
  AreaFileScene() {
    const std::string bbs = dir_ / "bbs";
    if (!WriteAreaDatabase(BbsKind::RemoteAccess1, bbs,
                           {{"Utilities", "C:\\FILES\\UTIL\\"}, {"Games", "C:\\FILES\\GAMES\\"},
                            {"Pictures", "C:\\FILES\\GIF\\"}}))
      ADD_FAILURE() << "no area database";
    state_.live.SetNumber(Setting::BbsSystem, static_cast<int>(BbsKind::RemoteAccess1));
    state_.live.SetText(Setting::PathToBbsFiles, bbs + "/");
    WriteFile(state_.AreaInclusionPath(), "2         =L F \r\n");
    if (!EnsureKalsetAreaList(state_)) ADD_FAILURE() << "no area list";
    // The two flags are flipped after the list is read, so the save has something new to write to
    // the area file.
    state_.areas.ToggleListFlag(0);
    state_.areas.TogglePasswordFlag(2);
  }
  std::string FaultPath() const override { return "areafile.klm"; }
  std::string WrittenFile() const override { return state_.AreaInclusionPath(); }
  void Run() override { SaveKalsetSetup(state_); }
  std::string Observe() const override { return ContentOf(state_.AreaInclusionPath()); }
  // The fault is aimed at areafile.klm alone, so KALMO.CTL, saved before it, must have its full
  // length. Only the size is compared, not the content.
  std::string Broken() const override {
    return ContentOf(state_.settingsPath).size() == kSetupFileSize ? "" : "KALMO.CTL is not whole";
  }
};

// "cOmpile help": the help texts of the build to KALMO.HLP (several blocks of 4096 bytes).
class HelpFileScene : public KalsetScene {
 public:
  HelpFileScene() {
    WriteFile(dir_ / "KALMO.TXT", ReadFile(SourceDir() + "helpc/text/KALMO.TXT"));
    WriteFile(dir_ / "KALMO.HLP", "an older KALMO.HLP");
  }
  std::string FaultPath() const override { return "KALMO.HLP"; }
  std::string WrittenFile() const override { return dir_ / "KALMO.HLP"; }
  void Run() override {
    // Queued before the call, which runs on this same thread and leaves no later chance to press a
    // key.
    backend_.QueueKey(toolkit::kKeyEnter);  // "Press any key : "
    CompileKalmoHelp(console_, state_.liveKeys, {});
  }
  std::string Observe() const override { return ContentOf(dir_ / "KALMO.HLP"); }
};

// "cOmpile help" once more, the faults aimed at Help.$$$: the key-name pass writes it, the
// compiler reads it, and KALMO.HLP is what the sysop keeps.
class HelpSourceScene : public HelpFileScene {
 public:
  std::string FaultPath() const override { return "Help.$$$"; }
};

// "Edit CTL files": the footer of the total list, one line added and saved with F2 ("Keep
// *.bak files" on); F3 leaves the editor when the save failed.
class TextFileScene : public KalsetScene {
 public:
  TextFileScene() {
    WriteFile(dir_ / "FOOTER.TXT", "-- end of the list --\r\n");
    WriteFile(dir_ / "FOOTER.BAK", "an older footer\r\n");
    state_.live.SetFlag(Setting::KeepBakFiles, true);
  }
  std::string FaultPath() const override { return "FOOTER.TXT"; }
  std::string WrittenFile() const override { return dir_ / "FOOTER.TXT"; }
  void Run() override {
    backend_.QueueKeys({toolkit::kKeyCtrlEnd, toolkit::KeyForCharacter('!'), toolkit::kKeyF2, toolkit::kKeyF3});
    EditTextFile(state_, dir_ / "FOOTER.TXT", 0);
  }
  std::string Observe() const override { return ContentOf(dir_ / "FOOTER.TXT"); }
  // A failed save may leave the older backup or already have put the previous footer there; both
  // are whole. A cut backup such as "-- end of" matches neither and is reported.
  std::string Broken() const override {
    const std::string backup = ContentOf(dir_ / "FOOTER.BAK");
    return backup == "an older footer\r\n" || backup == "-- end of the list --\r\n" ? ""
                                                                                     : "FOOTER.BAK holds " + backup;
  }
};

}  // namespace

std::unique_ptr<WriteScene> MakeKalsetScene(WriterId writer) {
  switch (writer) {
    case WriterId::SettingsFile: return std::make_unique<SettingsFileScene>();
    case WriterId::AreaFile: return std::make_unique<AreaFileScene>();
    case WriterId::HelpFile: return std::make_unique<HelpFileScene>();
    case WriterId::HelpSourceFile: return std::make_unique<HelpSourceScene>();
    case WriterId::KalsetTextFile: return std::make_unique<TextFileScene>();
    default: return nullptr;
  }
}

}  // namespace kalmo::testing
