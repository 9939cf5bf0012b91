// Access level names. Maximus, Tubbs and Lora name their levels; each name has its own level
// byte per kind. The other kinds show the number.
#include "areadb/access_level.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace kalmo {

namespace {

// The kinds that name their levels, in the order of the level columns below.
constexpr std::array<BbsKind, 3> kNamingKinds = {BbsKind::Maximus, BbsKind::Tubbs, BbsKind::Lora};

struct LevelName {
  std::string_view name;
  std::array<uint8_t, 3> levelByte;  // Maximus, Tubbs, Lora
};

constexpr std::array<LevelName, 12> kLevelNames = {{
    {"TWIT", {254, 16, 16}},  // Maximus stores it as -2
    {"DISGRACE", {0, 48, 32}},
    {"LIMITED", {1, 64, 48}},
    {"NORMAL", {2, 80, 64}},
    {"WORTHY", {3, 96, 80}},
    {"PRIVEL", {4, 112, 96}},
    {"FAVORED", {5, 128, 112}},
    {"EXTRA", {6, 144, 128}},
    {"CLERK", {7, 160, 144}},
    {"ASSTSYSOP", {8, 176, 160}},
    {"SYSOP", {10, 208, 176}},
    {"HIDDEN", {11, 224, 192}},
}};

// The level column of a kind, or -1 when the kind shows numbers.
int LevelColumn(BbsKind kind) {
  for (size_t i = 0; i < kNamingKinds.size(); ++i) {
    if (kNamingKinds[i] == kind) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string AccessLevelName(BbsKind kind, int32_t level) {
  const int column = LevelColumn(kind);
  if (column < 0) return platform::PadLeft(std::to_string(level), 9);
  const uint8_t low = static_cast<uint8_t>(level & 0xFF);
  for (const LevelName& entry : kLevelNames) {
    if (entry.levelByte[column] == low) return platform::PadRight(entry.name, 9);
  }
  return "";
}

}  // namespace kalmo
