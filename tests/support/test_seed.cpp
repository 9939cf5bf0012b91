// Seeds of the randomised tests from KALMO_TEST_SEED, a fixed value or std::random_device.
#include "tests/support/test_seed.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace kalmo::testing {
namespace {

// The value of KALMO_TEST_SEED; none when it is unset or not a whole number below 2^32.
std::optional<uint32_t> SeedFromEnvironment() {
  const char* text = std::getenv("KALMO_TEST_SEED");
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

uint32_t TestSeed(uint32_t usual) { return SeedFromEnvironment().value_or(usual); }

uint32_t RandomTestSeed() {
  if (const auto seed = SeedFromEnvironment()) return *seed;
  return static_cast<uint32_t>(std::random_device{}());
}

std::string SeedNote(uint32_t seed) {
  const std::string number = std::to_string(seed);
  return "seed " + number + " (replay with KALMO_TEST_SEED=" + number + ")";
}

}  // namespace kalmo::testing
