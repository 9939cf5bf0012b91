// Moving or copying one file for a hurl, with its window: the messages about a missing or busy
// source or target, the question before a file is overwritten, and the progress bar of a copy.
//
// Nothing the operator has is put at risk by a transfer that does not complete:
//   - a copy is written under a temporary name in the target directory and takes the target's
//     name only once it is complete and on the disk (platform/file_replace.h: an old target is
//     replaced at once and keeps its permissions); on a full disk or a read or write error the
//     temporary file is deleted and an old target is as it was;
//   - a move is a rename where it can be (same drive letter, or "Fast move between drives"),
//     and a copy followed by deleting the source where the kernel refuses the rename (another
//     file system); the source goes only after its copy is complete;
//   - when source and target are one file (two areas sharing a download directory, a typed
//     target that is the source directory, a link), nothing is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/ui.h"

namespace kalmo {

enum class HurlMode : uint8_t { Copy = 0, Move = 1 };

// "copy" or "move", as the messages say it.
std::string_view HurlVerb(HurlMode mode);

// The result codes of a transfer, and what the hurl does with the file's line.
enum class TransferResult : uint8_t {
  Copied = 0,             // copied, or moved by copy and delete: the line is sent
  Declined = 1,           // the target exists and the operator did not want it overwritten: kept
  TargetPathMissing = 2,  // the target directory does not exist: the whole hurl is aborted
  TargetInUse = 3,        // the target exists and cannot be written: kept
  SourceMissing = 4,      // the source file or its directory does not exist: the line is sent
  SourceInUse = 5,        // the source cannot be read: access denied is shown, the line kept
  Renamed = 6,            // moved by renaming: sent
  DiskFull = 7,           // the target disk is full: the hurl stops after this file
  CopyError = 8,          // a read or write error while copying: kept
  Replaced = 9,           // copied or moved over an existing file with the operator's consent:
                          //   a copy sends the line, a move removes it without sending it
  SameFile = 10,          // source and target are one file: nothing done, the line kept
};

// The transfers of one hurl, file after file, in the transfer window (columns 23-77, rows
// 15-22), "Exploding windows" off and the cursor hidden while it is up. The window opens with
// the first file and stays up from one file to the next, cleared for each (the screen is the
// same as for a window of each file's own); it closes with CloseWindow, before any message of
// the hurl's own, and at the end.
class FileTransfers {
 public:
  explicit FileTransfers(Ui& ui);
  ~FileTransfers();
  FileTransfers(const FileTransfers&) = delete;
  FileTransfers& operator=(const FileTransfers&) = delete;

  // Moves or copies source to target (DOS or native paths). A copy keeps the source's
  // modification time. Every message waits for a key.
  TransferResult Transfer(const std::string& source, const std::string& target, HurlMode mode);
  // Takes the window down, the screen under it as it was; the next Transfer opens it again.
  void CloseWindow();

 private:
  struct Shown;
  Ui& ui_;
  std::unique_ptr<Shown> shown_;
};

// One file in a transfer window of its own, closed before the return.
TransferResult TransferFile(Ui& ui, std::string_view source, std::string_view target,
                            HurlMode mode);

}  // namespace kalmo
