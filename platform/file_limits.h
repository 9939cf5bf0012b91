// The process-wide side of writing files: a write past the file-size limit (ulimit -f) ends a
// program with SIGXFSZ by default, which would cut a file in the middle of a save. With the
// signal ignored the write fails instead, as a full disk does (DOS error 39), and the caller's
// error handling keeps the old file.
#pragma once

namespace kalmo::platform {

// Ignores SIGXFSZ for the rest of the program's life.
void LetOverlargeWritesFail() noexcept;

}  // namespace kalmo::platform
