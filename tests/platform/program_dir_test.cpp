// The program directory and environment lookup.
#include "platform/program_dir.h"

#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

using ProgramDirTest = PlatformTest;

// The home directory is given without and with its final slash, and the result ends in exactly one
// slash both times.
TEST_F(ProgramDirTest, HomeVariableWinsOverTheExecutable) {
  SetEnv("KALMO_HOME", "/srv/bbs/kalmo");
  EXPECT_EQ(ProgramDirectory(), "/srv/bbs/kalmo/");
  SetEnv("KALMO_HOME", "/srv/bbs/kalmo/");
  EXPECT_EQ(ProgramDirectory(), "/srv/bbs/kalmo/");
  // An empty KALMO_HOME counts as not set, so the executable's own directory is used. The name
  // check below ties this test to a binary called platform_tests.
  SetEnv("KALMO_HOME", "");
  std::string executable = ProgramPath();
  ASSERT_FALSE(executable.empty());
  EXPECT_EQ(ProgramDirectory(), executable.substr(0, executable.rfind('/') + 1));
  EXPECT_EQ(executable.substr(executable.rfind('/') + 1), "platform_tests");
}

TEST_F(ProgramDirTest, EnvironmentLookup) {
  SetEnv("KALMO_TEST_VALUE", "x y");
  EXPECT_EQ(GetEnvironment("KALMO_TEST_VALUE"), "x y");
  SetEnv("KALMO_TEST_VALUE", std::nullopt);
  EXPECT_EQ(GetEnvironment("KALMO_TEST_VALUE"), "");
}

}  // namespace
}  // namespace kalmo::platform
