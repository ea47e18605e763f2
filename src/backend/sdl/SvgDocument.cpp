/*
 * Splits an SVG's text at its root tag so that any band of rows can be rasterised by itself.
 * Parsing settles the picture's size and view box, cuts the size attributes out of the tag and
 * keeps the text on either side of the place where new ones go. Rendering a band joins the two
 * halves round attributes that describe just that band, and lets SDL_image rasterise the result.
 * It only reads the document, so threads can share one as long as each writes different rows of
 * the target.
 */
#include "backend/sdl/SvgDocument.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace tn {

namespace {

// Sizes stay below this, so rounding them to int cannot overflow.
constexpr double kMaxSide = 100000;

// A length in pixels (no unit or "px"), else 0.
double Pixels(const std::string& v) {
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  // Both "64" and "64px" give 64, while "100%" or "4em" leave text after the number and give 0,
  // which makes Parse turn to the viewBox.
  bool ok = end != v.c_str() && (*end == '\0' || std::string(end) == "px") && d >= 1 && d < kMaxSide;
  return ok ? d : 0;
}

struct Attribute {
  std::string name, value;
  size_t begin, end;  // the attribute's text, leading space included
};

// The attributes of the tag whose name ends at `at`, up to its closing '>' (at `close`);
// false when the tag is cut off.
bool ReadAttributes(const std::string& s, size_t at, std::vector<Attribute>& out, size_t& close) {
  size_t i = at;
  for (;;) {
    // Taken before the spaces are skipped, so cutting the attribute out removes the space in front
    // of it as well.
    size_t begin = i;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) return false;
    if (s[i] == '>' || s[i] == '/') {
      close = i;
      return true;
    }
    size_t nameAt = i;
    while (i < s.size() && s[i] != '=' && s[i] != '>' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::string name = s.substr(nameAt, i - nameAt);
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size() || s[i] != '=') return false;
    ++i;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return false;
    // The value runs to the same kind of quote that opened it, so it may hold the other kind, or a
    // '>', without ending the tag.
    size_t valueEnd = s.find(s[i], i + 1);
    if (valueEnd == std::string::npos) return false;
    out.push_back({name, s.substr(i + 1, valueEnd - i - 1), begin, valueEnd + 1});
    i = valueEnd + 1;
  }
}

// Where the root element's name ends ("<svg" skipped), or npos.
size_t RootAt(const std::string& s) {
  for (size_t at = s.find("<svg"); at != std::string::npos; at = s.find("<svg", at + 1)) {
    char next = at + 4 < s.size() ? s[at + 4] : '\0';
    // The name must end here, or an element whose longer name merely starts with "svg" would be
    // taken for the root.
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') return at + 4;
  }
  return std::string::npos;
}

}  // namespace

std::shared_ptr<const SvgDocument> SvgDocument::Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str());
}

std::shared_ptr<const SvgDocument> SvgDocument::Parse(std::string text) {
  size_t at = RootAt(text);
  if (at == std::string::npos) return nullptr;
  std::vector<Attribute> attrs;
  size_t close = 0;
  if (!ReadAttributes(text, at, attrs, close)) return nullptr;
  double w = 0, h = 0, vx = 0, vy = 0, vw = 0, vh = 0;
  for (const Attribute& a : attrs) {
    if (a.name == "width") w = Pixels(a.value);
    if (a.name == "height") h = Pixels(a.value);
    if (a.name == "viewBox") {
      std::string box = a.value;
      for (char& c : box)
        if (c == ',') c = ' ';
      std::istringstream is(box);
      // A viewBox with missing numbers or a side out of range counts as absent. Commas have become
      // spaces by now, so "0,0,24,24" reads like "0 0 24 24".
      if (!(is >> vx >> vy >> vw >> vh) || vw < 1 || vh < 1 || vw >= kMaxSide || vh >= kMaxSide) vw = vh = 0;
    }
  }
  // Width and height count only as a pair: with width="100" alone and a 24 × 12 viewBox, the size
  // is 24 × 12.
  if (w <= 0 || h <= 0) {
    w = vw;
    h = vh;
  }
  if (w <= 0 || h <= 0) return nullptr;
  // With no usable viewBox, one user unit is one pixel, starting at the origin.
  if (vw <= 0 || vh <= 0) {
    vx = vy = 0;
    vw = w;
    vh = h;
  }
  auto doc = std::make_shared<SvgDocument>();
  doc->viewX_ = vx, doc->viewY_ = vy, doc->viewW_ = vw, doc->viewH_ = vh;
  doc->width_ = static_cast<int>(std::lround(w));
  doc->height_ = static_cast<int>(std::lround(h));
  // The root keeps every other attribute; its size ones are given per band.
  std::string head = text.substr(0, at);
  size_t from = at;
  // Copies the text between the cut attributes, which relies on attrs being in text order: from
  // id="a" width="5" fill="red" the id and the fill stay.
  for (const Attribute& a : attrs) {
    if (a.name != "width" && a.name != "height" && a.name != "viewBox" && a.name != "preserveAspectRatio") continue;
    head += text.substr(from, a.begin - from);
    from = a.end;
  }
  head += text.substr(from, close - from);
  doc->head_ = std::move(head);
  // Starts at the '/' or '>' that closes the tag, so it is never empty and its first character can
  // be read below.
  doc->tail_ = text.substr(close);
  // "/>", or ">" and the closing tag with only spaces about them.
  size_t at2 = doc->tail_[0] == '/' ? 2 : 1, end = doc->tail_.size();
  auto space = [&doc](size_t i) { return std::isspace(static_cast<unsigned char>(doc->tail_[i])) != 0; };
  while (at2 < end && space(at2)) ++at2;
  if (doc->tail_[0] != '/' && doc->tail_.compare(at2, 6, "</svg>") == 0) at2 += 6;
  while (at2 < end && space(at2)) ++at2;
  doc->blank_ = at2 == end;
  return doc;
}

bool SvgDocument::RenderRows(int w, int h, int y0, int rows, SDL_Surface* out) const {
  if (w <= 0 || h <= 0 || rows <= 0 || y0 < 0 || y0 + rows > h || !out || out->w != w || out->h != h) return false;
  // The band's rows fill its whole root, stretched as the full picture is.
  char size[256];
  // The band's share of the view box goes with its share of the rows: for a view 24 high drawn at
  // h = 100, rows 50 to 74 show y from 12, 6 units high. Turning the aspect rule off stretches
  // that strip over the whole w × rows.
  std::snprintf(size, sizeof size, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                w, rows, viewX_, viewY_ + viewH_ * y0 / h, viewW_, viewH_ * rows / h);
  std::string text = head_ + size + tail_;
  // The stream reads straight from text without copying it, so text must live until the stream is
  // closed.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* band = rw ? IMG_LoadSizedSVG_RW(rw, w, rows) : nullptr;
  if (rw) SDL_RWclose(rw);
  // A band of another size would leave a gap or spill into its neighbour's rows, so it is refused.
  // The pixels are converted directly into place, starting at row y0 of out.
  bool ok = band && band->w == w && band->h == rows &&
            SDL_ConvertPixels(w, rows, band->format->format, band->pixels, band->pitch, SDL_PIXELFORMAT_ARGB8888,
                              static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y0) * out->pitch,
                              out->pitch) == 0;
  if (band) SDL_FreeSurface(band);
  return ok;
}

}  // namespace tn
