/*
 * Draws two stacked charts of lost deals into an in-memory RGB image and writes that image as a
 * PNG only at the very end. WriteDifficultyPlot fixes the layout, then has each Panel lay its grid
 * and labels before its curves, since later drawing covers earlier drawing. Panel turns level
 * numbers and lost shares into pixels and draws through a Canvas it refers to but does not own, so
 * both panels share one image. Callers pass win rates; the panels plot one minus those values.
 */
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

// Rows of a 5 x 7 glyph, top first, bit 4 the left column; null for a blank.
const uint8_t* Glyph(char ch) {
  struct Entry {
    char ch;
    uint8_t rows[7];
  };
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
  // Pixels are stored row by row from the top, so (x, y) is at index y * w_ + x. The cast to
  // size_t comes before the multiplication so that the product is not computed in int.
  Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

  // Points outside the canvas are dropped, so text and rectangles may run over an edge without
  // writing outside the buffer.
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }
  // Moves the pixel towards c by the fraction a, which must lie in 0..1 for the result to fit a
  // byte. The differences are taken as int, so they may be negative: 255 towards 120 at 0.5 gives
  // 187.5, stored as 187.
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgb& p = px_[static_cast<size_t>(y) * w_ + x];
    p = {static_cast<uint8_t>(p.r + (c.r - p.r) * a), static_cast<uint8_t>(p.g + (c.g - p.g) * a),
         static_cast<uint8_t>(p.b + (c.b - p.b) * a)};
  }
  // Both corners are included, so equal coordinates give a line one pixel thick; a reversed range
  // draws nothing.
  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  // Stamps a small disc at points along the segment. Neighbouring stamps can cover the same pixel,
  // and alpha applies to each stamp, so a pixel hit repeatedly ends up stronger than alpha alone
  // suggests.
  void Line(float x0, float y0, float x1, float y1, Rgb c, float width, float alpha = 1) {
    // About two steps per pixel along the longer axis leave no gaps. The added 1 keeps the divisor
    // above zero when both ends coincide.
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
  // Text in a 5 x 7 pixel font (capitals, digits, a little punctuation), scaled; with
  // `up` it runs bottom to top, for a label beside a vertical axis.
  void Text(int x, int y, const std::string& s, Rgb c, int scale, bool up = false) {
    for (char ch : s) {
      // A character without a glyph draws nothing but still advances below, which is how spaces
      // work.
      if (const uint8_t* g = Glyph(ch))
        for (int row = 0; row < 7; ++row)
          for (int col = 0; col < 5; ++col) {
            if (!(g[row] & (0x10 >> col))) continue;
            // For upward text the glyph is turned a quarter to the left: its rows run to the right
            // and its columns run up, so y marks the bottom of the first character.
            const int gx = up ? x + row * scale : x + col * scale;
            const int gy = up ? y - col * scale : y + row * scale;
            Rect(gx, gy, gx + scale - 1, gy + scale - 1, c);
          }
      if (up) y -= 6 * scale;
      else x += 6 * scale;
    }
  }
  // Each character takes five columns and a one-column gap, and the gap after the last is left
  // off: "LEVEL" at scale 2 is 5 * 12 - 2 = 58 pixels. Centring and right alignment rely on this
  // matching the advance in Text.
  static int TextWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale - scale; }

  bool Save(const std::string& path, std::string* error) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    const bool encoded = Encode(f);
    // The file is closed whether or not encoding worked. Closing flushes buffered bytes, so a full
    // disk may show up only here, and its result therefore counts towards success.
    const bool closed = std::fclose(f) == 0;
    if (!encoded && error) *error = "PNG encoding failed for " + path;
    return encoded && closed;
  }

 private:
  // Kept free of objects with destructors: libpng reports errors by longjmp.
  bool Encode(FILE* f) const {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The jump target is set only once both structs exist. A later libpng error lands here again
    // with a nonzero value, and the structs are freed on that path too. png and info are not
    // changed after setjmp, so they still hold their values after the jump.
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

// The average of v over a window of 25 levels centred on each level.
std::vector<double> MovingAverage(const std::vector<double>& v) {
  const int n = static_cast<int>(v.size()), window = 25;
  std::vector<double> avg(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int a = std::max(0, i - window / 2), b = std::min(n - 1, i + window / 2);
    double sum = 0;
    for (int j = a; j <= b; ++j) sum += v[static_cast<size_t>(j)];
    avg[static_cast<size_t>(i)] = sum / (b - a + 1);
  }
  return avg;
}

// One panel of curves over the levels: the share of deals lost, 0 at the bottom and
// `top` at the top, each level faint and its moving average bold.
struct Panel {
  // The canvas must outlive the panel.
  Canvas& c;
  int left, top, width, height;
  // The lost share at the panel's upper edge; it must be above zero because Y divides by it.
  double scale;
  int levels;

  // Level 1 falls on the left edge and the last level on pixel left + width - 1. With 1000 levels
  // and a width of 1000 each level gets its own column. The inner max avoids dividing by zero for
  // a single level.
  float X(double level) const { return left + static_cast<float>((level - 1) / std::max(1, levels - 1) * (width - 1)); }
  // Pixel rows grow downwards, hence the 1 - share. Shares above the scale are held at the upper
  // edge: with top 70, height 380 and scale 1, a share of 0.9 lands on row 108.
  float Y(double lost) const { return top + static_cast<float>((1 - std::min(1.0, lost / scale)) * height); }

  // Grid, axes and labels: `steps` lines up the side, each labelled in percent with
  // `digits` decimals, lost on the left and won on the right.
  void Frame(int steps, int digits, const std::string& yLeft, const std::string& yRight, Rgb grid, Rgb axis, Rgb text) {
    char buf[32];
    for (int k = 0; k <= steps; ++k) {
      const double lost = scale * k / steps;
      const int y = static_cast<int>(Y(lost));
      c.Rect(left, y, left + width - 1, y, grid);
      // Odd lines stay unlabelled. With 10 steps on a full scale, k = 2 reads 20% on the left and
      // 80% on the right.
      if (k % 2) continue;
      std::snprintf(buf, sizeof buf, "%.*f%%", digits, 100 * lost);
      const std::string l = buf;
      std::snprintf(buf, sizeof buf, "%.*f%%", digits, 100 * (1 - lost));
      const std::string r = buf;
      c.Text(left - 12 - Canvas::TextWidth(l, 2), y - 7, l, text, 2);
      c.Text(left + width + 12, y - 7, r, text, 2);
    }
    // The tick at 0 is moved to level 1, since levels count from 1; the rest stand at 100, 200 and
    // so on.
    for (int l = 0; l <= levels; l += 100) {
      const int x = static_cast<int>(X(std::max(1, l)));
      c.Rect(x, top, x, top + height, grid);
      const std::string label = std::to_string(std::max(1, l));
      c.Text(x - Canvas::TextWidth(label, 2) / 2, top + height + 12, label, text, 2);
    }
    // Upward text starts at its lower end, so half the text length is added to the panel's middle
    // to centre it.
    c.Text(24, top + (height + Canvas::TextWidth(yLeft, 2)) / 2, yLeft, text, 2, true);
    c.Text(left + width + 100, top + (height + Canvas::TextWidth(yRight, 2)) / 2, yRight, text, 2, true);
    c.Rect(left, top, left, top + height, axis);
    c.Rect(left + width, top, left + width, top + height, axis);
    c.Rect(left, top + height, left + width, top + height, axis);
  }
  // A curve of lost shares (1 - win rate), faint per level and bold on average.
  void Curve(const std::vector<double>& winRates, Rgb each, Rgb mean) {
    std::vector<double> lost;
    for (double w : winRates) lost.push_back(1 - w);
    const std::vector<double> avg = MovingAverage(lost);
    for (int i = 1; i < levels; ++i)
      c.Line(X(i), Y(lost[static_cast<size_t>(i - 1)]), X(i + 1), Y(lost[static_cast<size_t>(i)]), each, 1.0f, 0.5f);
    // A second loop, so that no faint segment covers the bold average.
    for (int i = 1; i < levels; ++i)
      c.Line(X(i), Y(avg[static_cast<size_t>(i - 1)]), X(i + 1), Y(avg[static_cast<size_t>(i)]), mean, 3.0f);
  }
};

}  // namespace

