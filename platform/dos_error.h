// DOS error numbers: every platform operation reports failures as the number DOS would give,
// so that the screens can show them as the programs always did. errno never leaks upward.
#pragma once

#include <cstdint>
#include <string>

namespace kalmo::platform {

using DosError = uint16_t;

inline constexpr DosError kDosOk = 0;
inline constexpr DosError kDosInvalidFunction = 1;
inline constexpr DosError kDosFileNotFound = 2;
inline constexpr DosError kDosPathNotFound = 3;
inline constexpr DosError kDosTooManyOpenFiles = 4;
inline constexpr DosError kDosAccessDenied = 5;
inline constexpr DosError kDosInvalidHandle = 6;
inline constexpr DosError kDosInsufficientMemory = 8;
inline constexpr DosError kDosInvalidDrive = 15;
inline constexpr DosError kDosCurrentDirectory = 16;  // removing the current directory
inline constexpr DosError kDosNotSameDevice = 17;
inline constexpr DosError kDosNoMoreFiles = 18;
inline constexpr DosError kDosWriteFault = 29;
inline constexpr DosError kDosReadFault = 30;
inline constexpr DosError kDosGeneralFailure = 31;
inline constexpr DosError kDosSharingViolation = 32;
inline constexpr DosError kDosDiskFull = 39;           // a write that could not write every byte
inline constexpr DosError kDosFileExists = 80;
inline constexpr DosError kDosCannotMake = 82;

// The DOS number for a POSIX errno value (EACCES, EROFS, EISDIR, ENXIO -> 5; ENOENT -> 2 or 3
// as the caller decides; ENOSPC, EDQUOT, EFBIG -> 39; EMFILE/ENFILE -> 4; anything unknown ->
// 31).
DosError DosErrorFromErrno(int err) noexcept;

// What a DOS error number means, in a few plain words ("invalid drive", "access denied");
// "error" for a number without a name.
const char* DosErrorMeaning(DosError error) noexcept;

// The number followed by its meaning, as messages show it: "15 (invalid drive)".
std::string DosErrorText(DosError error);

}  // namespace kalmo::platform
