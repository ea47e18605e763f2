#include "platform/ui/Text.h"

#include <algorithm>

namespace tn {

namespace {

// Rough glyph metrics of the UI font, relative to the font size.
constexpr float kAdvance = 0.55f;
constexpr float kBoldAdvance = 0.6f;
constexpr float kLineHeight = 1.2f;

}  // namespace

float Text::FittedSize(Vec2 rectSize) const {
  if (!bestFit) return fontSize;
  int lines = 1, longest = 0, current = 0;
  for (unsigned char ch : text) {
    if (ch == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((ch & 0xC0) != 0x80) ++current;  // count code points, not bytes
    longest = std::max(longest, current);
  }
  float size = maxSize;
  if (longest > 0) size = std::min(size, rectSize.x / (longest * (bold ? kBoldAdvance : kAdvance)));
  size = std::min(size, rectSize.y / (lines * kLineHeight));
  return std::max(size, minSize);
}

}  // namespace tn
