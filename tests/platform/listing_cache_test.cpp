// The directory listing cache: while it lives, names resolve from a directory's listing with
// the platform's own creates, renames and deletes kept in it, the exact spelling before a
// letter-case variant; once it is gone, the disk is asked again.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/path_lookup.h"
#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

class ListingCacheTest : public PlatformTest {
 protected:
  std::string Resolve(std::string_view dosPath, ResolveFor purpose = ResolveFor::Existing) {
    std::string native;
    DosError error = ResolvePath(dosPath, purpose, &native);
    return error == kDosOk ? native : "error " + std::to_string(error);
  }
};

TEST_F(ListingCacheTest, NamesFollowThePlatformsOwnChanges) {
  Write("AREA/readme.txt", "r");
  Write("AREA/Tool.zip", "t");
  Write("AREA/TOOL.ZIP", "T");
  DirectoryListingCache cache;
  EXPECT_EQ(Resolve("C:\\AREA\\README.TXT"), Native("AREA/readme.txt"));
  EXPECT_EQ(Resolve("C:\\AREA\\TOOL.ZIP"), Native("AREA/TOOL.ZIP")) << "the exact spelling first";
  EXPECT_EQ(Resolve("C:\\AREA\\NEW.ZIP"), "error 2");
  EXPECT_EQ(Resolve("C:\\AREA\\NEW.ZIP", ResolveFor::Create), Native("AREA/NEW.ZIP"));

  DosFile file;
  ASSERT_EQ(file.Create("C:\\AREA\\new.zip"), kDosOk);
  file.Close();
  EXPECT_EQ(Resolve("C:\\AREA\\NEW.ZIP"), Native("AREA/new.zip"));
  ASSERT_EQ(RenameFile("C:\\AREA\\README.TXT", "C:\\AREA\\NOTES.TXT"), kDosOk);
  EXPECT_EQ(Resolve("C:\\AREA\\readme.txt"), "error 2");
  EXPECT_EQ(Resolve("C:\\AREA\\notes.txt"), Native("AREA/NOTES.TXT"));
  ASSERT_EQ(DeleteFile("C:\\AREA\\TOOL.ZIP"), kDosOk);
  EXPECT_EQ(Resolve("C:\\AREA\\TOOL.ZIP"), Native("AREA/Tool.zip")) << "the other variant is left";
  ASSERT_EQ(MakeDirectory("C:\\AREA\\SUB"), kDosOk);
  EXPECT_EQ(Resolve("C:\\AREA\\sub\\"), Native("AREA/SUB"));
}

// While the cache lives a path's directory is resolved once and kept: every spelling resolves to
// what it resolves to without the cache, the first time (when its directory is kept) and after.
TEST_F(ListingCacheTest, KeptDirectoriesResolveAsWithoutTheCache) {
  Write("AREA/readme.txt", "r");
  Write("AREA/SUB/Deep.zip", "d");
  Write("Other/x.zip", "x");
  const struct {
    std::string path;
    ResolveFor purpose;
  } cases[] = {
      {"C:\\AREA\\README.TXT", ResolveFor::Existing},    {"c:\\area\\readme.txt", ResolveFor::Existing},
      {"C:/AREA/README.TXT", ResolveFor::Existing},        {"C:\\AREA\\\\README.TXT", ResolveFor::Existing},
      {"C:\\AREA\\.\\README.TXT", ResolveFor::Existing},  {"C:\\AREA\\SUB\\..\\README.TXT", ResolveFor::Existing},
      {"C:\\AREA\\SUB\\DEEP.ZIP", ResolveFor::Existing},  {"C:\\AREA\\SUB\\..", ResolveFor::Existing},
      {"C:\\AREA\\SUB\\.", ResolveFor::Existing},         {"C:\\AREA\\NEW.ZIP", ResolveFor::Existing},
      {"C:\\AREA\\New.Zip", ResolveFor::Create},         {"C:\\NOPE\\X.ZIP", ResolveFor::Create},
      {"C:\\OTHER\\X.ZIP", ResolveFor::Existing},        {"D:\\X.ZIP", ResolveFor::Existing},
      {"C:README.TXT", ResolveFor::Existing},              {root() + "/AREA/README.TXT", ResolveFor::Existing},
  };
  std::vector<std::string> without;
  for (const auto& c : cases) without.push_back(Resolve(c.path, c.purpose));
  DirectoryListingCache cache;
  for (int round = 1; round <= 2; ++round) {
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(Resolve(cases[i].path, cases[i].purpose), without[i]) << cases[i].path << ", round " << round;
  }
  EXPECT_EQ(without[0], Native("AREA/readme.txt"));
  EXPECT_EQ(without[9], "error 2");
}

TEST_F(ListingCacheTest, OnceItIsGoneTheDiskIsAskedAgain) {
  Write("AREA/OLD.ZIP", "o");
  {
    DirectoryListingCache outer;
    {
      DirectoryListingCache inner;
      EXPECT_EQ(Resolve("C:\\AREA\\OLD.ZIP"), Native("AREA/OLD.ZIP"));
    }
    Write("AREA/other.zip", "x");  // behind the platform's back, while the outer cache lives
    EXPECT_EQ(Resolve("C:\\AREA\\OTHER.ZIP"), "error 2");
  }
  EXPECT_EQ(Resolve("C:\\AREA\\OTHER.ZIP"), Native("AREA/other.zip"));
  std::filesystem::remove(Native("AREA/OLD.ZIP"));
  EXPECT_EQ(Resolve("C:\\AREA\\OLD.ZIP"), "error 2");
}

}  // namespace
}  // namespace kalmo::platform
