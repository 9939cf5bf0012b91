// Settings of a made board: its paths and the unpackers of this system.
#include "tools/board_settings.h"

#include <utility>

#include "settings/key_table.h"
#include "settings/setup_file.h"
#include "settings/setup_record.h"

namespace kalmo {

namespace {

constexpr std::pair<Setting, const char*> kBoardTexts[] = {
    {Setting::PathToBbsFiles, "C:\\BBS\\"},
    {Setting::TotalListName, "C:\\LISTS\\ALLFILES.TXT"},
    {Setting::NewsListName, "C:\\LISTS\\NEWFILES.TXT"},
    {Setting::CondensedListName, "C:\\LISTS\\CONDENSE.TXT"},
    {Setting::AreaOverviewAscii, "C:\\LISTS\\AREAS.ASC"},
    {Setting::AreaOverviewAnsi, "C:\\LISTS\\AREAS.ANS"},
    {Setting::AreaOverviewAvatar, "C:\\LISTS\\AREAS.AVT"},
    {Setting::BestDownloadAscii, "C:\\LISTS\\BESTDL.ASC"},
    {Setting::BestDownloadAnsi, "C:\\LISTS\\BESTDL.ANS"},
    {Setting::BestDownloadAvatar, "C:\\LISTS\\BESTDL.AVT"},
    {Setting::AreasDirList, "C:\\LISTS\\DIRLIST.TXT"},
    {Setting::MissingFilesReport, "C:\\LISTS\\MISSING.TXT"},
    {Setting::NameOfLogfile, "C:\\LISTS\\KALMO.LOG"},
    {Setting::TemporaryDir, "C:\\TEMP\\"},
    // The unpackers: arj as it is, the others through the adapter shipped with the programs.
    {Setting::ZipUnpacker, "kalmo-unpack zip"},
    {Setting::LzhUnpacker, "kalmo-unpack lzh"},
    {Setting::ArjUnpacker, "arj -y"},
    {Setting::ArcUnpacker, "kalmo-unpack arc"},
    {Setting::HypUnpacker, "kalmo-unpack hyp"},
    {Setting::ZooUnpacker, "kalmo-unpack zoo"},
    {Setting::SqzUnpacker, "kalmo-unpack sqz"},
};

}  // namespace

// Builds the whole record in memory and writes it once; the writer's result goes back unchanged,
// and WriteBoardFrame treats anything but 0 as failure.
platform::DosError WriteBoardSettings(const std::string& path, BbsKind kind) {
  SetupRecord record;
  // The defaults come first because they fill the record; set after the board's own values, they
  // would overwrite them.
  SetDefaultSetup(&record);
  for (const auto& [setting, text] : kBoardTexts) record.SetText(setting, text);
  // The kind is stored as its enum value in one byte, so renumbering BbsKind would change what
  // existing settings files mean.
  record.SetNumber(Setting::BbsSystem, static_cast<uint8_t>(kind));
  return WriteSetupFile(path, record, DefaultKeyTable());
}

}  // namespace kalmo
