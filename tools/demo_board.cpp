// The demo board: a dozen areas whose files.bbs files show everything kalmo deals with: file
// lines in upper and lower case, continuation lines (indented and " >"), comment lines ("-",
// "@", blank), download counters ("[00]", "[12]", "(3)"), a line whose file is missing, and
// files on disk that no line lists yet. Archives, pictures, the ANSI and AVATAR screens, the
// program and the README are copies of the small files in tools/demo-assets; every other file
// is generated text.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/board_maker.h"

namespace kalmo {

namespace fs = std::filesystem;

namespace {

// The two outputs each leave out one value: FilesBbsOf skips Unlisted entries and MakeDemoBoard
// skips Missing ones when it writes files, so only Listed entries appear in both places.
enum class Presence : uint8_t {
  Listed,    // on disk and in files.bbs
  Missing,   // in files.bbs only
  Unlisted,  // on disk only, waiting to be adopted
};

// The table fills this by position, so a new field belongs at the end with a default, as "more"
// has; otherwise the existing entries would have to change.
struct DemoFile {
  // Lower case here survives only in files.bbs. The file on disk gets the upper-case name, so
  // diskfix.zip is listed that way but stored as DISKFIX.ZIP.
  const char* name;  // as files.bbs writes it
  Presence presence;
  // Age handed to WriteDatedFile, with 0 for a file of today. It has no effect for a Missing
  // entry, as no file is written for it.
  int daysOld;
  // Copied unchanged into the file line, counter included. Unlisted entries leave it empty because
  // their line is never written.
  const char* description;  // with its download counter
  // Each string must bring its own lead-in, which Indented or Arrowed adds; FilesBbsOf appends
  // only the line end.
  std::vector<std::string> more = {};  // continuation lines as written
};

// MakeDemoBoard turns each of these into a PlannedArea for the board frame and then walks the same
// entry again to write the files.
struct DemoArea {
  const char* name;
  // Used twice: DownloadPathFor makes the area's download path from it, and the files are written
  // to the directory of this name below FILES. Both must agree, so change it only here.
  const char* directory;
  const char* tag;
  // A role and not a number, as LevelFor picks the level that suits the chosen BBS kind.
  LevelRole level;
  // Three neighbouring bools that the compiler cannot tell apart, so keep their order in the
  // table. Uploads is the only area with listed false, BBS Utilities and Sysop Only have password
  // set, and Sysop Only alone has dirList false.
  bool listed, password, dirList;
  // The order counts: it is the order of the lines in files.bbs, and a file's position decides the
  // length of generated text and the last argument given to WriteDatedFile.
  std::vector<DemoFile> files;
};

// Far to the right of column 15, where FilesBbsLine starts the descriptions of 8.3 names, so an
// indented line cannot be taken for one that starts with a file name.
const std::string kIndent(31, ' ');

std::string Indented(const char* text) { return kIndent + text; }
std::string Arrowed(const char* text) { return std::string(" > ") + text; }

// Hands out one shared table by reference, so both passes of MakeDemoBoard see the same areas in
// the same order.
const std::vector<DemoArea>& DemoAreas() {
  // Built on the first call and not at program start. Its entries call Indented, which needs
  // kIndent to be constructed already.
  static const std::vector<DemoArea> areas = {
      {"General Utilities", "UTILS", "1", LevelRole::Normal, true, false, true,
       {{"DEMOUTIL.ZIP", Presence::Listed, 3, "[12] Demo Utility 1.1 - shows archives in kalmo",
         {Indented("Freeware, DOS 3.3 or later")}},
        {"diskfix.zip", Presence::Listed, 45, "[00] Disk repair kit for FAT disks",
         {Arrowed("checks and mends lost clusters")}},
        {"LISTER.TXT", Presence::Listed, 120, "(3) How to list directories the short way"},
        {"OLDTOOL.ZIP", Presence::Missing, 200, "[04] An old tool that is no longer on disk"},
        {"DEMOPROG.EXE", Presence::Listed, 10, "[03] A tiny DOS program, only bytes to look at"},
        {"README.TXT", Presence::Listed, 2, "[08] Read this first: what the demo board is for"},
        {"NEWTOOL.ZIP", Presence::Unlisted, 1, ""}}},
      {"Archivers and Compression", "ARCHIVE", "2", LevelRole::Normal, true, false, true,
       {{"DEMOTOOL.ARJ", Presence::Listed, 8, "[07] Demo tool packed with ARJ",
         {Indented("Two text files inside"), Indented("Extract with any ARJ unpacker")}},
        {"packers.txt", Presence::Listed, 60, "[00] Which packer for which job"},
        {"ZIPDEMO.ZIP", Presence::Listed, 95, "(11) The same demo once more, as ZIP",
         {Arrowed("good for trying the archive viewer")}},
        {"LHADEMO.LZH", Presence::Listed, 30, "[03] The demo tool packed with LHA"},
        {"OLDDOS.LZH", Presence::Listed, 400, "[01] Packed by an old DOS LHA",
         {Indented("Its texts are in a DOCS directory")}},
        {"ARCDEMO.ARC", Presence::Listed, 500, "[00] The demo tool packed with ARC"},
        {"PAKDEMO.PAK", Presence::Listed, 520, "[00] A PAK archive",
         {Arrowed("lists fine, its members do not unpack here")}},
        {"ZOODEMO.ZOO", Presence::Listed, 530, "[02] The demo tool packed with ZOO"},
        {"HYPDEMO.HYP", Presence::Listed, 540, "[00] A HYP archive (no unpacker on this system)"},
        {"SQZDEMO.SQZ", Presence::Listed, 550, "[00] An SQZ archive (no unpacker on this system)"},
        {"LHA213.LZH", Presence::Missing, 150, "[02] LHA 2.13 (the file went missing)"},
        {"DEMOTOOL.7Z", Presence::Listed, 14, "[04] The demo tool packed with 7-Zip",
         {Arrowed("listed and unpacked by kalmo itself, no 7-Zip needed")}},
        {"DEMOTOOL.TGZ", Presence::Listed, 16, "[02] The demo tool as a gzipped tar"},
        {"DEMOTOOL.RAR", Presence::Listed, 20, "[00] The demo tool packed with RAR 4"},
        {"STREAMED.ZIP", Presence::Listed, 22, "[01] A ZIP written to a pipe",
         {Arrowed("its sizes follow the data: listed from its central directory")}},
        {"ARJDEMO.ARJ", Presence::Unlisted, 12, ""}}},
      {"GIF and JPEG Pictures", "PICTURE", "GFX", LevelRole::Normal, true, false, true,
       {{"SUNSET.GIF", Presence::Listed, 2, "[23] A sunset in sixteen colours"},
        {"landscap.jpg", Presence::Listed, 33, "[00] Landscape photo, small JPEG",
         {Indented("80x60 pixels, quality 60")}},
        {"PICTURES.TXT", Presence::Listed, 70, "(1) About the pictures of this area",
         {Arrowed("all pictures were drawn for this board")}},
        {"MONALISA.GIF", Presence::Missing, 180, "[09] Mona Lisa (missing)"},
        {"DAWN.GIF", Presence::Unlisted, 4, ""},
        {"VALLEY.JPG", Presence::Unlisted, 16, ""}}},
      {"ANSI and AVATAR Screens", "ANSI", "ANSI", LevelRole::Normal, true, false, true,
       {{"WELCOME.ANS", Presence::Listed, 6, "[15] Welcome screen of the demo board",
         {Indented("Colours and box drawing characters")}},
        {"logoff.ans", Presence::Listed, 52, "[00] Logoff screen",
         {Arrowed("blinks in the last line")}},
        {"ANSIHELP.TXT", Presence::Listed, 140, "(2) Notes on ANSI codes"},
        {"MENU.AVT", Presence::Listed, 90, "[01] Main menu in AVATAR, every AVATAR code"},
        {"OLDMENU.ANS", Presence::Missing, 400, "[00] The old main menu (missing)"},
        {"BULLETIN.ANS", Presence::Unlisted, 9, ""}}},
      {"Text Files and Documents", "TEXTS", "TEXT", LevelRole::Normal, true, false, true,
       {{"BBSNEWS.TXT", Presence::Listed, 1, "[05] News of the demo board"},
        {"rules.txt", Presence::Listed, 28, "[00] Board rules, please read",
         {Indented("Updated every month"), Arrowed("short and to the point")}},
        {"FAQ.TXT", Presence::Listed, 210, "(8) Frequently asked questions"},
        {"HISTORY.DOC", Presence::Missing, 300, "[03] History of the board (missing)"},
        {"GLOSSARY.TXT", Presence::Unlisted, 20, ""}}},
      {"Programming", "PROGRAM", "PROG", LevelRole::Normal, true, false, true,
       {{"PASCAL.ZIP", Presence::Listed, 14, "[10] Pascal examples for beginners",
         {Indented("Twenty small programs")}},
        {"asmtut.txt", Presence::Listed, 75, "[00] Assembler tutorial, part one",
         {Arrowed("continued in part two")}},
        {"CSTYLE.TXT", Presence::Listed, 160, "(4) A C style guide"},
        {"ASMTUT2.TXT", Presence::Missing, 74, "[02] Assembler tutorial, part two (missing)"},
        {"BASIC.ZIP", Presence::Unlisted, 7, ""}}},
      {"Games and Door Games", "GAMES", "GAMES", LevelRole::Normal, true, false, true,
       {{"TETRIS.ZIP", Presence::Listed, 5, "[31] Falling blocks, the classic",
         {Indented("VGA or text mode")}},
        {"chess.arj", Presence::Listed, 40, "[00] Chess against the computer",
         {Arrowed("three levels of play")}},
        {"DOORS.TXT", Presence::Listed, 100, "(6) How to run door games"},
        {"LORD.ZIP", Presence::Missing, 250, "[44] Door game (missing)"},
        {"MAZE.ZIP", Presence::Unlisted, 2, ""}}},
      {"Music and MOD Files", "MUSIC", "MUSIC12345", LevelRole::Normal, true, false, true,
       {{"TRACKS.TXT", Presence::Listed, 18, "[06] Track list of this area",
         {Indented("Tracked music in four channels")}},
        {"modplay.zip", Presence::Listed, 66, "[00] A MOD player for DOS",
         {Arrowed("needs a sound card")}},
        {"SONGS.ZIP", Presence::Listed, 130, "(5) A handful of songs"},
        {"SYMPHONY.ZIP", Presence::Missing, 170, "[02] Symphony (missing)"},
        {"JINGLE.TXT", Presence::Unlisted, 25, ""}}},
      {"Communications and Mailers", "COMM", "COMM", LevelRole::Normal, true, false, true,
       {{"TERMINAL.ZIP", Presence::Listed, 11, "[09] Terminal program with ZMODEM",
         {Indented("Supports ANSI and AVATAR")}},
        {"modems.txt", Presence::Listed, 48, "[00] Modem setup strings",
         {Arrowed("for the common modems")}},
        {"NODELIST.TXT", Presence::Listed, 115, "(12) A small nodelist"},
        {"MAILER.ZIP", Presence::Missing, 190, "[05] Mailer (missing)"},
        {"FOSSIL.ZIP", Presence::Unlisted, 13, ""}}},
      {"BBS Utilities", "BBSUTIL", "UTIL", LevelRole::Normal, true, true, true,
       {{"DEMOTOOL.ARJ", Presence::Listed, 21, "[12] Sysop tool, same as the demo",
         {Indented("Handles files.bbs lists")}},
        {"userlist.zip", Presence::Listed, 58, "[00] User list maker",
         {Arrowed("prints the users by level")}},
        {"SYSOP.TXT", Presence::Listed, 135, "(3) Notes for sysops"},
        {"NODEMGR.ZIP", Presence::Missing, 220, "[06] Node manager (missing)"},
        {"STATS.ZIP", Presence::Unlisted, 10, ""}}},
      {"New Uploads (unchecked)", "UPLOADS", "UPLOADS", LevelRole::Limited, false, false, true,
       {{"UPLOAD1.ZIP", Presence::Listed, 0, "[00] Uploaded today, not checked yet"},
        {"upload2.txt", Presence::Listed, 1, "[00] Uploaded yesterday",
         {Indented("Description by the uploader")}},
        {"UPLOAD3.GIF", Presence::Listed, 3, "(0) A picture upload", {Arrowed("not checked")}},
        {"UPLOAD4.ZIP", Presence::Missing, 2, "[00] Upload that failed"},
        {"UPLOAD5.ZIP", Presence::Unlisted, 0, ""}}},
      {"Sysop Only", "SYSOP", "SYSOP", LevelRole::Sysop, true, true, false,
       {{"BACKUP.ZIP", Presence::Listed, 15, "[01] Backup of the setup",
         {Indented("Keep it safe")}},
        {"passwd.txt", Presence::Listed, 80, "[00] Nothing to see here", {Arrowed("really")}},
        {"LOGS.TXT", Presence::Listed, 35, "(2) Old logs"},
        {"OLDLOGS.ZIP", Presence::Missing, 365, "[00] Older logs (missing)"},
        {"TODO.TXT", Presence::Unlisted, 5, ""}}},
  };
  return areas;
}

// The asset that stands for a file of this extension, or "" for generated text.
std::string AssetFor(const std::string& upperName) {
  // The key includes the dot and must be in upper case, as the comparison is exact. Several files
  // share one asset: DISKFIX.ZIP and TETRIS.ZIP both become copies of DEMOUTIL.ZIP. An extension
  // without a row, such as .TXT, means generated text.
  static const std::pair<const char*, const char*> kByExtension[] = {
      {".ZIP", "DEMOUTIL.ZIP"}, {".ARJ", "DEMOTOOL.ARJ"}, {".LZH", "DEMOTOOL.LZH"},
      {".ARC", "DEMOTOOL.ARC"}, {".PAK", "DEMOTOOL.PAK"}, {".ZOO", "DEMOTOOL.ZOO"},
      {".HYP", "DEMOTOOL.HYP"}, {".SQZ", "DEMOTOOL.SQZ"}, {".GIF", "SUNSET.GIF"},
      {".JPG", "LANDSCAP.JPG"}, {".ANS", "WELCOME.ANS"}, {".AVT", "MENU.AVT"},
      {".EXE", "DEMOPROG.EXE"}, {".7Z", "DEMOTOOL.7Z"}, {".TGZ", "DEMOTOOL.TGZ"}, {".RAR", "DEMOTOOL.RAR"},
  };
  // These have assets of their own and must be tested before the extensions. Otherwise OLDDOS.LZH
  // would become a copy of DEMOTOOL.LZH, STREAMED.ZIP one of DEMOUTIL.ZIP, and the two texts would
  // be generated.
  if (upperName == "BBSNEWS.TXT" || upperName == "OLDDOS.LZH" || upperName == "README.TXT" ||
      upperName == "STREAMED.ZIP") {
    return upperName;
  }
  for (const auto& [extension, asset] : kByExtension) {
    if (upperName.ends_with(extension)) return asset;
  }
  return "";
}

// The length grows with "lines", which lets the caller give the text files of an area different
// sizes. The lines end in CR LF, as DOS text does.
std::string GeneratedText(const std::string& name, const DemoArea& area, int lines) {
  std::string text = name + "\r\n\r\nA text file of the area \"" + area.name + "\" of the kalmo demo board.\r\n\r\n";
  for (int i = 1; i <= lines; ++i) {
    text += "Line " + std::to_string(i) + ": nothing important, only words to give the file a size.\r\n";
  }
  return text;
}

// Returns false when the asset cannot be opened, and then leaves "bytes" as it was. Binary mode
// matters because archives and pictures must be copied byte for byte.
bool ReadAsset(const std::string& assetDir, const std::string& asset, std::string* bytes) {
  std::ifstream in(fs::path(assetDir) / asset, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *bytes = all.str();
  return true;
}

// The name is padded to 13 and a space follows, so after a full 8.3 name of 12 characters, such as
// DEMOUTIL.ZIP, the description starts in column 15.
std::string FilesBbsLine(const DemoFile& file) {
  return platform::PadRight(file.name, 13) + " " + file.description;
}

// The files.bbs of an area: a comment header, the file lines with their continuations.
std::string FilesBbsOf(const DemoArea& area) {
  const std::string rule(78, '-');
  // The rules start with "-" and the notice with "@", which makes them comment lines; the blank
  // line ends the header before the first file line.
  std::string text = rule + "\r\n " + area.name + "\r\n" + rule + "\r\n" +
                     "@ Kalmo demo board: files are checked before they are listed here\r\n\r\n";
  for (const DemoFile& file : area.files) {
    // Leaves out the continuation lines as well, since they would otherwise attach to the file
    // above. Missing entries pass, which gives the board its lines without a file.
    if (file.presence == Presence::Unlisted) continue;
    text += FilesBbsLine(file) + "\r\n";
    // Must follow its file line directly, as a continuation belongs to the file line before it.
    for (const std::string& more : file.more) text += more + "\r\n";
  }
  text += "\r\n- end of the area\r\n";
  return text;
}

}  // namespace

// Works in two passes over DemoAreas: the first collects the plan for WriteBoardFrame, the second
// writes each area's files and its files.bbs. It stops at the first failure with the reason in
// "error", which must not be null, and does not remove what was already written.
bool MakeDemoBoard(const std::string& dir, BbsKind kind, const std::string& assetDir,
                   std::string* error) {
  std::vector<PlannedArea> planned;
  for (const DemoArea& area : DemoAreas()) {
    PlannedArea p;
    // Filled by position. The number is taken before the push_back below, so areas count from 1:
    // General Utilities is 1 and Sysop Only, the twelfth, is 12.
    p.area = {area.name, DownloadPathFor(area.directory), "", LevelFor(kind, area.level), area.tag,
              static_cast<uint16_t>(planned.size() + 1)};
    p.directory = area.directory;
    p.listed = area.listed;
    p.password = area.password;
    p.dirList = area.dirList;
    planned.push_back(std::move(p));
  }
  // Needs the complete plan, so it cannot move into the loop above. On failure the error text is
  // the one WriteBoardFrame was given to fill.
  if (!WriteBoardFrame(dir, kind, planned, error)) return false;

  for (const DemoArea& area : DemoAreas()) {
    const fs::path areaDir = fs::path(dir) / "FILES" / area.directory;
    int serial = 0;
    for (const DemoFile& file : area.files) {
      // Counted before the skip, so a Missing entry uses up a number too. In UTILS, OLDTOOL.ZIP is
      // 4 and writes nothing, and DEMOPROG.EXE is still 5. Changing an entry's presence therefore
      // leaves the other files as they were.
      ++serial;
      if (file.presence == Presence::Missing) continue;
      // Done before AssetFor, whose names and extensions are all in upper case; chess.arj would
      // otherwise find no asset and be filled with text.
      const std::string upperName = platform::UpperCase(file.name);
      std::string bytes;
      const std::string asset = AssetFor(upperName);
      if (asset.empty()) {
        // LISTER.TXT, third in its area, gets 5 + 17 * 3 = 56 lines, and the next position would
        // get 73, so no two generated texts of an area have the same number of lines.
        bytes = GeneratedText(upperName, area, 5 + 17 * serial);
      } else if (!ReadAsset(assetDir, asset, &bytes)) {
        *error = "cannot read the demo asset " + (fs::path(assetDir) / asset).string();
        return false;
      }
      // Copies of one asset still differ in age and in the last argument: DAWN.GIF, fifth in its
      // area, passes 4 days and 7 * 5 = 35, while SUNSET.GIF passes 2 and 7.
      if (!WriteDatedFile((areaDir / upperName).string(), bytes, file.daysOld, 7 * serial)) {
        *error = "cannot write " + (areaDir / upperName).string();
        return false;
      }
    }
    // Written for each area, also for Uploads, whose listed flag is false. Age 0 dates the list
    // today, whatever the ages of the files it names.
    if (!WriteDatedFile((areaDir / "FILES.BBS").string(), FilesBbsOf(area), 0, 1)) {
      *error = "cannot write the files.bbs of " + std::string(area.directory);
      return false;
    }
  }
  return true;
}

}  // namespace kalmo
