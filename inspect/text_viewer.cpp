// kalmo's text viewer.
#include "inspect/text_viewer.h"

#include <string>

#include "frame/key_input.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "toolkit/text_pager.h"

namespace kalmo {

// The text is read into memory and the file closed before the pager starts. A file that cannot be
// opened returns at once, with no window.
void ViewTextFile(Ui& ui, std::string_view path, const std::function<void()>& showHelp) {
  platform::DosFile file;
  if (file.Open(path, platform::OpenMode::Read) != platform::kDosOk) return;
  uint32_t size = 0;
  file.Size(&size);
  const bool cut = size > kTextViewerLimit;
  std::string text(cut ? kTextViewerLimit : size, '\0');
  uint32_t got = 0;
  if (file.Read(text.data(), static_cast<uint32_t>(text.size()), &got) != platform::kDosOk) got = 0;
  // Drops the unread tail of zero bytes: with a buffer of 1000 and 600 bytes read, 600 remain.
  // After a failed read the text is empty.
  text.resize(got);
  file.Close();

  toolkit::TextPagerLayout layout;
  layout.title = platform::FileNamePart(path) + (cut ? " (the first 64 MB)" : "");
  layout.text = ui.Colour(Colour::EditScreen);
  layout.status = ui.Colour(Colour::StatusLine);
  layout.match = ui.Colour(Colour::MenuSelectBar);
  layout.notFound = [&ui] { InvalidKeySound(ui); };
  // Capturing showHelp by reference is sound because Run ends before this function returns.
  // Without a help callback F1 goes back to the pager as NotMine.
  layout.keyHook = [&showHelp](toolkit::KeyCode key, int) {
    if (key != toolkit::kKeyF1 || !showHelp) return toolkit::HookAnswer::NotMine;
    showHelp();
    return toolkit::HookAnswer::Handled;
  };
  toolkit::TextPager(ui.console, std::move(layout), std::move(text)).Run();
}

}  // namespace kalmo
