// Running a piece of a test in a child process: to give it a deadline (an open that must not
// block), to stop it with SIGKILL at a chosen moment (a save that must survive it), or to give
// it process-wide limits of its own (a file size limit) without touching the test itself.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>

namespace kalmo::testing {

struct ChildResult {
  bool finished = false;  // it exited before the deadline
  int exitStatus = -1;    // then: its exit status
  int signal = 0;         // the signal that ended it before the deadline (0: none)
};

// Forks; the child runs body and ends with its result as exit status, without running the
// test framework's or the program's exit handlers.
pid_t StartChild(const std::function<int()>& body);
// Waits for a started child at most timeout; past it the child is killed and not finished.
ChildResult WaitForChild(pid_t child, std::chrono::milliseconds timeout);
// StartChild and WaitForChild together.
ChildResult RunInChild(const std::function<int()>& body, std::chrono::milliseconds timeout);

}  // namespace kalmo::testing
