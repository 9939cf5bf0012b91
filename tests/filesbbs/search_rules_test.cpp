// The search rules as one table: a small files.bbs, and which of its lines each search finds.
#include "filesbbs/search_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalmo {
namespace {

// Line numbers are 1-based.
const std::vector<std::string> kFilesBbs = {
    "- Utilities ---------------------------------------",                  // 1 a header
    "LOGO.GIF     [00] (640x480,256)",                                       // 2
    "DEMOUTIL.ZIP [12] Demo utility for the board",                          // 3
    "                                 shows the LOGO of kalmo",              // 4 continuation
    "+ and draws a Logo too",                                                // 5 continuation
    "",                                                                      // 6 ends the entry
    "  logo tips, not under any file",                                       // 7
    "README.TXT   read me first",                                            // 8
    "-- a logo in a comment",                                                // 9
    "pkz204g.exe  PKZIP 2.04g, the archiver",                                // 10 as written on disk
    " and its logo",                                                         // 11 continuation
};

std::vector<int> Found(SearchKind kind, const char* text) {
  LineSearch search(kind, text);
  std::vector<int> lines;
  for (size_t i = 0; i < kFilesBbs.size(); ++i)
    if (search.Next(kFilesBbs[i])) lines.push_back(static_cast<int>(i + 1));
  return lines;
}

TEST(SearchRules, WhatEachSearchFinds) {
  using enum SearchKind;
  const struct {
    SearchKind kind;
    const char* text;
    std::vector<int> lines;
  } cases[] = {
      {FileName, "LOGO", {2}},
      {FileName, "logo", {2}},         // letter case does not count
      {FileName, "GIF", {2}},          // a part of the name
      {FileName, "*.GIF", {2}},        // wildcards cover the whole name
      {FileName, "*.gif", {2}},
      {FileName, "*.ZIP", {3}},        // not pkz204g.exe, whose description says PKZIP
      {FileName, "ZIP", {3}},
      {FileName, "D?MO*", {3}},
      {FileName, "?EMO", {}},          // "?" is one character, and the name is longer
      {FileName, "PKZ*.EXE", {10}},    // a name written in lower case
      {FileName, "*", {2, 3, 8, 10}},
      {FileName, "NOTHING", {}},
      {FileName, "", {}},
      {Description, "logo", {4, 5, 11}},  // not the name, the tips without a file, the comment
      {Description, "BOARD", {3}},
      {Description, "pkzip", {10}},
      {Description, "LOGO.GIF", {}},      // a name is no description
      {Description, "utilities", {}},     // a header is no description
      {Description, "tips", {}},
      {Description, "*", {}},             // no wildcards in descriptions
      {NameOrDescription, "logo", {2, 4, 5, 11}},
      {NameOrDescription, "*.GIF", {2}},
      {NameOrDescription, "read", {8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Found(c.kind, c.text), c.lines) << static_cast<int>(c.kind) << " \"" << c.text << '"';
  }
}

// A search that starts inside an entry (the editor's, from the cursor down) knows it from the
// line above; the entry it is in, and which one, are told after every line.
TEST(SearchRules, AContinuationLineBelongsToTheFileAboveIt) {
  LineSearch inside(SearchKind::Description, "logo");
  inside.StartInEntry("DEMOUTIL.ZIP");
  EXPECT_TRUE(inside.Next(kFilesBbs[3]));
  EXPECT_EQ(inside.EntryName(), "DEMOUTIL.ZIP");
  LineSearch outside(SearchKind::Description, "logo");
  EXPECT_FALSE(outside.Next(kFilesBbs[3]));
  EXPECT_EQ(outside.EntryName(), "");
  EXPECT_EQ(outside.EntryNumber(), 0u);

  LineSearch search(SearchKind::Description, "x");
  search.Next(kFilesBbs[1]);
  const uint32_t logo = search.EntryNumber();
  search.Next(kFilesBbs[2]);
  EXPECT_NE(search.EntryNumber(), logo);
  const uint32_t demo = search.EntryNumber();
  search.Next(kFilesBbs[3]);
  EXPECT_EQ(search.EntryNumber(), demo);
  EXPECT_EQ(search.EntryName(), "DEMOUTIL.ZIP");
}

TEST(SearchRules, Wildcards) {
  EXPECT_TRUE(WildcardMatch("*A*B*", "XXAYYBZZ"));
  EXPECT_TRUE(WildcardMatch("**", ""));
  EXPECT_FALSE(WildcardMatch("*A*B", "XXAYYBZZ"));
  EXPECT_TRUE(WildcardMatch("A?C", "abc"));
  EXPECT_FALSE(WildcardMatch("A?C", "AC"));
  EXPECT_TRUE(WildcardMatch("[1].ZIP", "[1].ZIP")) << "brackets are no character classes";
}

}  // namespace
}  // namespace kalmo
