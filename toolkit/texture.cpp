// Background textures.
#include "toolkit/texture.h"

namespace kalmo::toolkit {

std::string TextureRow(std::string_view pattern, size_t shift, size_t width) {
  // An empty pattern has to leave here, as the modulo below would divide by zero.
  if (pattern.empty()) return std::string(width, ' ');
  shift %= pattern.size();
  std::string text(pattern.substr(pattern.size() - (shift + 1)));
  while (text.size() < width) text += pattern;
  text.resize(width);
  return text;
}

void PaintTexture(Screen& screen, int firstRow, int lastRow, std::string_view pattern, uint8_t attr) {
  size_t shift = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    // The step comes before the painting, so a four-character pattern gives the rows the shifts 1,
    // 2, 3, 0, 1 and so on.
    shift = shift + 1 == pattern.size() ? 0 : shift + 1;
    screen.PutText(1, row, TextureRow(pattern, shift, static_cast<size_t>(screen.Columns())), attr);
  }
}

}  // namespace kalmo::toolkit
