// One writer of the programs set up on disk for the fault table (write_faults_test.cpp): a
// board in a fresh temporary directory with the file's previous content in place, the
// program's own path to the write (a save from the editor, kalset's save, a batch list run, a
// hurl, a program started with the tagged files, the help compiler), what the operator was
// told, and what must hold however the write ended.
#pragma once

#include <memory>
#include <string>

#include "platform/fault_injection.h"

namespace kalmo::testing {

enum class WriterId {
  FilesBbsWithBak,   // F2 in the editor, "Keep *.bak files" on
  FilesBbsNoBak,     // the same with it off
  RescueFile,        // the unsaved document kept on hang-up
  SettingsFile,      // KALMO.CTL from kalset's save
  AreaFile,          // areafile.klm from kalset's save
  TotalList,         // the lists of a batch run (kalmo F N C)
  NewsList,
  CondensedList,
  BestDownloadList,  // one of the statistics files
  AreaOverviewList,
  DirectoryList,
  MissingReport,
  BatchLog,
  HurlCopy,          // a file copied over an older one of the same name in the target area
  HurlMove,          // a file moved to a disk that refuses the rename: copied, then deleted
  HurlDescriptions,  // the hurled descriptions appended to the target's files.bbs
  HurlPlaceFile,     // HURLTMP.KLM of a place-hurl
  TagFile,           // TAGTMP.KLM for a program started with "~@"
  ViewerBatchFile,   // KMBAT.BAT: an extracted member shown by the external viewer
  HelpFile,          // KALMO.HLP from kalset's "cOmpile help"
  HelpSourceFile,    // Help.$$$, KALMO.TXT with the key names put in, on the way to KALMO.HLP
  KalsetTextFile,    // a text file of the lists saved from kalset's text editor (with .BAK)
};

const char* WriterName(WriterId writer);

class WriteScene {
 public:
  virtual ~WriteScene() = default;
  // The part of the DOS path the faults are aimed at (matched case-blind): the file written.
  virtual std::string FaultPath() const = 0;
  // The native path of the file written.
  virtual std::string WrittenFile() const = 0;
  // True for a file that grows at its end, line by line (appended, or written out a line at a
  // time); false for one replaced whole.
  virtual bool Appends() const { return false; }
  // The native path that another program deletes when the table makes the file vanish.
  virtual std::string VanishingFile() const { return WrittenFile(); }
  // Runs the program's path to the write, with the keys of every question and message queued.
  virtual void Run() = 0;
  // What the write is about, as bytes that tell the previous state from the new one: the file's
  // content ("<none>" when it is not there), or several of them labelled.
  virtual std::string Observe() const = 0;
  // Everything the operator was shown or sent: the screens, a returned message, the log and
  // standard error, the exit status.
  virtual std::string Told() const = 0;
  // The native directory where the write happens (no work file may be left in it), with a
  // trailing "/".
  virtual std::string Directory() const = 0;
  // What must hold whatever happened, beside the file itself ("" when it holds): a backup
  // that is a whole version, no description lost or doubled.
  virtual std::string Broken() const { return ""; }
};

// A fresh scene in its own temporary directory; drive C: and the program directory point at
// it while it lives, so only one scene may live at a time.
std::unique_ptr<WriteScene> MakeScene(WriterId writer);

// Makers of the scenes, by where the writers live.
std::unique_ptr<WriteScene> MakeEditorScene(WriterId writer);
std::unique_ptr<WriteScene> MakeListScene(WriterId writer);
std::unique_ptr<WriteScene> MakeKalsetScene(WriterId writer);

// The content of a native file, or "<none>" when it cannot be read.
std::string ContentOf(const std::string& nativePath);

}  // namespace kalmo::testing
