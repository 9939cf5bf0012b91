// Directory search: which entries DOS would see, with which names and attributes, in the
// order the directory holds them.
#include "platform/dir_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/text.h"
#include "tests/platform/platform_fixture.h"

namespace kalmo::platform {
namespace {

// Searches a real directory through DOS patterns and compares the names and attributes found. The
// fixture fills Area with files that have a DOS name and others that do not; the tests reach it as
// C:\AREA, in any letter case. FindAll runs a complete search, FindFirst and then FindNext until
// an error, and checks the closing error itself, so the tests need only compare its result. The
// wildcard rules are also tested alone at the end, without files.
class DirSearchTest : public PlatformTest {
 protected:
  DirSearchTest() {
    Write("Area/readme.txt", "12345");
    Write("Area/Upload.ZIP", "zip");
    Write("Area/noext", "");
    Write("Area/ro.txt", "r");
    // With no write permission the file gets the read-only bit: 32 + 1 = 33.
    chmod(Native("Area/ro.txt").c_str(), 0444);
    // A leading dot makes a file hidden, 32 + 2 = 34. The name still has to fit the DOS form, so
    // .hidden-long-name below never shows up.
    Write("Area/.bak", "hidden");
    // From here on the names have no DOS form: too long, two dots, a blank, a character outside
    // ASCII. They must stay out of every search, even with kAttrAny.
    Write("Area/LongFileName.txt", "");
    Write("Area/archive.tar.gz", "");
    Write("Area/has space.txt", "");
    // The literal is split because the letters "be" would otherwise be read as further hex digits
    // of the escape.
    Write("Area/\xc3\xbc" "ber.txt", "");  // a UTF-8 name
    Write("Area/.hidden-long-name", "");
    testing::MakeDirs(Native("Area/Sub"));
  }

  // Every entry a search finds, "NAME attributes" in the order found.
  std::vector<std::string> FindAll(std::string_view pattern, uint8_t attributes) {
    std::vector<std::string> found;
    DirSearch search;
    DirEntry entry;
    DosError result = search.FindFirst(pattern, attributes, &entry);
    while (result == kDosOk) {
      found.push_back(entry.name + " " + std::to_string(entry.attributes));
      result = search.FindNext(&entry);
    }
    // The two ways to end differ: a search that never found anything reports file not found, while
    // one that ran out after a match reports no more files.
    EXPECT_EQ(result, found.empty() ? kDosFileNotFound : kDosNoMoreFiles) << pattern;
    return found;
  }

  // For tests where the order does not matter, since it depends on the file system that holds the
  // directory.
  static std::set<std::string> AsSet(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
  }
};

// The attribute argument adds kinds of entries and does not filter: ordinary and read-only files
// are found with 0, while hidden files and directories each need their own bit. With kAttrHidden
// alone the ordinary files are therefore still listed.
TEST_F(DirSearchTest, ShowsWhatDosCouldHoldInUpperCase) {
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\*.*", 0)),
            (std::set<std::string>{"README.TXT 32", "UPLOAD.ZIP 32", "NOEXT 32", "RO.TXT 33"}));
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\*.*", kAttrAny)),
            (std::set<std::string>{"README.TXT 32", "UPLOAD.ZIP 32", "NOEXT 32", "RO.TXT 33",
                                   ".BAK 34", "SUB 16"}));
  // Forward slashes and a small drive letter are accepted as well.
  EXPECT_EQ(AsSet(FindAll("c:/area/*.*", kAttrDirectory)),
            (std::set<std::string>{"README.TXT 32", "UPLOAD.ZIP 32", "NOEXT 32", "RO.TXT 33",
                                   "SUB 16"}));
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\*.*", kAttrHidden)),
            (std::set<std::string>{"README.TXT 32", "UPLOAD.ZIP 32", "NOEXT 32", "RO.TXT 33",
                                   ".BAK 34"}));
}

TEST_F(DirSearchTest, MatchesDosWildcards) {
  // A pattern without a dot asks for an empty extension, so a lone * finds only names that have
  // none.
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\*", kAttrDirectory)),
            (std::set<std::string>{"NOEXT 32", "SUB 16"}));
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\*.TXT", 0)),
            (std::set<std::string>{"README.TXT 32", "RO.TXT 33"}));
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\?EADME.*", 0)), (std::set<std::string>{"README.TXT 32"}));
  EXPECT_EQ(AsSet(FindAll("C:\\AREA\\up*.z?p", 0)), (std::set<std::string>{"UPLOAD.ZIP 32"}));
  EXPECT_TRUE(FindAll("C:\\AREA\\*.ARJ", kAttrAny).empty());
}

