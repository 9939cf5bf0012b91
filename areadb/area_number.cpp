// Area number texts.
#include "areadb/area_number.h"

#include <string>

#include "areadb/area_list.h"
#include "areadb/area_record.h"
#include "platform/text.h"

namespace kalmo {

// Builds the fixed-width number text and cuts it down for display; both rely on the digits
// standing at the start of the text.
std::string FormatAreaNumber(uint32_t n) {
  std::string digits = platform::PadLeft(std::to_string(n), n < 999 ? 3 : 4);
  std::string text(kAreaNumberBlanks);
  // Clipped to the field, so a ten-digit number such as 4294967295 loses its last digit.
  text.replace(0, std::min(digits.size(), text.size()), digits.substr(0, text.size()));
  return text;
}

std::string AreaNumberDisplay(const AreaList& list, int index, BbsKind kind,
                              bool fullMaximusNumbers) {
  std::string text = list.AreaNumberText(index);
  if (kind == BbsKind::Maximus && fullMaximusNumbers) return text;
  return text.substr(0, 4);
}

}  // namespace kalmo
