// area_dump BBSDIR KIND: reads the area database of BBS kind KIND (0..9) from BBSDIR through
// the area list and prints one line per area (number, level, name, download path, files.bbs),
// then the count. A small driver for benchmarks and for looking at a board.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "areadb/area_list.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: area_dump BBSDIR KIND\n");
    return 2;
  }
  const auto kind = static_cast<kalmo::BbsKind>(std::atoi(argv[2]));
  kalmo::AreaList list;
  list.Create(kind, argv[1]);
  list.ReadAll();
  if (list.Status() != kalmo::AreaListStatus::Usable) {
    std::fprintf(stderr, "area_dump: cannot read the area database (status %d, error %d)\n",
                 static_cast<int>(list.Status()), list.ReaderResult());
    return 1;
  }
  std::string out;
  for (int i = 0; i < list.AreaCount(); ++i) {
    out += list.AreaNumberText(i) + "|" + std::to_string(list.AreaLevel(i)) + "|" +
           list.AreaName(i) + "|" + list.AreaPath(i) + "|" + list.AreaFilesBbs(i) + "\n";
  }
  std::fputs(out.c_str(), stdout);
  std::printf("%d areas\n", list.AreaCount());
  return 0;
}
