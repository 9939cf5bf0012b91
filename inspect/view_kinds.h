// Which viewer a file goes to, by the upper-cased extension of its name:
//   screen files  .ANS .AVT .GBS .ASC .MUS   the internal ANSI/AVATAR viewer
//   programs      .EXE .COM .OVR             the external "Binary file viewer", else the hex viewer
//   others                                   the external "Text file viewer", else kalmo's own
//                                            text viewer
#pragma once

#include <cstdint>
#include <string_view>

namespace kalmo {

enum class ViewKind : uint8_t { ScreenFile, Program, Other };

// The group of a file name or path (a path's directories are not looked at; a name without
// an extension is Other).
ViewKind ViewKindOf(std::string_view fileName);

}  // namespace kalmo
