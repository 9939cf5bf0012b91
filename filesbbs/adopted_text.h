// The descriptions adopting gives to files that no line lists ("Adopted Files", or "Adopted GIF
// Files" with the picture's size), and telling such a description when it is still on a file
// line: the FILE_ID.DIZ import puts an archive's own description in its place. Plain strings
// in and out, so the rules can be tested without a screen or a disk.
#pragma once

#include <string>
#include <string_view>

namespace kalmo {

// The marker of the factory "Adopted Files" text, "[00] Description Missing".
inline constexpr std::string_view kDescriptionMissing = "Description Missing";

// The adopted description of a picture: the "Adopted GIF Files" text (its "~D" already
// replaced) with every "~G" replaced by the picture information, each once. A text without
// "~G" -- the factory "[00]" -- gets the information after it, behind a blank, so that a
// download counter at its start stays the first word: "[00] (640x480,256)".
std::string PictureDescription(std::string_view pictureText, std::string_view info);

// The settings adopting writes with, as they stand in KALMO.CTL (meta strings unreplaced), and
// the picture templates in force (empty settings already replaced by their defaults).
struct AdoptedTexts {
  std::string plain;         // "Adopted Files"
  std::string picture;       // "Adopted GIF Files"
  std::string gifTemplate;   // "GIF info style"
  std::string jpegTemplate;  // "JPEG info style"
};

// True when the description of a file line (the text from column 14 on) is what adopting left
// there for the sysop to replace, after an optional download counter: nothing at all, the
// "Description Missing" marker, or the text of one of the two settings -- "~D" standing for any
// date, "~G" for picture information in the form of either template or the texts of a picture
// that could not be read. Letter case and blanks at both ends do not count.
bool IsAdoptPlaceholder(std::string_view description, const AdoptedTexts& texts);

// The download counter at the start of a description with the blanks after it ("[00] "), or ""
// when it has none (the rule of DescriptionWithoutCounter).
std::string LeadingCounter(std::string_view description);

}  // namespace kalmo
