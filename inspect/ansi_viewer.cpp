// The ANSI/AVATAR screen viewer.
#include "inspect/ansi_viewer.h"

#include <array>
#include <cstdint>

#include "inspect/emulator_window.h"
#include "inspect/view_kinds.h"
#include "platform/dos_file.h"

namespace kalmo {

namespace {
// Plays a screen file through the terminal emulator in blocks of 1024 bytes, then waits before the
// window closes. The file is opened before the window, so a failed open leaves the screen alone.
constexpr int kOpenAttempts = 4;  // another process may hold the file for a moment
constexpr uint32_t kBlockSize = 1024;
}  // namespace

void ViewAnsiFile(Ui& ui, std::string_view path) {
  if (ViewKindOf(path) != ViewKind::ScreenFile) return;
  platform::DosFile file;
  platform::DosError opened = platform::kDosFileNotFound;
  // Any open error is retried, without a pause between attempts.
  for (int attempt = 0; attempt < kOpenAttempts && opened != platform::kDosOk; ++attempt) {
    opened = file.Open(path, platform::OpenMode::Read);
  }
  if (opened != platform::kDosOk) return;

  EmulatorWindow window(ui, 0x07);
  if (!window.Open()) return;
  TerminalEmulator& emulator = window.Emulator();
  emulator.ResetTerminal();
  emulator.SetFileLineEnds(true);
  emulator.ClearWindow();
  std::array<uint8_t, kBlockSize> block;
  uint32_t got = 0;
  // A read error ends the loop just as the end of the file does, and what was drawn so far stays
  // for the wait.
  while (file.Read(block.data(), kBlockSize, &got) == platform::kDosOk && got > 0) {
    for (uint32_t i = 0; i < got; ++i) emulator.EmulateByte(block[i]);
  }
  file.Close();
  window.WaitAndClose();
}

}  // namespace kalmo
