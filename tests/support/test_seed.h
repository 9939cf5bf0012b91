// Seeds of the randomised tests. KALMO_TEST_SEED, when set, replaces the seed a test would take,
// so that a failing run can be replayed: every randomised test names its seed in the failure
// message as "KALMO_TEST_SEED=N".
#pragma once

#include <cstdint>
#include <string>

namespace kalmo::testing {

// KALMO_TEST_SEED when it is set to a number, else usual (the fixed seed of a test that is the
// same on every run).
uint32_t TestSeed(uint32_t usual);
// KALMO_TEST_SEED when it is set to a number, else a seed drawn from std::random_device (a test
// that should meet other timings on every run).
uint32_t RandomTestSeed();
// "seed N (replay with KALMO_TEST_SEED=N)", for SCOPED_TRACE.
std::string SeedNote(uint32_t seed);

}  // namespace kalmo::testing
