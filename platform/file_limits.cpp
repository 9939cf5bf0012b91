// SIGXFSZ ignored.
#include "platform/file_limits.h"

#include <signal.h>

namespace kalmo::platform {

void LetOverlargeWritesFail() noexcept { signal(SIGXFSZ, SIG_IGN); }

}  // namespace kalmo::platform
