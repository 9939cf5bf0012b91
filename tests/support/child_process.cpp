// Child processes for tests: fork, run, wait with a deadline.
#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace kalmo::testing {

pid_t StartChild(const std::function<int()>& body) {
  pid_t child = fork();
  // The child must end here: returning would let it carry on with the rest of the test as a second
  // copy.
  if (child == 0) _exit(body());
  return child;
}

ChildResult WaitForChild(pid_t child, std::chrono::milliseconds timeout) {
  ChildResult result;
  // A failed fork gives -1, and passing that to waitpid would wait for any child.
  if (child < 0) return result;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // With WNOHANG the result is 0 while the child still runs.
    pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0) return result;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // The killed child still has to be reaped, or it stays a zombie. signal remains 0, which
      // tells a timeout from a child ended by a signal of its own.
      waitpid(child, &status, 0);
      return result;
    }
    const timespec pause{0, 200'000};
    nanosleep(&pause, nullptr);
  }
  result.finished = true;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    result.finished = false;
    result.signal = WTERMSIG(status);
  }
  return result;
}

ChildResult RunInChild(const std::function<int()>& body, std::chrono::milliseconds timeout) {
  return WaitForChild(StartChild(body), timeout);
}

}  // namespace kalmo::testing
