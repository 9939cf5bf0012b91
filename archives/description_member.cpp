// Finding FILE_ID.DIZ in an archive whatever its case.
#include "archives/description_member.h"

#include <optional>

#include "archives/archive_reader.h"
#include "platform/text.h"

namespace kalmo {

namespace {

// Keeps the first root member and the first member anywhere that are FILE_ID.DIZ.
template <typename Place>
struct DescriptionChoice {
  std::optional<Place> inRoot;
  std::optional<Place> anywhere;

  void Offer(const ArchiveEntry& entry, const Place& place) {
    if (entry.NotAFile || !IsDescriptionName(entry.Name)) return;
    if (!anywhere) anywhere = place;
    if (!inRoot && entry.Path.empty()) inRoot = place;
  }
  const std::optional<Place>& Best() const { return inRoot ? inRoot : anywhere; }
};

}  // namespace

bool IsDescriptionName(std::string_view name) { return platform::UpperCase(name) == kDescriptionName; }

std::string DescriptionMemberName(std::string_view dosPath) {
  ArchiveReader reader;
  if (reader.OpenArchive(dosPath) != 0) return std::string(kDescriptionName);
  DescriptionChoice<std::string> choice;
  ArchiveEntry entry;
  while (reader.ReadNextEntry(&entry) && !choice.inRoot) choice.Offer(entry, entry.Name);
  return choice.Best().value_or(std::string(kDescriptionName));
}

LibraryFault ExtractLibraryDescription(std::string_view dosPath, const std::string& nativeFile,
                                       const LibraryLimits& limits) {
  LibraryArchive archive;
  if (archive.Open(dosPath, limits) != 0) return LibraryFault::NoSuchMember;
  DescriptionChoice<LibraryMember> choice;
  LibraryMember member;
  while (!choice.inRoot && archive.ReadNextMember(&member)) choice.Offer(member.entry, member);
  if (!choice.Best()) return archive.Fault() == LibraryFault::None ? LibraryFault::NoSuchMember : archive.Fault();
  const LibraryMember& chosen = *choice.Best();
  // The root member is the one just read; one in a directory is read again.
  if (choice.inRoot) return archive.ExtractCurrent(chosen, nativeFile, kDescriptionSizeLimit);
  return ExtractLibraryMember(dosPath, chosen.index, chosen.entry.Name, nativeFile, kDescriptionSizeLimit, limits);
}

}  // namespace kalmo
