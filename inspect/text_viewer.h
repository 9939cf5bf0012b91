// kalmo's own text viewer: a text file in the toolkit's pager (toolkit/text_pager.h) over the
// whole screen, in "Edit Screen" with the status line in "Status Line" and what a search found
// in "Menu Select bar". It shows what has no other viewer when the "Text file viewer" setting
// is blank: Alt-V on a text file, and a text member of an archive.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/ui.h"

namespace kalmo {

// The most of a file the viewer reads; of a larger file it shows this much from the start.
inline constexpr uint32_t kTextViewerLimit = 64 * 1024 * 1024;

// Shows the file (a DOS or native path), its name as the title; a file that cannot be opened
// shows nothing. showHelp runs for F1 (may be empty).
void ViewTextFile(Ui& ui, std::string_view path, const std::function<void()>& showHelp);

}  // namespace kalmo
