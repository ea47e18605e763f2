// Makes the SVG pictures under a folder smaller for the browser's download, in place:
// no comments, no whitespace between elements or runs of it inside them, and in
// pictures 200 units or more across, shapes placed to a tenth of a unit (a twentieth
// of a pixel at most where they are drawn at their own size). Colours, opacities,
// stroke widths and transforms keep every digit. Each picture is rasterised before and
// after at its own size; one whose pixels would change more than a trace is made small
// without rounding, or else left as it was.
// Usage: svgmin DIR
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "backend/sdl/SvgDocument.h"

namespace fs = std::filesystem;

namespace {

// The attributes that place or size a shape, rounded in big pictures.
const std::set<std::string> kGeometry = {"d", "points", "x", "y", "x1", "y1", "x2", "y2", "cx", "cy",
                                         "r", "rx", "ry", "fx", "fy", "width", "height"};

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The numbers of an attribute's value with at most `decimals` decimals; numbers with
// an exponent and percentages are left as written.
std::string RoundNumbers(const std::string& value, int decimals) {
  std::string out;
  const size_t n = value.size();
  for (size_t i = 0; i < n;) {
    const char c = value[i];
    const bool sign = (c == '-' || c == '+') && i + 1 < n;
    const size_t body = sign ? i + 1 : i;
    const bool number = body < n && (Digit(value[body]) || (value[body] == '.' && body + 1 < n && Digit(value[body + 1])));
    if (!number) {
      out += c;
      ++i;
      continue;
    }
    const size_t start = i;
    i = body;
    while (i < n && Digit(value[i])) ++i;
    size_t fraction = 0;
    if (i < n && value[i] == '.')
      for (++i; i < n && Digit(value[i]); ++i) ++fraction;
    const bool plain = i == n || (value[i] != 'e' && value[i] != 'E' && value[i] != '%');
    std::string text = value.substr(start, i - start);
    if (plain && fraction > static_cast<size_t>(decimals)) {
      char rounded[64];
      std::snprintf(rounded, sizeof rounded, "%.*f", decimals, std::strtod(text.c_str(), nullptr));
      text = rounded;
      if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
      }
      if (text == "-0") text = "0";
    }
    // Numbers written against each other ("1.25.5") need a space once rounded.
    if (!out.empty() && (Digit(out.back()) || out.back() == '.') && text[0] != '-' && text[0] != '+') out += ' ';
    out += text;
  }
  return out;
}

// The text of one start or end tag: single spaces, geometry rounded.
std::string Tag(const std::string& tag, int decimals) {
  const bool root = tag.compare(0, 4, "<svg") == 0;
  std::string out, name;
  for (size_t i = 0; i < tag.size();) {
    const char c = tag[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (!out.empty() && out.back() != '=' && i < tag.size() && tag[i] != '/' && tag[i] != '>' && tag[i] != '=') out += ' ';
      continue;
    }
    if (c == '=') {
      name = out.substr(out.find_last_of(" <") + 1);
      out += c;
      ++i;
      continue;
    }
    if (c != '"' && c != '\'') {
      out += c;
      ++i;
      continue;
    }
    const size_t end = tag.find(c, i + 1);
    if (end == std::string::npos) return tag;  // not ours to mend
    std::string value = tag.substr(i + 1, end - i - 1);
    if (decimals >= 0 && !root && kGeometry.count(name)) value = RoundNumbers(value, decimals);
    out += c + value + c;
    name.clear();
    i = end + 1;
  }
  return out;
}

// The whole document made small; `decimals` below 0 rounds nothing.
std::string Minify(const std::string& text, int decimals) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 4, "<!--") == 0) {
      size_t end = text.find("-->", i + 4);
      i = end == std::string::npos ? text.size() : end + 3;
      continue;
    }
    if (text[i] == '<') {
      size_t end = text.find('>', i);
      if (end == std::string::npos) return text;
      out += Tag(text.substr(i, end + 1 - i), decimals);
      i = end + 1;
      continue;
    }
    size_t end = text.find('<', i);
    if (end == std::string::npos) end = text.size();
    std::string between = text.substr(i, end - i);
    if (between.find_first_not_of(" \t\r\n") != std::string::npos) out += between;
    i = end;
  }
  return out;
}

SDL_Surface* Raster(const std::string& text) {
  auto doc = tn::SvgDocument::Parse(text);
  if (!doc) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, doc->width(), doc->height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s && !doc->RenderRows(doc->width(), doc->height(), 0, doc->height(), s)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// Whether two rasters look the same: no channel of a pixel off by more than 40 (an
// anti-aliased edge moved by a twentieth of a pixel) and 0.3 on average.
bool Same(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  long long sum = 0;
  for (int y = 0; y < a->h; ++y) {
    const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; ++x) {
      const int d = std::abs(int(pa[x]) - int(pb[x]));
      if (d > 40) return false;
      sum += d;
    }
  }
  return sum <= 0.3 * a->w * a->h * 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: svgmin DIR\n");
    return 2;
  }
  size_t before = 0, after = 0;
  int files = 0, unrounded = 0, untouched = 0, failed = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(argv[1], ec)) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    auto doc = tn::SvgDocument::Parse(text);
    const int decimals = doc && std::max(doc->width(), doc->height()) >= 200 ? 1 : -1;
    std::string small = Minify(text, decimals);
    SDL_Surface* was = Raster(text);
    SDL_Surface* now = Raster(small);
    if (!Same(was, now)) {
      // Rounded it would look different: made small without rounding, if that holds.
      SDL_FreeSurface(now);
      small = Minify(text, -1);
      now = Raster(small);
      if (!Same(was, now)) small = text;
      ++(small == text ? untouched : unrounded);
    }
    SDL_FreeSurface(was);
    SDL_FreeSurface(now);
    before += text.size();
    after += small.size();
    ++files;
    if (small == text) continue;
    std::ofstream out(e.path(), std::ios::binary | std::ios::trunc);
    out << small;
    if (!out) {
      std::fprintf(stderr, "svgmin: cannot write %s\n", e.path().c_str());
      ++failed;
    }
  }
  std::printf("svgmin: %d pictures, %zu -> %zu bytes (%d not rounded and %d left as they were, to look the same)\n",
              files, before, after, unrounded, untouched);
  return failed == 0 ? 0 : 1;
}
