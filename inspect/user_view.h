// The files.bbs as a board's caller sees it: the open document from the editor window's top
// line down, each file line in the colours of a caller's file listing (name, size, date,
// description; a file that is not in the download directory says so), comment and
// continuation lines in white, all through the terminal emulator on a black screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "filesbbs/filesbbs_document.h"
#include "frame/ui.h"

namespace kalmo {

// Shows the document from line topLine on, as many lines as the screen has rows for, with the
// files looked up in areaPath (the download directory, ending in "\"); then "Press any key to
// continue.".
void ViewFilesBbsAsUser(Ui& ui, const FilesBbsDocument& document, std::string_view areaPath, int topLine);

}  // namespace kalmo
