// How much memory the machine has, for the limits the programs set themselves: a document that
// would take more than the machine can give is refused before it is read, rather than left to
// the system's out-of-memory killer halfway through.
#pragma once

#include <cstdint>

namespace kalmo::platform {

// The memory the process may use at most: the machine's physical memory, or less when a
// resource limit of the process (ulimit -v, -d) allows less. 0 when it cannot be told.
uint64_t UsableMemoryBytes() noexcept;

}  // namespace kalmo::platform