TEST_F(DirSearchTest, KeepsTheOrderOfTheDirectory) {
  std::vector<std::string> expected;
  DIR* dir = opendir(Native("Area").c_str());
  ASSERT_NE(dir, nullptr);
  // The names as they are on disk; readdir returns these, not the DOS names.
  const std::set<std::string> visible = {"readme.txt", "Upload.ZIP", "noext", "ro.txt"};
  while (dirent* item = readdir(dir)) {
    // readdir supplies the expected order, so the test holds on any file system. Sorting the
    // results inside the search would break it.
    if (visible.count(item->d_name)) expected.push_back(UpperCase(item->d_name));
  }
  closedir(dir);
  std::vector<std::string> found;
  for (const std::string& entry : FindAll("C:\\AREA\\*.*", 0)) {
    // Cuts off the attributes. The first blank is the right place because names containing a blank
    // are never found.
    found.push_back(entry.substr(0, entry.find(' ')));
  }
  EXPECT_EQ(found, expected);
}

TEST_F(DirSearchTest, ReportsSizeAndStamp) {
  // The access time comes first and the modification time second; the expected stamp is made from
  // the second one.
  timespec times[2] = {{819377130, 0}, {819377131, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Native("Area/readme.txt").c_str(), times, 0), 0);
  DirSearch search;
  DirEntry entry;
  ASSERT_EQ(search.FindFirst("C:\\AREA\\README.TXT", 0, &entry), kDosOk);
  EXPECT_EQ(entry.name, "README.TXT");
  EXPECT_EQ(entry.size, 5u);
  // Converted with the function from the clock code, so the result does not depend on the time
  // zone of the machine.
  EXPECT_EQ(entry.stamp, DosStampFromFileTime(819377131));
  EXPECT_EQ(search.FindNext(&entry), kDosNoMoreFiles);
}

TEST_F(DirSearchTest, FindsOneNameCaseBlind) {
  EXPECT_EQ(FindAll("C:\\AREA\\README.TXT", 0), (std::vector<std::string>{"README.TXT 32"}));
  EXPECT_EQ(FindAll("C:\\AREA\\upload.zip", 0), (std::vector<std::string>{"UPLOAD.ZIP 32"}));
  // A final dot stands for an empty extension, so this is the same name as NOEXT.
  EXPECT_EQ(FindAll("C:\\AREA\\NOEXT.", 0), (std::vector<std::string>{"NOEXT 32"}));
  // Without a wildcard or a final backslash the directory itself is the match, not its contents.
  EXPECT_EQ(FindAll("C:\\AREA", kAttrDirectory), (std::vector<std::string>{"AREA 16"}));
  EXPECT_TRUE(FindAll("C:\\AREA", 0).empty());  // a directory needs its bit
  EXPECT_TRUE(FindAll("C:\\AREA\\.BAK", 0).empty());  // so does a hidden file
  EXPECT_TRUE(FindAll("C:\\AREA\\LONGFILENAME.TXT", kAttrAny).empty());
  EXPECT_TRUE(FindAll("C:\\AREA\\MISSING.TXT", kAttrAny).empty());
}

TEST_F(DirSearchTest, ReportsDosErrors) {
  DirSearch search;
  DirEntry entry;
  EXPECT_EQ(search.FindFirst("C:\\NODIR\\*.*", kAttrAny, &entry), kDosPathNotFound);
  // A file used as a directory gives the same error as a missing directory.
  EXPECT_EQ(search.FindFirst("C:\\AREA\\README.TXT\\*.*", kAttrAny, &entry), kDosPathNotFound);
  EXPECT_EQ(search.FindFirst("D:\\*.*", kAttrAny, &entry), kDosInvalidDrive);
  // After a failed FindFirst there is no search to continue, and FindNext says so instead of
  // returning an entry.
  EXPECT_EQ(search.FindNext(&entry), kDosNoMoreFiles);
  ChangeTo("Area");
  ASSERT_EQ(search.FindFirst("readme.*", 0, &entry), kDosOk);  // the current directory
  EXPECT_EQ(entry.name, "README.TXT");
}

TEST(DosWildcard, MatchesLikeDosDirectoryEntries) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Name and extension are compared separately, as if padded with blanks to 8 and 3 characters. A
  // ? also accepts the padding, so FILE?.ZIP matches FILE.ZIP, but in FILE12.ZIP the 2 meets
  // padding in the pattern and fails. A * fills the rest of its part, and whatever follows it
  // there is ignored, which is why A*B.TXT matches AXYZ.TXT.
  const Case cases[] = {
      {"*.*", "README.TXT", true},  {"*.*", "NOEXT", true},        {"*", "NOEXT", true},
      {"*", "README.TXT", false},   {"*.ZIP", "upload.zip", true}, {"*.ZIP", "UPLOAD.ZI", false},
      {"FILE?.ZIP", "FILE.ZIP", true}, {"FILE?.ZIP", "FILES.ZIP", true},
      {"FILE?.ZIP", "FILE12.ZIP", false}, {"A*B.TXT", "AXYZ.TXT", true},
      {"*.T?T", "A.TXT", true},     {"*.T?T", "A.TT", false},     {"README.TXT", "readme.txt", true},
      {"README", "README.TXT", false}, {"????????.???", "12345678.123", true},
      {"?.*", "AB.C", false},       {"*.", "NOEXT", true},        {"*.", "A.B", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesDosWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

}  // namespace
}  // namespace kalmo::platform