// The level count comes from winRates, so perfect must be at least as long. The two deal counts
// appear only in the title and scale nothing.
bool WriteDifficultyPlot(const std::vector<double>& winRates, const std::vector<double>& perfect, int deals,
                         int perfectDeals, const std::string& path, std::string* error) {
  const int left = 120, right = 130, plotW = 1000, plotH = 380, lowerH = 200;
  // The gap between the panels holds the upper tick labels and the lower title. The whole image
  // comes to 1250 x 910 pixels.
  const int top = 70, lowerTop = top + plotH + 130, bottom = 130;
  Canvas c(left + plotW + right, lowerTop + lowerH + bottom, {255, 255, 255});
  const int n = static_cast<int>(winRates.size());
  const Rgb grid{225, 228, 235}, axis{60, 60, 70}, text{40, 40, 50}, greedyEach{120, 160, 230}, greedyMean{20, 40, 140},
      perfectEach{240, 170, 110}, perfectMean{200, 80, 10}, floor{220, 60, 60};

  const std::string title = "SHARE OF RANDOM DEALS EACH LEVEL LOSES: GREEDY OVER " + std::to_string(deals) +
                            ", PERFECT PLAY OVER " + std::to_string(perfectDeals);
  c.Text(left + (plotW - Canvas::TextWidth(title, 2)) / 2, 24, title, text, 2);
  Panel all{c, left, top, plotW, plotH, 1.0, n};
  all.Frame(10, 0, "DEALS LOST", "DEALS WON", grid, axis, text);
  // A 10% win rate is the lowest a level may have for the greedy player.
  c.Line(left, all.Y(0.9), left + plotW - 1, all.Y(0.9), floor, 1.5f);
  all.Curve(winRates, greedyEach, greedyMean);
  all.Curve(perfect, perfectEach, perfectMean);

  // Perfect play loses so few deals that its curve needs a scale of its own.
  double most = 0;
  for (double p : perfect) most = std::max(most, 1 - p);
  // Rounds the largest loss up to the next half percent: 0.012 becomes 3 / 200 = 0.015. The
  // minimum of 0.005 keeps the scale above zero when perfect play loses nothing.
  const double scale = std::max(0.005, std::ceil(most * 200) / 200);
  const std::string lowerTitle = "DEALS NO PLAYER CAN WIN (BEFORE THE GAME DEALS THEM AGAIN)";
  c.Text(left + (plotW - Canvas::TextWidth(lowerTitle, 2)) / 2, lowerTop - 40, lowerTitle, text, 2);
  Panel zoom{c, left, lowerTop, plotW, lowerH, scale, n};
  zoom.Frame(4, 1, "LOST", "WON", grid, axis, text);
  zoom.Curve(perfect, perfectEach, perfectMean);
  c.Text(left + (plotW - Canvas::TextWidth("LEVEL", 2)) / 2, lowerTop + lowerH + 40, "LEVEL", text, 2);

  // Legend under the lower panel.
  const int ly = lowerTop + lowerH + 84;
  int lx = left;
  auto key = [&](Rgb colour, float width, const std::string& label) {
    c.Line(lx, ly + 7, lx + 40, ly + 7, colour, width);
    c.Text(lx + 50, ly, label, text, 2);
    // Moves on past the swatch, the label and a gap, so the order of the calls sets the order on
    // the page: "GREEDY PLAYER" is 154 pixels wide and puts the next key 244 further right.
    lx += 50 + Canvas::TextWidth(label, 2) + 40;
  };
  key(greedyMean, 3.0f, "GREEDY PLAYER");
  key(perfectMean, 3.0f, "PERFECT PLAY");
  key(floor, 1.5f, "10% GREEDY WIN RATE, THE LOWEST ALLOWED");
  c.Text(left, ly + 26, "FAINT: EACH LEVEL. BOLD: AVERAGE OF 25 LEVELS.", text, 2);
  return c.Save(path, error);
}
