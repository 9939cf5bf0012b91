// kalmo /FIND:text (also --find=text): the files of every area searched from the shell, for
// scripts and for a sysop at a prompt, without a terminal. Every area's files.bbs is read in
// the order of the BBS's area database; a file is found when its name matches the text (the
// file name rule of the editor's search: "*" and "?" as wildcards, otherwise a part of the
// name) or when its description or a continuation line of it holds the text, letter case not
// counting. One line per file on standard output, its fields separated by a tab:
//   area number, area name, file name, line number in the files.bbs, the line found
// (the first line of the entry that holds the text). The line is shown in the display code page
// (KALMO_CODEPAGE) as UTF-8, and a non-ASCII text is taken in that page too. Areas whose
// files.bbs cannot be read are named on standard error, "kalmo: " and the cause with its areas,
// as the list runs name them.
#pragma once

#include <string>

namespace kalmo {

// settingsPath is the KALMO.CTL to use; text the text after "/FIND:" as typed.
//   0 at least one file found; 1 none; 2 no search could be made (the settings, the code page
//   or the area database unusable, or a text the code page cannot hold), said on standard
//   error.
int RunFind(const std::string& settingsPath, const std::string& text);

}  // namespace kalmo
