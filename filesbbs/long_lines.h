// Lines of a files.bbs longer than a stored line holds (150 characters), kept whole: such a
// line is split into the line itself and continuation lines under it, so that a save writes
// every character the file had. Boards' upload processors and other editors write longer
// lines; cutting them would lose the end of a description without a word.
//
// The split: each part ends before a blank, so that the next part -- a continuation line --
// starts with that blank (a line starting with a blank never has a file name, whatever
// follows). A line with no blank in the second half of a part is cut at the limit, and the
// continuation gets one blank in front. So no character is lost: joining the parts (each
// added blank dropped) gives the line back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalmo {

// The line as parts of at most limit characters (limit at least 2); one part, the line
// itself, when it fits.
std::vector<std::string> SplitLongLine(std::string_view line, size_t limit);

}  // namespace kalmo
