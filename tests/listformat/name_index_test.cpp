// CRC-32 of names and the name index of an area.
#include "listformat/name_index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kalmo {
namespace {

TEST(NameCrc, ReflectedWithoutFinalInversion) {
  EXPECT_EQ(NameCrc("123456789"), 0x340BC6D9u);  // the usual check value, not inverted
  EXPECT_EQ(NameCrc(""), 0xFFFFFFFFu);
  EXPECT_NE(NameCrc("FILE.ZIP"), NameCrc("file.zip"));
}

TEST(NameIndex, FirstLineWins) {
  NameIndex index;
  index.Add(NameCrc("TWICE.ZIP"), 7);
  index.Add(NameCrc("OTHER.ZIP"), 8);
  index.Add(NameCrc("TWICE.ZIP"), 9);
  index.Add(NameCrc("LATE.ZIP"), 12);
  index.Add(NameCrc("LATE.ZIP"), 3);  // an entry for an earlier line added later still wins
  EXPECT_EQ(index.FindFirst(NameCrc("TWICE.ZIP")), 7);
  EXPECT_EQ(index.FindFirst(NameCrc("OTHER.ZIP")), 8);
  EXPECT_EQ(index.FindFirst(NameCrc("LATE.ZIP")), 3);
  EXPECT_EQ(index.FindFirst(NameCrc("NONE.ZIP")), 0);
  index.Clear();
  EXPECT_EQ(index.FindFirst(NameCrc("TWICE.ZIP")), 0);
  EXPECT_EQ(index.Size(), 0u);
}

// An area of any size is indexed whole: the table grows as lines come (well past the 4000
// entries of the old fixed table), and every name still finds its first line.
TEST(NameIndex, GrowsWithTheArea) {
  NameIndex index;
  char name[16];
  constexpr uint32_t kLines = 70000;  // more than 16 bits count
  for (uint32_t line = 1; line <= kLines; ++line) {
    std::snprintf(name, sizeof name, "F%07u.ZIP", static_cast<unsigned>(line));
    ASSERT_TRUE(index.Add(NameCrc(name), line));
  }
  EXPECT_FALSE(index.Add(NameCrc("NO.LINE"), 0));
  for (uint32_t line = 1; line <= kLines; ++line) {
    std::snprintf(name, sizeof name, "F%07u.ZIP", static_cast<unsigned>(line));
    ASSERT_EQ(index.FindFirst(NameCrc(name)), line) << name;
  }
  index.Clear(100);
  EXPECT_EQ(index.FindFirst(NameCrc("F0000001.ZIP")), 0u);
}

}  // namespace
}  // namespace kalmo
