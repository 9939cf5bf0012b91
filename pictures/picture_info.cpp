// GIF and JPEG header readers and the picture window's text.
#include "pictures/picture_info.h"

#include <algorithm>
#include <cstdint>

#include "platform/dir_search.h"
#include "platform/dos_path.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr int kJpegOpenAttempts = 4;
// The seven frame bytes after the marker must start at or before this offset.
constexpr size_t kJpegLastFrameStart = 1980;
constexpr unsigned kJpegMaxPrecision = 50;
constexpr size_t kJpegFrameBytes = 7;

uint8_t ByteAt(std::string_view bytes, size_t offset) {
  return static_cast<uint8_t>(bytes[offset]);
}

unsigned LittleEndian16(std::string_view bytes, size_t offset) {
  return ByteAt(bytes, offset) | (ByteAt(bytes, offset + 1) << 8);
}

unsigned BigEndian16(std::string_view bytes, size_t offset) {
  return (ByteAt(bytes, offset) << 8) | ByteAt(bytes, offset + 1);
}

// The template (its default when empty) with "~W" and "~H" filled in.
std::string FillSizes(std::string_view pictureTemplate, std::string_view fallback,
                      unsigned width, unsigned height) {
  std::string text(pictureTemplate.empty() ? fallback : pictureTemplate);
  text = platform::ReplaceAll(text, "~W", std::to_string(width));
  return platform::ReplaceAll(text, "~H", std::to_string(height));
}

// Reads up to count bytes from the start of an open file; false on a read error.
bool ReadHead(platform::DosFile& file, size_t count, std::string* bytes) {
  bytes->assign(count, '\0');
  uint32_t got = 0;
  if (file.Read(bytes->data(), static_cast<uint32_t>(count), &got) != platform::kDosOk)
    return false;
  bytes->resize(got);
  return true;
}

}  // namespace

// Layout of the first 11 bytes: "GIF87a" or "GIF89a" (only "GIF8" is compared), the screen
// width (16 bits, little-endian) at offset 6, the height at 8, and at 10 the flags byte whose
// low three bits give the colour table size: 2 to the power of (bits + 1).
std::string GifHeaderInfo(std::string_view header, std::string_view gifTemplate) noexcept {
  if (header.size() < kGifHeaderBytes) return {};
  if (header.substr(0, 4) != "GIF8") return std::string(kNoGifPicture);
  unsigned colours = 1u << ((ByteAt(header, 10) & 7) + 1);
  return platform::ReplaceAll(
      FillSizes(gifTemplate, kDefaultGifTemplate, LittleEndian16(header, 6),
                LittleEndian16(header, 8)),
      "~P", std::to_string(colours));
}

// The baseline start-of-frame marker FF C0 is followed by the segment length (2 bytes), the
// sample precision (1), the height (2) and the width (2), sizes big-endian. The marker is
// looked for among the bytes given except the last one.
std::string JpegHeaderInfo(std::string_view header, std::string_view jpegTemplate) noexcept {
  header = header.substr(0, std::min(header.size(), kJpegHeaderBytes));
  size_t marker = std::string_view::npos;
  for (size_t i = 0; i + 1 < header.size(); ++i) {
    if (ByteAt(header, i) == 0xFF && ByteAt(header, i + 1) == 0xC0) {
      marker = i;
      break;
    }
  }
  if (marker == std::string_view::npos) return std::string(kNoJpegPicture);
  size_t frame = marker + 2;
  if (frame > kJpegLastFrameStart || frame + kJpegFrameBytes > header.size())
    return std::string(kNoJpegPicture);
  if (ByteAt(header, frame + 2) > kJpegMaxPrecision) return std::string(kNoJpegPicture);
  return FillSizes(jpegTemplate, kDefaultJpegTemplate, BigEndian16(header, frame + 5),
                   BigEndian16(header, frame + 3));
}

std::string GifInfo(std::string_view path, std::string_view gifTemplate) noexcept {
  platform::DosFile file;
  if (file.Open(path, platform::OpenMode::Read) != platform::kDosOk) return {};
  std::string header;
  if (!ReadHead(file, kGifHeaderBytes, &header)) return {};
  return GifHeaderInfo(header, gifTemplate);
}

std::string JpegInfo(std::string_view path, std::string_view jpegTemplate) noexcept {
  platform::DosFile file;
  bool opened = false;
  for (int attempt = 0; attempt < kJpegOpenAttempts && !opened; ++attempt)
    opened = file.Open(path, platform::OpenMode::Read) == platform::kDosOk;
  std::string header;
  if (!opened || !ReadHead(file, kJpegHeaderBytes, &header)) return std::string(kNoJpegPicture);
  return JpegHeaderInfo(header, jpegTemplate);
}

std::string PictureInfo(std::string_view path, std::string_view gifTemplate,
                        std::string_view jpegTemplate) noexcept {
  std::string extension = platform::UpperCase(platform::ExtensionPart(platform::FileNamePart(path)));
  if (extension == ".GIF") return platform::Trim(GifInfo(path, gifTemplate));
  if (extension == ".JPG") return platform::Trim(JpegInfo(path, jpegTemplate));
  return {};
}

std::vector<std::string> PictureWindowLines(std::string_view directory, std::string_view name,
                                            const StampText& dateText) {
  std::string path = std::string(directory) + std::string(name);
  platform::DirSearch search;
  platform::DirEntry entry;
  constexpr uint8_t kFilesOnly = platform::kAttrReadOnly | platform::kAttrHidden |
                                 platform::kAttrSystem | platform::kAttrArchive;
  if (search.FindFirst(path, kFilesOnly, &entry) != platform::kDosOk)
    return {"", " " + path, "", " File does not exist ..."};
  return {
      " Name         \xB3 Date       \xB3 Size",
      std::string(14, '\xC4') + "\xC5" + std::string(12, '\xC4') + "\xC5" + std::string(14, '\xC4'),
      " " + platform::PadRight(name, 12) + " \xB3 " + dateText(entry.stamp) + "   \xB3 " +
          std::to_string(entry.size),
      std::string(14, '\xC4') + "\xC1" + std::string(12, '\xC4') + "\xC1" + std::string(14, '\xC4'),
      " Resolution ",
      std::string(42, '\xC4'),
      " " + PictureInfo(path, kWindowGifTemplate, kWindowJpegTemplate),
  };
}

}  // namespace kalmo
