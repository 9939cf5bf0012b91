// The program start: posix_spawnp of the interpreter (an interpreter named without a
// directory is looked for in PATH) with its own environment and directory,
// the signals kalmo leaves to the program while it waits, and the terminal's foreground taken
// back afterwards; or, out of sight, in a session of its own with its output in a file.
#include "frame/program_start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/dos_path.h"

extern char** environ;

namespace kalmo {

using platform::DosError;

namespace {

constexpr char kDefaultInterpreter[] = "/bin/sh";
constexpr DosError kDosInvalidFormat = 11;

// The DOS number for a failed start.
DosError StartError(int err) {
  switch (err) {
    case ENOENT: return platform::kDosFileNotFound;
    case ENOEXEC: return kDosInvalidFormat;
    case ENOMEM:
    case EAGAIN: return platform::kDosInsufficientMemory;
    default: return platform::DosErrorFromErrno(err);
  }
}

// kalmo's environment with the changes made: a changed variable is replaced where it stood,
// a new one is added at the end.
std::vector<std::string> ChildEnvironment(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> entries;
  std::vector<bool> placed(changes.size(), false);
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (size_t i = 0; i < changes.size(); ++i) {
      if (placed[i] || changes[i].name != name) continue;
      entries.push_back(changes[i].name + "=" + changes[i].value);
      placed[i] = replaced = true;
      break;
    }
    if (!replaced) entries.emplace_back(text);
  }
  for (size_t i = 0; i < changes.size(); ++i) {
    if (!placed[i]) entries.push_back(changes[i].name + "=" + changes[i].value);
  }
  return entries;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The signals kalmo hands to the program while it waits, and puts back afterwards:
//   SIGINT, SIGQUIT  ignored by kalmo (the terminal sends them to both; the program decides);
//   SIGTSTP, SIGCONT default in kalmo, so that a stop stops both and a continue goes on with
//                    both, whatever handlers kalmo has for its own suspend and continue.
class SignalsDuringRun {
 public:
  SignalsDuringRun() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (size_t i = 0; i < kCount; ++i) {
      sigaction(kSignals[i], i < kIgnored ? &ignore : &standard, &saved_[i]);
    }
  }
  ~SignalsDuringRun() {
    for (size_t i = 0; i < kCount; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
  }
  SignalsDuringRun(const SignalsDuringRun&) = delete;
  SignalsDuringRun& operator=(const SignalsDuringRun&) = delete;

  // The signals the program must get with their default action: those kalmo ignores only for
  // the run (one that kalmo was started with ignored, as under nohup, stays ignored).
  void DefaultsForProgram(sigset_t* set) const {
    sigemptyset(set);
    for (size_t i = 0; i < kIgnored; ++i) {
      if (saved_[i].sa_handler != SIG_IGN) sigaddset(set, kSignals[i]);
    }
  }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTSTP, SIGCONT};
  static constexpr size_t kCount = sizeof kSignals / sizeof kSignals[0];
  static constexpr size_t kIgnored = 2;  // the first two
  struct sigaction saved_[kCount];
};

// A program that made itself the terminal's foreground (a job-control shell) and ended without
// giving it back would leave kalmo unable to use its terminal: it is taken back.
void ReclaimTerminalForeground() {
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  pid_t foreground = tcgetpgrp(fd);
  if (foreground >= 0 && foreground != getpgrp()) {
    // kalmo is in the background now: asking for the foreground must not stop it.
    sigset_t block;
    sigset_t previous;
    sigemptyset(&block);
    sigaddset(&block, SIGTTOU);
    sigprocmask(SIG_BLOCK, &block, &previous);
    tcsetpgrp(fd, getpgrp());
    sigprocmask(SIG_SETMASK, &previous, nullptr);
  }
  close(fd);
}

int ExitStatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::string CommandInterpreter() {
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return kDefaultInterpreter;
}

ProgramRun StartProgram(const ProgramStart& start) {
  ProgramRun run;
  std::string directory;
  if (!start.directory.empty()) {
    run.startError = platform::ResolvePath(start.directory, platform::ResolveFor::Existing, &directory);
    if (run.startError == platform::kDosFileNotFound) run.startError = platform::kDosPathNotFound;
    if (!run.Ran()) return run;
  }

  std::string interpreter = CommandInterpreter();
  std::vector<std::string> arguments{interpreter};
  if (!start.commandLine.empty()) {
    arguments.emplace_back("-c");
    arguments.push_back(start.commandLine);
  }
  std::vector<std::string> environment = ChildEnvironment(start.environment);
  std::vector<char*> argv = PointersTo(arguments);
  std::vector<char*> envp = PointersTo(environment);

  const bool outOfSight = !start.outputFile.empty();
  int output = -1;
  if (outOfSight) {
    output = open(start.outputFile.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (output < 0) {
      run.startError = platform::DosErrorFromErrno(errno);
      return run;
    }
  }

  std::optional<SignalsDuringRun> signals;
  if (!outOfSight) signals.emplace();  // a program without the terminal gets none of its signals
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  sigset_t defaults;
  sigemptyset(&defaults);
  if (signals) signals->DefaultsForProgram(&defaults);
  if (outOfSight) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    flags |= POSIX_SPAWN_SETSID;
  }
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setflags(&attributes, flags);

  pid_t child = -1;
  int err = posix_spawnp(&child, interpreter.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (output >= 0) close(output);
  if (err != 0) {
    run.startError = StartError(err);
    return run;
  }

  int status = 0;
  pid_t ended;
  do {
    ended = waitpid(child, &status, 0);
  } while (ended < 0 && errno == EINTR);
  run.exitStatus = ended == child ? ExitStatusOf(status) : -1;
  if (!outOfSight) ReclaimTerminalForeground();
  return run;
}

}  // namespace kalmo
