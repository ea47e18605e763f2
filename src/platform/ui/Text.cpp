#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace tn {

namespace {

// Rough glyph metrics of the UI font, relative to the font size. They err wide, so a
// text sized by them fits the width the renderer wraps at.
constexpr float kAdvance = 0.55f;
constexpr float kBoldAdvance = 0.6f;
constexpr float kLineHeight = 1.2f;
// Wrapping onto more lines is taken only when it gives text this much bigger than one
// line would: a label that merely shrinks a little stays on one line.
constexpr float kWrapGain = 1.25f;

// Code points of each word of each line, in order; an empty line holds no words.
std::vector<std::vector<int>> Words(const std::string& text) {
  std::vector<std::vector<int>> lines(1);
  int word = 0;
  auto endWord = [&] {
    if (word > 0) lines.back().push_back(word);
    word = 0;
  };
  for (unsigned char ch : text) {
    if (ch == '\n') {
      endWord();
      lines.emplace_back();
    } else if (ch == ' ') {
      endWord();
    } else if ((ch & 0xC0) != 0x80) {  // count code points, not bytes
      ++word;
    }
  }
  endWord();
  return lines;
}

// Lines the words take when wrapped greedily at `columns` characters; 0 if a word is
// longer than a line.
int WrappedLines(const std::vector<std::vector<int>>& lines, float columns) {
  int count = 0;
  for (const std::vector<int>& words : lines) {
    ++count;
    float used = 0;
    for (int w : words) {
      if (w > columns) return 0;
      float need = used > 0 ? used + 1 + w : w;
      if (need > columns) {
        ++count;
        need = w;
      }
      used = need;
    }
  }
  return count;
}

// Whether the text wrapped at `size` fits the rect.
bool FitsWrapped(const std::vector<std::vector<int>>& lines, Vec2 rect, float size, float advance) {
  int n = WrappedLines(lines, rect.x / (size * advance));
  return n > 0 && n * kLineHeight * size <= rect.y;
}

}  // namespace

float Text::FittedSize(Vec2 rectSize) const {
  if (!bestFit) return fontSize;
  const std::vector<std::vector<int>> lines = Words(text);
  int longest = 0;
  for (const std::vector<int>& words : lines) {
    int chars = words.empty() ? 0 : static_cast<int>(words.size()) - 1;
    for (int w : words) chars += w;
    longest = std::max(longest, chars);
  }
  const float advance = bold ? kBoldAdvance : kAdvance;
  const int lineCount = static_cast<int>(lines.size());
  float size = maxSize;
  if (longest > 0) size = std::min(size, rectSize.x / (longest * advance));
  size = std::min(size, rectSize.y / (lineCount * kLineHeight));
  size = std::max(size, minSize);
  if (size * kWrapGain > maxSize || longest == 0) return size;
  // A long text in a box with room for more lines: the largest size whose wrapped lines fit.
  float lo = size * kWrapGain, hi = maxSize;
  if (!FitsWrapped(lines, rectSize, lo, advance)) return size;
  for (int step = 0; step < 12; ++step) {
    float mid = (lo + hi) / 2;
    (FitsWrapped(lines, rectSize, mid, advance) ? lo : hi) = mid;
  }
  return FitsWrapped(lines, rectSize, hi, advance) ? hi : lo;
}

}  // namespace tn
