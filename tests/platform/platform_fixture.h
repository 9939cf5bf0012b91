// A fixture for platform tests: a fresh temporary directory mapped as drive C:, with the
// environment, the current directory and the injected faults put back after each test.
#pragma once

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace kalmo::platform {

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    char* cwd = getcwd(nullptr, 0);
    savedCwd_ = cwd != nullptr ? cwd : "/";
    std::free(cwd);
    SetEnv("KALMO_DRIVE_C", root());
    SetEnv("KALMO_DRIVE_D", std::nullopt);
  }

  ~PlatformTest() override {
    platform::ClearFaults();
    environment_.Restore();
    tzset();  // in case a test changed TZ
    if (chdir(savedCwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << savedCwd_;
  }

  // Sets (or, with nullopt, removes) an environment variable for this test only.
  void SetEnv(const std::string& name, std::optional<std::string> value) { environment_.Set(name, value); }

  // The native directory of drive C: without its trailing "/".
  std::string root() const { return temp_.path().substr(0, temp_.path().size() - 1); }
  // The native path of a file below drive C:.
  std::string Native(std::string_view relative) const { return temp_ / relative; }
  void Write(std::string_view relative, std::string_view bytes) const {
    testing::WriteFile(Native(relative), bytes);
  }
  std::string Read(std::string_view relative) const { return testing::ReadFile(Native(relative)); }
  // Every name in a directory below drive C:, hidden ones included, sorted.
  std::vector<std::string> NamesIn(std::string_view relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Native(relative)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void ChangeTo(std::string_view relative) const {
    ASSERT_EQ(chdir(Native(relative).c_str()), 0) << relative;
  }

 private:
  testing::TempDir temp_;
  std::string savedCwd_;
  testing::ScopedEnvironment environment_;
};

}  // namespace kalmo::platform
