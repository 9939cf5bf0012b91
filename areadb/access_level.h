// Names of access levels as the pick list and the area headers show them.
#pragma once

#include <cstdint>
#include <string>

#include "areadb/bbs_kind.h"

namespace kalmo {

// Maximus, Tubbs and Lora: the level name whose level byte equals the low 8 bits of level,
// padded to 9 characters, or "" when none does. Every other kind: the level in decimal
// right-aligned in 9 characters.
std::string AccessLevelName(BbsKind kind, int32_t level);

}  // namespace kalmo
