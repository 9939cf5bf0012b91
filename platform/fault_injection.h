// Fault injection for tests: every file operation of the platform layer asks the injector
// whether it should fail, so tests can make the disk say no (disk full, access denied, file
// vanished) at a chosen call. Tests and CI run as root, so permission bits alone cannot make a
// file unwritable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmo::platform {

// Sync is a flush of a file (or of a directory's entries) to the disk, Link a second name made
// for a file. Any is for rules only: it matches every operation.
enum class FileOp {
  Open, Create, Read, Write, Seek, Close, Truncate, GetStamp, SetStamp,
  Delete, Rename, MakeDir, RemoveDir, FindFirst, FindNext, ChangeDir, FreeSpace,
  Sync, Link, Any
};

struct FaultRule {
  FileOp op = FileOp::Open;
  std::string pathContains;  // case-blind part of the DOS path; empty matches every path
  int skip = 0;              // this many matching calls succeed first
  int times = 1;             // then this many fail; -1 = every later call
  DosError error = kDosAccessDenied;  // 0: the operation goes on (for a rule with an action)
  // Called each time the rule fires, before the operation fails or goes on; a test can stop
  // the process here at a chosen step. It must not inject or clear faults.
  std::function<void()> action = nullptr;
  // For Write only: a disk that fills at a chosen byte. The matching writes put their bytes on
  // the disk as long as they stay within this many in all; the write that goes past it puts
  // only the bytes up to it and fails with error, as every later one does (nothing written).
  // -1: not used (the rule fails whole calls as above; skip and times do not apply otherwise).
  int64_t diskFullAfter = -1;
};

void InjectFault(const FaultRule& rule);
void ClearFaults();
// True while any rule is injected.
bool FaultsInjected();

// Asked by the platform layer before doing op on path: 0 to go on, or the error to report.
// pathContains is compared without regard to letter case, and "/" and "\" count as the same.
// Every rule that matches a call counts it (skip, times); the first rule in the order of
// injection that fires gives the error.
// For FileOp::Write an injected 39 means "disk full": nothing more is written.
// Not thread-safe: the programs have one thread.
DosError CheckFault(FileOp op, std::string_view path);
// The same for an operation on two paths (Rename: source and target); a rule matches when its
// pathContains is in either of them, and the call counts once.
DosError CheckFault(FileOp op, std::string_view path, std::string_view secondPath);
// Asked by a write of count bytes on path, after CheckFault: *allowed gets how many of them
// may reach the disk (count, unless a diskFullAfter rule stops it), and the result is the
// error that rule gives once it stops a write, else 0.
DosError CheckWriteBudget(std::string_view path, uint32_t count, uint32_t* allowed);

}  // namespace kalmo::platform
