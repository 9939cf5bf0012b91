// The functions of libarchive that kalmo calls, loaded from the shared library the first time an
// archive of the formats it reads is opened, not when a program starts: a start that never opens
// such an archive pays nothing for libarchive and the libraries it brings, and a system without
// libarchive runs everything else and names the missing package when such an archive is opened.
//
// KALMO_LIBARCHIVE names the library to load instead of libarchive.so.13 (a soname or a path).
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string_view>

namespace kalmo {

// X(name) for every function used: the table below and its loader are made from this list.
#define KALMO_LIBARCHIVE_FUNCTIONS(X)                                                                  \
  X(archive_read_new) X(archive_read_free) X(archive_read_open1) X(archive_read_next_header)           \
  X(archive_read_data) X(archive_read_has_encrypted_entries) X(archive_filter_count) X(archive_set_error) \
  X(archive_read_set_callback_data) X(archive_read_set_read_callback) X(archive_read_set_skip_callback)  \
  X(archive_read_set_seek_callback) X(archive_read_support_format_7zip) X(archive_read_support_format_rar) \
  X(archive_read_support_format_rar5) X(archive_read_support_format_tar) X(archive_read_support_format_cab) \
  X(archive_read_support_format_iso9660) X(archive_read_support_format_xar)                              \
  X(archive_read_support_format_cpio) X(archive_read_support_format_ar) X(archive_read_support_format_raw) \
  X(archive_read_support_filter_gzip) X(archive_read_support_filter_bzip2) X(archive_read_support_filter_xz) \
  X(archive_read_support_filter_lzma) X(archive_read_support_filter_lzip) X(archive_read_support_filter_zstd) \
  X(archive_read_support_filter_lz4) X(archive_read_support_filter_compress) X(archive_entry_pathname)   \
  X(archive_entry_pathname_utf8) X(archive_entry_filetype) X(archive_entry_hardlink)                     \
  X(archive_entry_size_is_set) X(archive_entry_size) X(archive_entry_mtime_is_set) X(archive_entry_mtime) \
  X(archive_entry_is_encrypted)

// One pointer per function, of the function's own type, called by its own name.
struct LibarchiveFunctions {
#define KALMO_LIBARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
  KALMO_LIBARCHIVE_FUNCTIONS(KALMO_LIBARCHIVE_POINTER)
#undef KALMO_LIBARCHIVE_POINTER
};

// The library loaded by default.
inline constexpr std::string_view kLibarchiveSoname = "libarchive.so.13";

// The functions, loaded once per process on the first call (from any thread). nullptr when the
// library cannot be loaded or lacks one of them; LibarchiveLoadFailure() (archives/
// library_archive.h) then says why.
const LibarchiveFunctions* Libarchive();

}  // namespace kalmo
