// The directory listing cache: while it lives, names resolve from a directory's listing with
// the platform's own creates, renames and deletes kept in it, the exact spelling before a
// letter-case variant; once it is gone, the disk is asked again. A watched listing is kept while
// its directory stays the same and unchanged (by its time), and read again when it changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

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

// The directory's modification time, and setting it (to stand for a change long ago, or for
// one that left the time as it was).
timespec ChangedAt(const std::string& native) {
  struct stat info {};
  stat(native.c_str(), &info);
  return info.st_mtim;
}
void SetChangedAt(const std::string& native, timespec when) {
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, native.c_str(), times, 0), 0);
}

TEST_F(ListingCacheTest, AWatchedListingIsReadAgainWhenItsDirectoryChanged) {
  Write("AREA/tool.zip", "t");
  Write("AREA/README.TXT", "r");
  const std::string area = Native("AREA");
  const timespec longAgo{ChangedAt(area).tv_sec - 3600, 0};
  SetChangedAt(area, longAgo);
  WatchedListing listing;
  std::string actual;
  EXPECT_EQ(listing.LookUp(area, "TOOL.ZIP", &actual), LookupResult::Found);
  EXPECT_EQ(actual, "tool.zip");
  EXPECT_EQ(listing.LookUp(area, "README.TXT", &actual), LookupResult::Found);
  EXPECT_EQ(listing.LookUp(area, "NEW.ZIP", &actual), LookupResult::Missing);

  // A name added with the directory's time put back is not seen: the listing was kept.
  Write("AREA/new.zip", "n");
  SetChangedAt(area, longAgo);
  EXPECT_EQ(listing.LookUp(area, "NEW.ZIP", &actual), LookupResult::Missing);
  EXPECT_EQ(listing.LookUp(area, "new.zip", &actual), LookupResult::Found) << "as written it is asked of the disk";
  // Any change of the time reads it again.
  SetChangedAt(area, timespec{longAgo.tv_sec + 1, 0});
  EXPECT_EQ(listing.LookUp(area, "NEW.ZIP", &actual), LookupResult::Found);
  EXPECT_EQ(actual, "new.zip");

  // Read just after a change, the listing is read again at the next lookup even when the time
  // stayed as it was (a second change within the same tick of the clock).
  Write("AREA/fresh.zip", "f");
  EXPECT_EQ(listing.LookUp(area, "FRESH.ZIP", &actual), LookupResult::Found);
  const timespec justNow = ChangedAt(area);
  Write("AREA/fresher.zip", "f");
  SetChangedAt(area, justNow);
  EXPECT_EQ(listing.LookUp(area, "FRESHER.ZIP", &actual), LookupResult::Found);

  // Another directory, or one that is gone.
  Write("OTHER/tool.zip", "o");
  EXPECT_EQ(listing.LookUp(Native("OTHER"), "FRESH.ZIP", &actual), LookupResult::Missing);
  EXPECT_EQ(listing.LookUp(Native("GONE"), "TOOL.ZIP", &actual), LookupResult::NotADirectory);
}

}  // namespace
}  // namespace kalmo::platform
