// The machine's memory and the process's limits on it.
#include "platform/memory_size.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace kalmo::platform {

namespace {

// The soft limit of a resource, UINT64_MAX when there is none.
uint64_t ResourceLimit(int resource) noexcept {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  return static_cast<uint64_t>(limit.rlim_cur);
}

}  // namespace

uint64_t UsableMemoryBytes() noexcept {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  const uint64_t physical = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  return std::min({physical, ResourceLimit(RLIMIT_AS), ResourceLimit(RLIMIT_DATA)});
}

}  // namespace kalmo::platform
