// Fault injection for tests: every file operation of the platform layer asks the injector
// whether it should fail, so tests can make the disk say no (disk full, access denied, file
// vanished) at a chosen call. Tests and CI run as root, so permission bits alone cannot make a
// file unwritable.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

enum class FileOp {
  Open, Create, Read, Write, Seek, Close, Truncate, GetStamp, SetStamp,
  Delete, Rename, MakeDir, RemoveDir, FindFirst, FindNext, ChangeDir, FreeSpace
};

struct FaultRule {
  FileOp op = FileOp::Open;
  std::string pathContains;  // case-blind part of the DOS path; empty matches every path
  int skip = 0;              // this many matching calls succeed first
  int times = 1;             // then this many fail; -1 = every later call
  DosError error = kDosAccessDenied;
};

void InjectFault(const FaultRule& rule);
void ClearFaults();

// Asked by the platform layer before doing op on path: 0 to go on, or the error to report.
// For FileOp::Write an injected 39 means "disk full": nothing more is written.
// For Rename the path is the source; the rule may also name the target (both are checked).
DosError CheckFault(FileOp op, std::string_view path);

}  // namespace kalmo::platform
