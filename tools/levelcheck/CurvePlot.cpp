/*
 * Draws a line chart into a pixel buffer in memory and saves it as an 8-bit RGB PNG through
 * libpng. WriteDifficultyPlot turns levels and loss shares into pixel positions, then paints
 * title, grid, threshold, axes, curves and legend in that order, so later strokes cover earlier
 * ones. Text ends in Set and Line in Blend; both clip, so shapes may run over the edge. The disk
 * is touched only at the end, by Save.
 */
#include "CurvePlot.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Three bytes without padding, in PNG order. Encode passes rows of these straight to libpng, so an
// extra field or another order would garble the picture.
struct Rgb {
  uint8_t r, g, b;
};

// Rows of a 5 x 7 glyph, top first, bit 4 the left column; null for a blank.
const uint8_t* Glyph(char ch) {
  struct Entry {
    char ch;
    uint8_t rows[7];
  };
  // Static, because the caller gets a pointer into this table and uses it after the return.
  static const Entry glyphs[] = {
      {'A', {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
      {'B', {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e}},
      {'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}},
      {'D', {0x1e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1e}},
      {'E', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}},
      {'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
      {'G', {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}},
      {'H', {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
      {'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}},
      {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
      {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
      {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f}},
      {'M', {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}},
      {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
      {'O', {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
      {'P', {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10}},
      {'Q', {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}},
      {'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
      {'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}},
      {'T', {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
      {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
      {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
      {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}},
      {'X', {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11}},
      {'Y', {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}},
      {'Z', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f}},
      {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}},
      {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
      {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}},
      {'3', {0x1e, 0x01, 0x01, 0x0e, 0x01, 0x01, 0x1e}},
      {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}},
      {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
      {'6', {0x0e, 0x10, 0x10, 0x1e, 0x11, 0x11, 0x0e}},
      {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
      {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}},
      {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x01, 0x0e}},
      {'%', {0x19, 0x19, 0x02, 0x04, 0x08, 0x13, 0x13}},
      {'-', {0x00, 0x00, 0x00, 0x0e, 0x00, 0x00, 0x00}},
      {'=', {0x00, 0x00, 0x1f, 0x00, 0x1f, 0x00, 0x00}},
      {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
      {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
      {':', {0x00, 0x04, 0x04, 0x00, 0x04, 0x04, 0x00}},
      {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c}},
      {',', {0x00, 0x00, 0x00, 0x00, 0x0c, 0x04, 0x08}},
      {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
      {'+', {0x00, 0x04, 0x04, 0x1f, 0x04, 0x04, 0x00}},
      {'\'', {0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (const Entry& e : glyphs)
    if (e.ch == ch) return e.rows;
  return nullptr;
}

// A plain RGB canvas with a few drawing helpers.
class Canvas {
 public:
  Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }
  // Moves each channel the fraction `a` of the way to c and cuts off decimals: 255 towards 120 at
  // 0.5 gives 187.5, stored as 187. Keep `a` within 0 to 1, or a channel can leave the byte range.
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgb& p = px_[static_cast<size_t>(y) * w_ + x];
    p = {static_cast<uint8_t>(p.r + (c.r - p.r) * a), static_cast<uint8_t>(p.g + (c.g - p.g) * a),
         static_cast<uint8_t>(p.b + (c.b - p.b) * a)};
  }
  // Both corners are included, so equal x0 and x1 give a line one pixel wide, as the grid and axes
  // need. Swapped corners draw nothing.
  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  // Stamps a round dot about twice per pixel of the longer side. Neighbouring dots overlap and
  // blend again, so with alpha below 1 the stroke comes out stronger than alpha alone.
  void Line(float x0, float y0, float x1, float y1, Rgb c, float width, float alpha = 1) {
    // The + 1 keeps steps above zero when both ends coincide, so t never divides by zero.
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) * 2 + 1;
    const int r = static_cast<int>(std::ceil(width / 2));
    for (int i = 0; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
      // The dot grows with the limit on the right: width 1 gives 0.5 and paints the centre only,
      // width 2 gives 1.25 and a plus of five pixels, width 3 gives 2.5 and a 3 x 3 block.
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= width * width / 4 + 0.25f)
            Blend(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy, c, alpha);
    }
  }
  // Text in a 5 x 7 pixel font (capitals, digits, a little punctuation), scaled; with
  // `up` it runs bottom to top, for a label beside a vertical axis.
  void Text(int x, int y, const std::string& s, Rgb c, int scale, bool up = false) {
    for (char ch : s) {
      if (const uint8_t* g = Glyph(ch))
        for (int row = 0; row < 7; ++row)
          for (int col = 0; col < 5; ++col) {
            if (!(g[row] & (0x10 >> col))) continue;
            // With `up` a glyph is turned a quarter left: its rows go right and its columns go up
            // the screen.
            const int gx = up ? x + row * scale : x + col * scale;
            const int gy = up ? y - col * scale : y + row * scale;
            Rect(gx, gy, gx + scale - 1, gy + scale - 1, c);
          }
      // Five columns and an empty one. A character without a glyph moves on too, which is how
      // spaces appear.
      if (up) y -= 6 * scale;
      else x += 6 * scale;
    }
  }
  // The gap after the last character is taken off: "100%" at scale 2 is 4 * 12 - 2 = 46 pixels.
  static int TextWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale - scale; }

  bool Save(const std::string& path, std::string* error) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    const bool encoded = Encode(f);
    const bool closed = std::fclose(f) == 0;
    if (!encoded && error) *error = "PNG encoding failed for " + path;
    return encoded && closed;
  }

 private:
  // Kept free of objects with destructors: libpng reports errors by longjmp.
  bool Encode(FILE* f) const {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp first returns 0; an error in a later libpng call jumps back here with another value,
    // and this branch frees both structs. png and info must not be reassigned after this point, or
    // their values after the jump are undefined.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h_; ++y)
      png_write_row(png, reinterpret_cast<png_const_bytep>(&px_[static_cast<size_t>(y) * w_]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
  }

  int w_, h_;
  std::vector<Rgb> px_;
};

}  // namespace

bool WriteDifficultyPlot(const std::vector<double>& winRates, int deals, const std::string& path, std::string* error) {
  const int left = 110, right = 110, top = 70, bottom = 130, plotW = 1000, plotH = 420;
  Canvas c(left + plotW + right, top + plotH + bottom, {255, 255, 255});
  const int n = static_cast<int>(winRates.size());
  // winRates[i] belongs to level i + 1. Level 1 lands on x 110 and the last level on 1109, the
  // final plot column; max keeps a single level from dividing by zero.
  auto px = [&](double level) { return left + static_cast<float>((level - 1) / std::max(1, n - 1) * (plotW - 1)); };
  // Up is harder: the height is the share of deals lost, 100% less the win rate.
  auto py = [&](double difficulty) { return top + static_cast<float>((1 - difficulty) * plotH); };
  const Rgb grid{225, 228, 235}, axis{60, 60, 70}, text{40, 40, 50}, each{120, 160, 230}, mean{20, 40, 140},
      floor{220, 60, 60};

  const std::string title = "LEVEL DIFFICULTY: SHARE OF " + std::to_string(deals) + " RANDOM DEALS A GREEDY PLAYER LOSES";
  c.Text(left + (plotW - Canvas::TextWidth(title, 2)) / 2, 24, title, text, 2);
  for (int k = 0; k <= 10; ++k) {
    const int y = static_cast<int>(py(k / 10.0));
    c.Rect(left, y, left + plotW - 1, y, grid);
    // Labels go on every second line. One height reads as losses on the left and wins on the
    // right: 40% against 60% for k = 4.
    if (k % 2) continue;
    const std::string hard = std::to_string(k * 10) + "%", win = std::to_string(100 - k * 10) + "%";
    c.Text(left - 12 - Canvas::TextWidth(hard, 2), y - 7, hard, text, 2);
    c.Text(left + plotW + 12, y - 7, win, text, 2);
  }
  for (int l = 0; l <= n; l += 100) {
    const int x = static_cast<int>(px(std::max(1, l)));
    c.Rect(x, top, x, top + plotH, grid);
    const std::string label = std::to_string(std::max(1, l));
    c.Text(x - Canvas::TextWidth(label, 2) / 2, top + plotH + 12, label, text, 2);
  }
  c.Text(left + (plotW - Canvas::TextWidth("LEVEL", 2)) / 2, top + plotH + 40, "LEVEL", text, 2);
  const std::string yLeft = "DIFFICULTY (DEALS LOST)", yRight = "WIN RATE";
  // Upward text starts at its lower end, hence plus half its width: 274 pixels long, it starts at
  // y 417 and is centred on 280.
  c.Text(30, top + (plotH + Canvas::TextWidth(yLeft, 2)) / 2, yLeft, text, 2, true);
  c.Text(left + plotW + 72, top + (plotH + Canvas::TextWidth(yRight, 2)) / 2, yRight, text, 2, true);

  // A 10% win rate is the lowest a level may have.
  c.Line(left, py(0.9), left + plotW - 1, py(0.9), floor, 1.5f);
  c.Rect(left, top, left, top + plotH, axis);
  c.Rect(left + plotW, top, left + plotW, top + plotH, axis);
  c.Rect(left, top + plotH, left + plotW, top + plotH, axis);

  for (int i = 1; i < n; ++i) c.Line(px(i), py(1 - winRates[i - 1]), px(i + 1), py(1 - winRates[i]), each, 1.0f, 0.6f);
  // Moving average over 25 levels shows the trend under the sawtooth.
  const int window = 25;
  std::vector<double> avg(n);
  for (int i = 0; i < n; ++i) {
    // At the ends the window shrinks to the levels there are: i = 0 averages 13 levels, i = 12 the
    // full 25. The sum is therefore divided by the real count.
    int a = std::max(0, i - window / 2), b = std::min(n - 1, i + window / 2);
    double s = 0;
    for (int j = a; j <= b; ++j) s += 1 - winRates[j];
    avg[i] = s / (b - a + 1);
  }
  for (int i = 1; i < n; ++i) c.Line(px(i), py(avg[i - 1]), px(i + 1), py(avg[i]), mean, 3.0f);

  // Legend under the axis title.
  const int ly = top + plotH + 84;
  int lx = left;
  // Draws one entry at lx and moves lx past it, so the order of calls is the order on screen.
  // "EACH LEVEL" is 118 wide, which puts the next entry at 110 + 50 + 118 + 40 = 318.
  auto key = [&](Rgb colour, float width, const std::string& label) {
    c.Line(lx, ly + 7, lx + 40, ly + 7, colour, width);
    c.Text(lx + 50, ly, label, text, 2);
    lx += 50 + Canvas::TextWidth(label, 2) + 40;
  };
  key(each, 2.0f, "EACH LEVEL");
  key(mean, 3.0f, "AVERAGE OF 25 LEVELS");
  key(floor, 1.5f, "10% WIN RATE, THE LOWEST ALLOWED");
  return c.Save(path, error);
}
