// The record layouts of the BBS kinds whose area file is a plain sequence of fixed-size records
// (Tubbs, QuickBBS 2.76, SuperBBS, ProBoard, Lora, Concord), read by RecordFileReader.
#pragma once

#include "areadb/bbs_kind.h"
#include "areadb/record_file_reader.h"

namespace kalmo {

// The layout of kind, or nullptr for the kinds read otherwise (Maximus, QuickBBS 2.64 and
// RemoteAccess).
const RecordLayout* RecordLayoutOf(BbsKind kind) noexcept;

}  // namespace kalmo
