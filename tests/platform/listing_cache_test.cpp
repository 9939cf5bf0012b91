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
