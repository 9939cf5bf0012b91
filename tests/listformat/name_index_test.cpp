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

TEST(NameIndex, HoldsAFullAreaAndNoMore) {
  NameIndex index;
  char name[16];
  for (uint16_t line = 1; line <= NameIndex::kMaxEntries; ++line) {
    std::snprintf(name, sizeof name, "F%07u.ZIP", static_cast<unsigned>(line));
    ASSERT_TRUE(index.Add(NameCrc(name), line));
  }
  EXPECT_FALSE(index.Add(NameCrc("ONE.MORE"), 4001));
  EXPECT_EQ(index.FindFirst(NameCrc("ONE.MORE")), 0);
  for (uint16_t line = 1; line <= 2500; ++line) {
    std::snprintf(name, sizeof name, "F%07u.ZIP", static_cast<unsigned>(line));
    ASSERT_EQ(index.FindFirst(NameCrc(name)), line) << name;
  }
}

}  // namespace
}  // namespace kalmo
