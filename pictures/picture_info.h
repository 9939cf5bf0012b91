// Picture sizes read straight from GIF and JPEG headers, formatted with the operator's templates
// ("GIF info style", "JPEG info style"). The text goes into descriptions of adopted pictures,
// into the editor command that adds it to a description, and into the picture window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"

namespace kalmo {

// Meta strings: "~W" width, "~H" height, "~P" number of colours (GIF only).
inline constexpr std::string_view kDefaultGifTemplate = "(~Wx~H,~P)";
inline constexpr std::string_view kDefaultJpegTemplate = "(~Wx~H)";
// The templates of the picture window, used there in place of the settings.
inline constexpr std::string_view kWindowGifTemplate = "X = ~W  Y=~H  C=~P";
inline constexpr std::string_view kWindowJpegTemplate = "X = ~W  Y=~H";

inline constexpr std::string_view kNoGifPicture = " No GIF picture";
inline constexpr std::string_view kNoJpegPicture = " No JPEG/JFIFF";

// How many header bytes each reader looks at.
inline constexpr size_t kGifHeaderBytes = 11;
inline constexpr size_t kJpegHeaderBytes = 2000;

// The GIF text for the first bytes of a file:
//   empty when fewer than 11 bytes are given; " No GIF picture" when they do not start with
//   "GIF8"; otherwise the template (empty = default) with the sizes and colours filled in.
std::string GifHeaderInfo(std::string_view header, std::string_view gifTemplate) noexcept;

// The JPEG text for the first bytes of a file (up to 2000 are looked at):
//   " No JPEG/JFIFF" without a baseline frame marker in reach or with an implausible sample
//   precision; otherwise the template (empty = default) with the sizes filled in.
std::string JpegHeaderInfo(std::string_view header, std::string_view jpegTemplate) noexcept;

// The same for a file on disk. GifInfo is empty when the file cannot be opened or read;
// JpegInfo gives " No JPEG/JFIFF" then (its open is tried up to four times).
std::string GifInfo(std::string_view path, std::string_view gifTemplate) noexcept;
std::string JpegInfo(std::string_view path, std::string_view jpegTemplate) noexcept;

// By the extension of the path: ".GIF" -> GifInfo, ".JPG" -> JpegInfo, anything else empty.
// Leading and trailing blanks are removed from the result.
std::string PictureInfo(std::string_view path, std::string_view gifTemplate,
                        std::string_view jpegTemplate) noexcept;

// The text lines of the picture window for directory + name (the window draws them; the
// caller formats the file's date as the "Date Style" says). A missing file gives
// "", " " + path, "", " File does not exist ...".
using StampText = std::function<std::string(platform::DosStamp)>;
std::vector<std::string> PictureWindowLines(std::string_view directory, std::string_view name,
                                            const StampText& dateText);

}  // namespace kalmo
