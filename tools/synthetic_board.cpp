// Synthetic boards for benchmarks: areaCount areas of fileCount files each. Every file has at
// least one byte and a date within the last year; every files.bbs has comment lines,
// continuation lines and download counters. Sizes, dates and counters come from a fixed
// hash of the area and file numbers, so a board is the same every time it is made (apart from
// the dates, which count back from today).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/board_maker.h"

namespace kalmo {

namespace fs = std::filesystem;

namespace {

uint32_t Mix(uint32_t area, uint32_t file) {
  uint32_t h = area * 0x9E3779B1u ^ (file + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

std::string Numbered(const char* prefix, int width, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, width, n);
  return text;
}

std::string FileName(int file) { return Numbered("F", 7, file) + ".TXT"; }

// Counters alternate between the bracket forms; a few lines have none.
std::string Counter(uint32_t hash) {
  const int downloads = static_cast<int>(hash % 100);
  switch (hash % 4) {
    case 0: return "[" + Numbered("", 2, downloads) + "] ";
    case 1: return "(" + std::to_string(downloads) + ") ";
    case 2: return "[" + std::to_string(downloads) + "] ";
    default: return "";
  }
}

std::string FilesBbs(int area, int fileCount) {
  std::string text;
  text.reserve(static_cast<size_t>(fileCount) * 110 + 200);
  text += "------------------------------------------------------------------------------\r\n";
  text += " Synthetic area " + std::to_string(area) + "\r\n";
  text += "------------------------------------------------------------------------------\r\n";
  text += "@ Made by make_board for benchmarks\r\n\r\n";
  for (int file = 1; file <= fileCount; ++file) {
    const uint32_t hash = Mix(static_cast<uint32_t>(area), static_cast<uint32_t>(file));
    text += FileName(file) + "  " + Counter(hash) + "Synthetic file " + std::to_string(file) +
            " of area " + std::to_string(area) + ", a description of ordinary length\r\n";
    if (file % 3 == 0) text += std::string(31, ' ') + "with a continuation line\r\n";
    if (file % 7 == 0) text += " > and a second one in the other style\r\n";
    if (file % 50 == 0) text += "\r\n- " + std::to_string(file) + " files so far\r\n";
  }
  return text;
}

}  // namespace

bool MakeSyntheticBoard(const std::string& dir, BbsKind kind, int areaCount, int fileCount,
                        std::string* error) {
  std::vector<PlannedArea> planned;
  planned.reserve(static_cast<size_t>(areaCount));
  for (int area = 1; area <= areaCount; ++area) {
    PlannedArea p;
    p.directory = Numbered("A", 7, area);
    p.area = {"Synthetic area " + std::to_string(area), DownloadPathFor(p.directory), "",
              LevelFor(kind, area % 10 == 0 ? LevelRole::Sysop : LevelRole::Normal),
              Numbered("S", 1, area), static_cast<uint16_t>(area)};
    p.password = area % 10 == 0;
    p.dirList = area % 5 != 0;
    planned.push_back(std::move(p));
  }
  if (!WriteBoardFrame(dir, kind, planned, error)) return false;

  const std::string content(700, 'x');
  for (int area = 1; area <= areaCount; ++area) {
    const fs::path areaDir = fs::path(dir) / "FILES" / planned[static_cast<size_t>(area - 1)].directory;
    for (int file = 1; file <= fileCount; ++file) {
      const uint32_t hash = Mix(static_cast<uint32_t>(area), static_cast<uint32_t>(file));
      const std::string_view bytes(content.data(), 1 + hash % (content.size() - 1));
      if (!WriteDatedFile((areaDir / FileName(file)).string(), bytes, static_cast<int>(hash % 365),
                          static_cast<int>(hash % 1440))) {
        *error = "cannot write " + (areaDir / FileName(file)).string();
        return false;
      }
    }
    if (!WriteDatedFile((areaDir / "FILES.BBS").string(), FilesBbs(area, fileCount), 0)) {
      *error = "cannot write the files.bbs of area " + std::to_string(area);
      return false;
    }
  }
  return true;
}

}  // namespace kalmo
