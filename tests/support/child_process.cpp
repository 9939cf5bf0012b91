// Child processes for tests: fork, run, wait with a deadline.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kalmo::testing {

// _exit also skips flushing stdio buffers, so output that body leaves buffered is lost. Only the
// low eight bits of the result reach the parent: 256 arrives as 0. A failed fork returns -1, which
// WaitForChild accepts.
pid_t StartChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

ChildResult WaitForChild(pid_t child, std::chrono::milliseconds timeout) {
  ChildResult result;
  if (child < 0) return result;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // Polls without blocking, and before looking at the clock, so a child that has already ended
    // counts as finished even with a timeout of zero.
    pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0) return result;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // Collects the killed child, which would otherwise stay a zombie. The result keeps signal 0,
      // which tells a missed deadline from a child ended by a signal of its own.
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

namespace {

// A fresh temporary file, open for writing; its path in *path.
int TemporaryOutput(std::string* path) {
  const char* directory = std::getenv("TMPDIR");
  std::string name = std::string(directory != nullptr && *directory != '\0' ? directory : "/tmp") +
                     "/kalmo-output-XXXXXX";
  // mkstemp writes the chosen name over the X's, so name holds the real path afterwards.
  const int fd = mkstemp(name.data());
  *path = name;
  return fd;
}

std::string TakeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(path.c_str());
  return text;
}

}  // namespace

ProgramOutput RunAsCronDoes(const std::string& path, const std::vector<std::string>& arguments,
                            const EnvironmentChanges& environment, std::chrono::milliseconds timeout) {
  std::string outPath;
  std::string errPath;
  const int out = TemporaryOutput(&outPath);
  const int err = TemporaryOutput(&errPath);
  ProgramOutput output;
  output.result = RunInChild(
      [&]() -> int {
        // Succeeds because a freshly forked child does not lead a process group.
        setsid();
        const int in = open("/dev/null", O_RDONLY);
        // 126 reports a failed setup, 127 below a program that could not be started.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) return 126;
        for (const auto& [name, value] : environment) {
          if (value) {
            setenv(name.c_str(), value->c_str(), 1);
          } else {
            unsetenv(name.c_str());
          }
        }
        // The pointers refer to the caller's strings, which outlive execv; the list must end with
        // a null pointer.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        return 127;
      },
      timeout);
  if (out >= 0) close(out);
  if (err >= 0) close(err);
  // Read only once the child has ended or been killed, so output written before a missed deadline
  // is still returned.
  output.standardOutput = TakeFile(outPath);
  output.standardError = TakeFile(errPath);
  return output;
}

}  // namespace kalmo::testing
