// Running a piece of a test in a child process: to give it a deadline (an open that must not
// block), to stop it with SIGKILL at a chosen moment (a save that must survive it), or to give
// it process-wide limits of its own (a file size limit) without touching the test itself; and
// running a built program as cron would.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// What a program run by RunAsCronDoes left behind.
struct ProgramOutput {
  ChildResult result;
  std::string standardOutput;
  std::string standardError;
};

// Environment changes for a program: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs the program at path with the arguments the way cron starts it: a session of its own
// (no controlling terminal), standard input from /dev/null, standard output and error
// collected; the environment is the test's with the changes made.
ProgramOutput RunAsCronDoes(const std::string& path, const std::vector<std::string>& arguments,
                            const EnvironmentChanges& environment = {},
                            std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace kalmo::testing
