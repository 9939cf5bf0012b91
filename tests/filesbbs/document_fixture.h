// Helpers for the files.bbs tests: a document filled from a list of lines, its lines read
// back, and a scripted stand-in for the editor's load and save dialogs that records each call.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "filesbbs/filesbbs_document.h"
#include "filesbbs/filesbbs_io.h"

namespace kalmo::testing {

// Replaces the document by these lines (the line count is their number), cursor on line 1.
inline void Fill(FilesBbsDocument& document, const std::vector<std::string>& lines) {
  document.ResetDocument();
  for (const std::string& line : lines) document.AppendLine(line);
  document.CurrentLine = 1;
  document.Modified = false;
}

// Leaves the document no room for another line, as a machine without more memory would.
inline void MakeFull(FilesBbsDocument& document) { document.SetLineLimit(document.LineCount()); }

inline std::vector<std::string> Lines(const FilesBbsDocument& document) {
  std::vector<std::string> lines;
  for (uint32_t line = 1; line <= document.LineCount(); ++line) lines.emplace_back(document.GetText(line));
  return lines;
}

// Answers the dialogs from a script and records what was asked, one entry per call
// ("missing <path>", "path <path>", "toomany <name>", "denied <name>", "saveerror <e> <path>",
// "changed <path>", "leftover <path>").
class ScriptedDialogs : public FilesBbsDialogs {
 public:
  bool createMissingFile = false;     // answer to FilesBbsMissing
  std::string headTextPath;           // what "Yes" copies into the new file
  bool createMissingPath = false;     // answer to PathMissing
  std::deque<std::string> saveAnswers;  // answers to SaveError; "" (give up) when used up
  bool overwriteChanged = false;      // answer to ChangedOnDisk
  std::vector<std::string> calls;

  bool FilesBbsMissing(const std::string& filesBbsPath) override {
    calls.push_back("missing " + filesBbsPath);
    return createMissingFile && CreateFilesBbsFromHeadText(filesBbsPath, headTextPath) == 0;
  }
  bool PathMissing(const std::string& path) override {
    calls.push_back("path " + path);
    return createMissingPath && CreateAreaDirectory(path) == 0;
  }
  void TooManyFiles(const std::string& name) override { calls.push_back("toomany " + name); }
  void AccessDenied(const std::string& name) override { calls.push_back("denied " + name); }
  std::string SaveError(const std::string& path, platform::DosError e) override {
    calls.push_back("saveerror " + std::to_string(e) + " " + path);
    if (saveAnswers.empty()) return "";
    std::string answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  bool ChangedOnDisk(const std::string& path) override {
    calls.push_back("changed " + path);
    return overwriteChanged;
  }
  void WorkFileLeftOver(const std::string& path) override { calls.push_back("leftover " + path); }
  void LongLinesKept(const std::string& path, int count, uint32_t firstLine) override {
    calls.push_back("long " + std::to_string(count) + " from line " + std::to_string(firstLine) + " " + path);
  }
};

}  // namespace kalmo::testing
