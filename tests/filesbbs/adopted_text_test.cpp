// The picture text of adopted files and knowing an adopted description again, as tables.
#include "filesbbs/adopted_text.h"

#include <gtest/gtest.h>

namespace kalmo {
namespace {

TEST(AdoptedText, ThePictureInformationFollowsATextWithoutItsMetaString) {
  const struct {
    const char* text;
    const char* info;
    const char* description;
  } cases[] = {
      {"[00]", "(640x480,256)", "[00] (640x480,256)"},  // the factory setting
      {"[00]  ", "(640x480)", "[00] (640x480)"},
      {"", "(640x480)", "(640x480)"},
      {"[00]", "", "[00]"},  // a picture too short to read
      {"~G uploaded 12-20-26", "(64x48,16)", "(64x48,16) uploaded 12-20-26"},
      {"[00] ~G ~G", "(1x1)", "[00] (1x1) (1x1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureDescription(c.text, c.info), c.description) << c.text;
}

TEST(AdoptedText, APlaceholderIsKnownAfterAnyCounterAndInAnyCase) {
  const AdoptedTexts factory{"[00] Description Missing", "[00]", "(~Wx~H,~P)", "(~Wx~H)"};
  const AdoptedTexts own{"New upload ~D", "~G uploaded ~D", "~Wx~H ~P colours", "~Wx~H"};
  const AdoptedTexts bareDate{"~D", "", "(~Wx~H,~P)", "(~Wx~H)"};
  const struct {
    const AdoptedTexts& texts;
    const char* description;
    bool placeholder;
  } cases[] = {
      {factory, "[00] Description Missing", true},
      {factory, "Description Missing", true},
      {factory, "[12]   description missing  ", true},
      {factory, "", true},
      {factory, "[00]", true},
      {factory, "[00] (640x480,256)", true},  // an adopted GIF
      {factory, "[00] (640x480)", true},      // an adopted JPEG
      {factory, "[03] No GIF picture", true},
      {factory, "[00] A real tool", false},
      {factory, "Description Missing, see README", false},
      {factory, "[00] (640x480,256) A cat", false},
      {factory, "(big) picture", false},
      {own, "New upload 12-20-26", true},
      {own, "[03] new upload 2026-12-20", true},
      {own, "New upload yesterday", false},
      {own, "New upload", false},
      {own, "800x600 16 colours uploaded 12/20/26", true},
      {own, "uploaded 12-20-26", true},  // a picture that gave no information
      {own, "A cat uploaded 12-20-26", false},
      {bareDate, "12-20-26", true},
      {bareDate, "A real tool", false},
      {bareDate, "12-20-26 and more", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAdoptPlaceholder(c.description, c.texts), c.placeholder) << '"' << c.description << '"';
  }
}

// Templates full of meta strings against the longest line a description can be: every place a
// meta string may end is looked at once, so the answer comes at once (a plain backtracking
// match would take hours here).
TEST(AdoptedText, TemplatesFullOfMetaStringsAreAnsweredAtOnce) {
  std::string metas;
  for (int i = 0; i < 10; ++i) metas += "~G~D";
  const AdoptedTexts texts{metas, metas, "~W~H~P~W~H~P~W~H~P~W", "(~W)~H~W"};
  std::string ten;  // "(12)34-5" is "~G~D": "(~W)~H~W" and a date
  for (int i = 0; i < 10; ++i) ten += "(12)34-5";
  EXPECT_TRUE(IsAdoptPlaceholder(ten, texts));
  EXPECT_FALSE(IsAdoptPlaceholder(ten + "(12)34-5(12)34-5(12)34-5(12)34-5(12)34-5(12)34-5x", texts));
}

TEST(AdoptedText, TheLeadingCounterKeepsItsBlanks) {
  EXPECT_EQ(LeadingCounter("[00] Description Missing"), "[00] ");
  EXPECT_EQ(LeadingCounter("[12]"), "[12]");
  EXPECT_EQ(LeadingCounter("A tool"), "");
  EXPECT_EQ(LeadingCounter("<<Best>> tool"), "") << "brackets without a number are text";
  EXPECT_EQ(LeadingCounter(""), "");
}

}  // namespace
}  // namespace kalmo
