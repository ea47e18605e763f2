#include "CurvePlot.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// A plain RGB canvas with a few drawing helpers.
class Canvas {
 public:
  Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgb& p = px_[static_cast<size_t>(y) * w_ + x];
    p = {static_cast<uint8_t>(p.r + (c.r - p.r) * a), static_cast<uint8_t>(p.g + (c.g - p.g) * a),
         static_cast<uint8_t>(p.b + (c.b - p.b) * a)};
  }
  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Line(float x0, float y0, float x1, float y1, Rgb c, float width, float alpha = 1) {
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) * 2 + 1;
    const int r = static_cast<int>(std::ceil(width / 2));
    for (int i = 0; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= width * width / 4 + 0.25f)
            Blend(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy, c, alpha);
    }
  }
  // Digits and '%' in a 3 x 5 pixel font, scaled.
  void Text(int x, int y, const std::string& s, Rgb c, int scale) {
    static const char* glyphs[] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                   "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                   "111101111101111", "111101111001111"};
    for (char ch : s) {
      const char* g = ch >= '0' && ch <= '9' ? glyphs[ch - '0'] : ch == '%' ? "101001010100101" : nullptr;
      if (g)
        for (int i = 0; i < 15; ++i)
          if (g[i] == '1') Rect(x + (i % 3) * scale, y + (i / 3) * scale, x + (i % 3) * scale + scale - 1, y + (i / 3) * scale + scale - 1, c);
      x += 4 * scale;
    }
  }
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

bool WriteDifficultyPlot(const std::vector<double>& winRates, const std::string& path, std::string* error) {
  const int left = 70, right = 20, top = 20, bottom = 50, plotW = 1000, plotH = 400;
  Canvas c(left + plotW + right, top + plotH + bottom, {255, 255, 255});
  const int n = static_cast<int>(winRates.size());
  auto px = [&](double level) { return left + static_cast<float>((level - 1) / std::max(1, n - 1) * (plotW - 1)); };
  auto py = [&](double difficulty) { return top + static_cast<float>((1 - difficulty) * plotH); };
  const Rgb grid{225, 228, 235}, axis{60, 60, 70}, text{60, 60, 70};

  for (int k = 0; k <= 10; ++k) {
    int y = static_cast<int>(py(k / 10.0));
    c.Rect(left, y, left + plotW - 1, y, grid);
    if (k % 2 == 0) c.Text(left - 14 - 4 * 2 * static_cast<int>(std::to_string(k * 10).size() + 1), y - 5, std::to_string(k * 10) + "%", text, 2);
  }
  for (int l = 0; l <= n; l += 100) {
    int x = static_cast<int>(px(std::max(1, l)));
    c.Rect(x, top, x, top + plotH, grid);
    std::string label = std::to_string(l);
    c.Text(x - 4 * static_cast<int>(label.size()), top + plotH + 12, label, text, 2);
  }
  // Difficulty 90% is a 10% win rate, the lowest a level may have.
  c.Line(left, py(0.9), left + plotW - 1, py(0.9), {220, 60, 60}, 1.5f);
  c.Rect(left, top, left, top + plotH, axis);
  c.Rect(left, top + plotH, left + plotW, top + plotH, axis);

  for (int i = 1; i < n; ++i)
    c.Line(px(i), py(1 - winRates[i - 1]), px(i + 1), py(1 - winRates[i]), {120, 160, 230}, 1.0f, 0.6f);
  // Moving average over 25 levels shows the trend under the sawtooth.
  const int window = 25;
  std::vector<double> avg(n);
  for (int i = 0; i < n; ++i) {
    int a = std::max(0, i - window / 2), b = std::min(n - 1, i + window / 2);
    double s = 0;
    for (int j = a; j <= b; ++j) s += 1 - winRates[j];
    avg[i] = s / (b - a + 1);
  }
  for (int i = 1; i < n; ++i) c.Line(px(i), py(avg[i - 1]), px(i + 1), py(avg[i]), {20, 40, 140}, 3.0f);
  return c.Save(path, error);
}
