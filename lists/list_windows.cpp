// The scanning window and the batch progress window.
#include "lists/list_windows.h"

#include <string>

#include "frame/dialogs.h"

namespace kalmo {

namespace {

constexpr char kBell = 7;
// The console bell as the run sounds it when a list cannot be created.
constexpr toolkit::Tone kBellTone{800, 200};
constexpr int kCouldNotCreatePauseMs = 1000;

}  // namespace

ScanningWindow::ScanningWindow(Ui& ui) : ui_(ui) {
  // ┤ and ├ (code page 437 180 and 195) around the title.
  window_ = OpenMenuWindow(ui, toolkit::WindowLayout::Outer(2, 3, 53, ui.ScreenRows() - 3)
                                   .WithTitle("\xB4 Scanning areas and creating list \xC3")
                                   .BottomFromEnd(3));
  console_ = std::make_unique<toolkit::TextConsole>(*window_);
  ui_.console.Flush();
}

ScanningWindow::~ScanningWindow() { Close(); }

void ScanningWindow::ShowArea(int index, std::string_view name) {
  if (!console_) return;
  if (index > 0) console_->WriteLine();
  console_->Write(name);
  ui_.console.Flush();
}

void ScanningWindow::CouldNotCreate(std::string_view name) { Complain("Couldn't Create ", name); }

void ScanningWindow::CouldNotWrite(std::string_view name) { Complain("Couldn't Write ", name); }

void ScanningWindow::NothingRead() { Complain("Couldn't read any area, lists kept", ""); }

void ScanningWindow::Complain(std::string_view what, std::string_view name) {
  if (!console_) return;
  console_->WriteLine();
  // The bell character itself leaves no mark in the window; the console sounds it. The ■ is the
  // program's own sign, the name the sysop's.
  console_->Write(std::string(1, kBell) + " ");
  console_->Write("\xFE", console_->Attr(), toolkit::GlyphSet::Drawing);
  console_->Write(" " + std::string(what) + std::string(name));
  ui_.console.Play({kBellTone});
  ui_.console.Delay(kCouldNotCreatePauseMs);
}

void ScanningWindow::Close() {
  console_.reset();
  if (window_) window_->Close();
  window_.reset();
  ui_.console.Flush();
}

BatchProgressWindow::BatchProgressWindow(Ui& ui, bool makeTotal, bool makeNews,
                                         bool makeCondensed)
    : ui_(ui) {
  window_ = OpenMenuWindow(ui, 54, 2, 78, 8);
  // √ is code page 437 251.
  auto mark = [](bool on) { return std::string(on ? "\xFB" : " "); };
  window_->WriteAt(3, 1, "Creating filelist(s)");
  window_->WriteAt(3, 3, mark(makeTotal) + " Total files", window_->Attr(), toolkit::GlyphSet::Drawing);
  window_->WriteAt(3, 4, mark(makeNews) + " New files", window_->Attr(), toolkit::GlyphSet::Drawing);
  window_->WriteAt(3, 5, mark(makeCondensed) + " Condensed files", window_->Attr(), toolkit::GlyphSet::Drawing);
  ui_.console.Flush();
}

BatchProgressWindow::~BatchProgressWindow() { Close(); }

void BatchProgressWindow::Close() {
  if (window_) window_->Close();
  window_.reset();
}

}  // namespace kalmo
