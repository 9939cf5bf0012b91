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

void PaintTexture(Screen& screen, int firstRow, int lastRow, std::string_view pattern, uint8_t attr,
                  size_t signCount) {
  const size_t width = static_cast<size_t>(screen.Columns());
  if (pattern.empty()) {
    for (int row = firstRow; row <= lastRow; ++row) screen.PutText(1, row, std::string(width, ' '), attr);
    return;
  }
  size_t shift = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    shift = shift + 1 == pattern.size() ? 0 : shift + 1;
    const std::string text = TextureRow(pattern, shift, width);
    // Column 1 shows pattern character size - (shift + 1), and the pattern runs on from there.
    size_t at = pattern.size() - (shift + 1);
    for (size_t i = 0; i < text.size(); ++i, at = at + 1 == pattern.size() ? 0 : at + 1)
      screen.Put(static_cast<int>(i) + 1, row, static_cast<uint8_t>(text[i]), attr,
                 at < signCount ? GlyphSet::Drawing : GlyphSet::Text);
  }
}

}  // namespace kalmo::toolkit
