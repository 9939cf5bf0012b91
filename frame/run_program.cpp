// The screen and the terminal around a run of another program.
#include "frame/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "frame/key_input.h"
#include "toolkit/console_text.h"
#include "toolkit/window.h"

namespace kalmo {

namespace {

constexpr uint8_t kLightGreyOnBlack = 0x07;
constexpr std::string_view kPressAnyKey = "Press any key to continue.";
constexpr int kKeyRestMs = 30;  // bytes of one key (an escape sequence) arrive together

std::string Previous(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

std::vector<EnvironmentChange> PromptChanges() {
  const std::string text = ConsoleUtf8(kReturnPrompt);
  std::string shellPrompt = Previous("PS1");
  if (shellPrompt.empty()) shellPrompt = geteuid() == 0 ? "# " : "$ ";
  return {{"PROMPT", text + "\r\n" + Previous("PROMPT")}, {"PS1", text + "\n" + shellPrompt}};
}

// The pause after a program on a real terminal: the terminal is still the program's, with its
// output on it, so the question goes there and one key (all bytes of it) is read without
// echo; the terminal's modes are put back exactly as they were.
void PauseOnTerminal() {
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  termios saved;
  if (tcgetattr(fd, &saved) == 0) {
    termios oneKey = saved;
    oneKey.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    oneKey.c_cc[VMIN] = 1;
    oneKey.c_cc[VTIME] = 0;
    std::string question = "\r\n" + std::string(kPressAnyKey);
    if (write(fd, question.data(), question.size()) >= 0 && tcsetattr(fd, TCSANOW, &oneKey) == 0) {
      char byte;
      if (read(fd, &byte, 1) == 1) {
        pollfd more{fd, POLLIN, 0};
        while (poll(&more, 1, kKeyRestMs) > 0 && read(fd, &byte, 1) == 1) {
        }
      }
      tcsetattr(fd, TCSANOW, &saved);
      if (write(fd, "\r\n", 2) < 0) {
        // Nothing to do: the terminal is going back to kalmo anyway.
      }
    }
  }
  close(fd);
}

}  // namespace

ProgramRun RunProgram(Ui& ui, std::string_view commandLine, const RunOptions& options) {
  toolkit::Screen& screen = ui.screen();
  const toolkit::CursorShape shape = screen.Shape();
  toolkit::WindowLayout layout =
      toolkit::WindowLayout::Outer(1, 1, 80, ui.ScreenRows(), toolkit::FrameStyle::None)
          .Colours(kLightGreyOnBlack, kLightGreyOnBlack);
  layout.mayExplode = false;
  toolkit::Window window(ui.console, std::move(layout));
  window.Open();
  screen.SetCursor(1, 1);
  screen.SetCursorShape(toolkit::CursorShape::Underline);

  ProgramStart start;
  start.commandLine = std::string(commandLine);
  start.directory = options.directory;
  if (options.markPrompt) start.environment = PromptChanges();

  ui.console.Suspend();
  ProgramRun run = StartProgram(start);
  // The pause belongs where the program's output is: on the terminal before it is taken back,
  // or, without a terminal, on the screen.
  const bool onTerminal = !ui.console.IsHeadless();
  const bool pause = options.pauseAfter && (!options.pauseWhen || options.pauseWhen(run));
  if (pause && onTerminal) PauseOnTerminal();
  ui.console.Resume();
  if (pause && !onTerminal) WaitForKeyMessage(ui);

  window.Close();
  screen.SetCursorShape(shape);
  return run;
}

ProgramRun RunOutOfSight(Ui& ui, std::string_view commandLine, std::string_view directory,
                         std::string_view outputFile) {
  ui.console.Flush();  // what led to the run is on the screen while it goes on
  ProgramStart start;
  start.commandLine = std::string(commandLine);
  start.directory = std::string(directory);
  start.outputFile = std::string(outputFile);
  return StartProgram(start);
}

}  // namespace kalmo
