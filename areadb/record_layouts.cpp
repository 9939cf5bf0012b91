// The record layouts of the plain record-file kinds, each with its bytes written out.
#include "areadb/record_layouts.h"

namespace kalmo {

namespace {

constexpr TextField LengthPrefixed(size_t offset, size_t width, bool trimmed = false) {
  return {.form = TextForm::LengthPrefixed, .offset = offset, .width = width, .trimmed = trimmed};
}
constexpr TextField ZeroEnded(size_t offset, size_t width, bool trimmed = false) {
  return {.form = TextForm::ZeroEnded, .offset = offset, .width = width, .trimmed = trimmed};
}
constexpr bool kTrimmed = true;

// Tubbs 1.00, tfarea.dat, 256-byte records:
//   0   access level, byte
//   5   area name, zero-ended, 50 bytes
//   55  download path, zero-ended, 50 bytes
// A record is skipped when all 50 bytes of its name field are blanks, control characters or
// zeros. The first record is area 0, and every record counts, skipped or not. A name field
// whose text is empty (a zero first) but that holds other bytes gives an area without a list.
constexpr RecordLayout kTubbs = {
    .fileName = "TFAREA.DAT",
    .recordSize = 256,
    .firstNumber = 0,
    .presence = {.form = TextForm::RawBytes, .offset = 5, .width = 50, .trimmed = true},
    .name = ZeroEnded(5, 50),
    .path = ZeroEnded(55, 50),
    .listFile = kNoTextField,
    .namelessHasNoList = true,
    .level = {.form = NumberForm::Byte, .offset = 0},
    .areaNumber = kNoNumberField,
};

// QuickBBS 2.76, filecfg.dat, 234-byte records:
//   0    area name, length-prefixed, field up to offset 67; blank: no area
//   67   download path, length-prefixed, field up to offset 134
//   134  list file name, length-prefixed, field up to offset 204; empty: the default
//   204  access level, unsigned word
constexpr RecordLayout kQuickBbs276 = {
    .fileName = "FILECFG.DAT",
    .recordSize = 234,
    .presence = LengthPrefixed(0, 67, kTrimmed),
    .name = LengthPrefixed(0, 67),
    .path = LengthPrefixed(67, 67),
    .listFile = LengthPrefixed(134, 70),
    .level = {.form = NumberForm::Word, .offset = 204},
    .areaNumber = kNoNumberField,
};

// SuperBBS 1.1x, flsearch.bbs, 253-byte records:
//   0    area name, length-prefixed, field up to offset 61; blank: no area
//   61   download path, length-prefixed, field up to offset 141
//   141  access level, signed word
//   155  list file name, length-prefixed, to the end of the record; empty or beginning with
//        "*": the default
constexpr RecordLayout kSuperBbs = {
    .fileName = "FLSEARCH.BBS",
    .recordSize = 253,
    .presence = LengthPrefixed(0, 61, kTrimmed),
    .name = LengthPrefixed(0, 61),
    .path = LengthPrefixed(61, 80),
    .listFile = LengthPrefixed(155, 98),
    .defaultListMark = '*',
    .level = {.form = NumberForm::SignedWord, .offset = 141},
    .areaNumber = kNoNumberField,
};

// ProBoard 2.00, filecfg.pro, 266-byte records:
//   0    area name, zero-ended, 80 bytes (a record with an empty name holds no area; a name
//        of blanks is still a name)
//   80   list file name, zero-ended, 80 bytes; empty: the default
//   160  download path, zero-ended, 80 bytes
//   240  access level, unsigned word
constexpr RecordLayout kProBoard = {
    .fileName = "FILECFG.PRO",
    .recordSize = 266,
    .presence = ZeroEnded(0, 80),
    .name = ZeroEnded(0, 80),
    .path = ZeroEnded(160, 80),
    .listFile = ZeroEnded(80, 80),
    .level = {.form = NumberForm::Word, .offset = 240},
    .areaNumber = kNoNumberField,
};

// Lora 2.40, sysfile.dat, 640-byte records, every one an area (empty ones too):
//   0    area name, zero-ended, 70 bytes, blanks around it dropped
//   70   area number, unsigned word
//   112  download path, zero-ended, 40 bytes
//   152  list file name, zero-ended, 50 bytes, blanks around it dropped; empty: the default
//   205  access level, byte
constexpr RecordLayout kLora = {
    .fileName = "SYSFILE.DAT",
    .recordSize = 640,
    .presence = kNoTextField,
    .name = ZeroEnded(0, 70, kTrimmed),
    .path = ZeroEnded(112, 40),
    .listFile = ZeroEnded(152, 50, kTrimmed),
    .level = {.form = NumberForm::Byte, .offset = 205},
    .areaNumber = {.form = NumberForm::Word, .offset = 70},
};

// Concord 0.01, fareas.dat, 391-byte records:
//   8    area name, length-prefixed, field up to offset 72; blank: no area
//   72   access level, unsigned word
//   160  download path, length-prefixed, field up to offset 311
//   311  list file name, length-prefixed, to the end of the record; empty: the default
constexpr RecordLayout kConcord = {
    .fileName = "FAREAS.DAT",
    .recordSize = 391,
    .presence = LengthPrefixed(8, 64, kTrimmed),
    .name = LengthPrefixed(8, 64),
    .path = LengthPrefixed(160, 151),
    .listFile = LengthPrefixed(311, 80),
    .level = {.form = NumberForm::Word, .offset = 72},
    .areaNumber = kNoNumberField,
};

}  // namespace

const RecordLayout* RecordLayoutOf(BbsKind kind) noexcept {
  switch (kind) {
    case BbsKind::Tubbs: return &kTubbs;
    case BbsKind::QuickBbs276: return &kQuickBbs276;
    case BbsKind::SuperBbs: return &kSuperBbs;
    case BbsKind::ProBoard: return &kProBoard;
    case BbsKind::Lora: return &kLora;
    case BbsKind::Concord: return &kConcord;
    default: return nullptr;
  }
}

}  // namespace kalmo
