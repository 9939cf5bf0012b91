// Every input kept for the fuzz targets -- the seeds and the inputs that once made a reader
// fail -- through its target under this build's sanitizers, so that a fault the fuzzer found
// stays mended even where no clang is at hand. Also holds the table of targets to the list the
// build makes executables from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "tests/support/temp_dir.h"

namespace kalmo::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> BuildListedTargets() {
  std::vector<std::string> names;
  std::stringstream list(KALMO_FUZZ_TARGET_NAMES);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

std::vector<fs::path> InputsOf(std::string_view folder, std::string_view target) {
  std::vector<fs::path> inputs;
  const fs::path dir = fs::path(KALMO_FUZZ_DIR) / folder / target;
  if (!fs::is_directory(dir)) return inputs;
  for (const auto& entry : fs::directory_iterator(dir)) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

TEST(FuzzTargets, TheTableIsWhatTheBuildLists) {
  std::vector<std::string> table;
  for (const FuzzTarget& target : FuzzTargets()) table.emplace_back(target.name);
  EXPECT_EQ(table, BuildListedTargets());
}

TEST(FuzzTargets, EveryInputFolderBelongsToATargetAndEveryTargetHasSeeds) {
  for (const char* folder : {"corpus", "regressions", "dict", "options"}) {
    const fs::path dir = fs::path(KALMO_FUZZ_DIR) / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_NE(FindFuzzTarget(entry.path().stem().string()), nullptr) << entry.path();
    }
  }
  for (const FuzzTarget& target : FuzzTargets()) {
    EXPECT_FALSE(InputsOf("corpus", target.name).empty()) << target.name;
  }
}

// A target that breaks a promise or trips a sanitizer stops the test with the report; the trace
// names the input.
TEST(FuzzTargets, EverySeedAndRegressionInputRunsClean) {
  for (const FuzzTarget& target : FuzzTargets()) {
    for (const char* folder : {"corpus", "regressions"}) {
      for (const fs::path& input : InputsOf(folder, target.name)) {
        SCOPED_TRACE(input.string());
        const std::string bytes = testing::ReadFile(input.string());
        std::fprintf(stderr, "%s\n", input.c_str());
        target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      }
    }
  }
}

}  // namespace
}  // namespace kalmo::fuzz
