// Reading and stripping the download counter at the start of a description.
#include "filesbbs/download_counter.h"

#include <gtest/gtest.h>

namespace kalmo {
namespace {

// -1 stands for no readable counter, so a written "[-1]" cannot be told from a missing one, while
// "[-5]" comes back as -5. 32767 is still read; "[99999]" gives -1, not a wrapped number.
TEST(DownloadCounterTest, Count) {
  const struct {
    std::string line;
    int count;
  } cases[] = {
      {"FILE.ZIP     [12] text", 12},
      {"FILE.ZIP     (12) text", 12},
      {"FILE.ZIP     [ 12] text", 12},
      {"FILE.ZIP     12 text", 12},
      {"FILE.ZIP     <7> text", 7},
      {"FILE.ZIP     [012]", 12},
      {"FILE.ZIP     [x] text", -1},
      {"FILE.ZIP     [] text", -1},
      {"FILE.ZIP     [ ] text", -1},
      {"FILE.ZIP     Some text", -1},
      {"FILE.ZIP", -1},
      {"FILE.ZIP     [99999] too big", -1},
      {"FILE.ZIP     [32767] text", 32767},
      {"FILE.ZIP     [-1] text", -1},
      {"FILE.ZIP     [-5] text", -5},
  };
  for (const auto& c : cases) {
    // EXPECT failures do not end the loop, so the trace tells which row failed.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DownloadCount(c.line), c.count);
    // The list variant turns only -1 into 0: "[x] text" gives 0, but "[-5] text" stays -5.
    EXPECT_EQ(ListDownloadCount(c.line), c.count == -1 ? 0 : c.count);
  }
}

// Stripping is stricter than counting: "[ 12] text" counts as 12 above, yet keeps its brackets
// here. A bare number goes only with text after its blank, so a lone "7" stays, whereas "{5}Some
// text" needs no blank.
TEST(DownloadCounterTest, DescriptionWithoutCounter) {
  const struct {
    std::string line;
    std::string description;
  } cases[] = {
      {"FILE.ZIP     [012] Some text", "Some text"},
      {"FILE.ZIP     (12)   Some text", "Some text"},
      {"FILE.ZIP     12 Some text", "Some text"},
      {"FILE.ZIP     {5}Some text", "Some text"},
      {"FILE.ZIP     [12]", ""},
      {"FILE.ZIP     5abc text", "5abc text"},  // a digit and a letter: no counter
      {"FILE.ZIP     Some text", "Some text"},
      {"FILE.ZIP     [ 12] text", "[ 12] text"},
      {"FILE.ZIP     ", ""},
      {"FILE.ZIP", ""},
      {"FILE.ZIP     7", "7"},
      // Brackets with no number behind them are the description itself, which stays whole.
      {"FILE.ZIP     <<Best tool>> v2", "<<Best tool>> v2"},
      {"FILE.ZIP     () nice", "() nice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DescriptionWithoutCounter(c.line), c.description);
  }
}

}  // namespace
}  // namespace kalmo
