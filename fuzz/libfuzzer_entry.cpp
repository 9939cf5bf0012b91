// The entry libFuzzer calls: one executable per target, the target named when it is built
// (KALMO_FUZZ_TARGET_NAME).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kalmo::fuzz::FuzzTarget* const target = [] {
    const kalmo::fuzz::FuzzTarget* found = kalmo::fuzz::FindFuzzTarget(KALMO_FUZZ_TARGET_NAME);
    if (found == nullptr) {
      std::fprintf(stderr, "no fuzz target named %s\n", KALMO_FUZZ_TARGET_NAME);
      std::abort();
    }
    return found;
  }();
  target->run(data, size);
  return 0;
}
