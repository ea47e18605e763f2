/*
 * Turns a resource path into pixels: the path is looked up as a file, and the file's ending picks
 * the way to load it, as an emoji glyph drawn with a font, an SVG rasterised at the size asked
 * for, or a picture SDL_image reads. Whichever way is taken, the result is an ARGB8888 surface the
 * caller must free, stretched when its size is not the one asked for. Native sizes are remembered
 * per resource, failures included, and the same probe notes which SVGs are blank. Drawing renders
 * afresh on each call and keeps no pixels.
 */
#include "backend/sdl/SpriteLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "backend/sdl/SvgDocument.h"

namespace tn {

namespace {

// The length is compared first because s.size() - n would wrap round for a string shorter than the
// suffix.
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Line ends and spaces after the glyph are cut, as the font would otherwise be asked to render
// them too. An unreadable file gives an empty string.
std::string ReadGlyph(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Size an SVG declares on its root element (width and height, else the viewBox), so
// knowing it costs no rasterising; {0, 0} when it declares none. `blank` says whether
// the root holds nothing (known only of a file that fits in the part read).
SDL_Point SvgDeclaredSize(const std::string& file, bool& blank) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  // A file of exactly 4096 bytes counts as cut off, since nothing tells whether more follows; it
  // is then never reported blank.
  bool whole = head.size() < 4096;
  std::shared_ptr<const SvgDocument> doc = SvgDocument::Parse(std::move(head));
  blank = doc && whole && doc->blank();
  return doc ? SDL_Point{doc->width(), doc->height()} : SDL_Point{0, 0};
}

// Takes over s and frees it even when the conversion fails. Null passes through, so a load call
// can be wrapped directly.
SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

SDL_Surface* LoadSvg(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* raw = rw ? ToArgb(IMG_LoadSizedSVG_RW(rw, w, h)) : nullptr;
  if (rw) SDL_RWclose(rw);
  return raw;
}

// Takes over raw: it is either returned as it is or freed. SDL_image keeps an SVG's aspect, so a
// square picture asked for at 200 × 100 arrives as 100 × 100 and is stretched here. The linear
// stretch needs both surfaces in the same 32-bit format, which ToArgb has seen to.
SDL_Surface* StretchTo(SDL_Surface* raw, int w, int h) {
  if (!raw || (raw->w == w && raw->h == h)) return raw;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) SDL_SoftStretchLinear(raw, nullptr, out, nullptr);
  SDL_FreeSurface(raw);
  return out;
}

}  // namespace

SDL_Surface* SpriteLoader::RenderSvgFile(const std::string& file, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* raw = LoadSvg(file, w, h);
  if (raw && (raw->w <= 0 || raw->h <= 0)) {
    SDL_FreeSurface(raw);
    return nullptr;
  }
  return StretchTo(raw, w, h);
}

SpriteLoader::SpriteLoader(FileLookup lookup) : lookup_(std::move(lookup)) {}

SpriteLoader::~SpriteLoader() {
  if (emoji_) TTF_CloseFont(emoji_);
}

std::string SpriteLoader::FileOf(const std::string& resource) const {
  if (!lookup_) return "";
  return lookup_(resource).value_or("");
}

bool SpriteLoader::IsVector(const std::string& resource) const { return EndsWith(FileOf(resource), ".svg"); }

void SpriteLoader::Report(const std::string& resource, const std::string& why) {
  // The lookup adds a false entry for a new resource, so just the first failure of each is
  // printed, whatever later ones say.
  if (reported_[resource]) return;
  reported_[resource] = true;
  std::fprintf(stderr, "tilenest: sprite '%s': %s\n", resource.c_str(), why.c_str());
}

SDL_Surface* SpriteLoader::RenderEmoji(const std::string& file) {
  if (!emojiTried_) {
    // Set before the attempt, so a missing font is looked for and reported once, not at each
    // emoji.
    emojiTried_ = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) std::fprintf(stderr, "tilenest: SDL_ttf: %s\n", TTF_GetError());
    emoji_ = TTF_OpenFont(kEmojiFont, kEmojiFontSize);
    if (!emoji_)
      std::fprintf(stderr, "tilenest: no colour emoji font (%s, Debian package fonts-noto-color-emoji): %s\n",
                   kEmojiFont, TTF_GetError());
  }
  if (!emoji_) return nullptr;
  std::string glyph = ReadGlyph(file);
  if (glyph.empty()) return nullptr;
  return ToArgb(TTF_RenderUTF8_Blended(emoji_, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
}

SDL_Surface* SpriteLoader::Render(const std::string& resource, int w, int h) {
  std::string file = FileOf(resource);
  if (file.empty()) {
    Report(resource, "no such resource");
    return nullptr;
  }
  SDL_Surface* raw = nullptr;
  if (EndsWith(file, ".emoji")) {
    raw = RenderEmoji(file);
  } else if (EndsWith(file, ".svg") && w > 0 && h > 0) {
    raw = LoadSvg(file, w, h);
  } else {
    // An SVG asked for without a size comes here too and is rasterised at its own size.
    raw = ToArgb(IMG_Load(file.c_str()));
  }
  if (!raw || raw->w <= 0 || raw->h <= 0) {
    if (raw) SDL_FreeSurface(raw);
    Report(resource, "cannot load " + file + ": " + SDL_GetError());
    return nullptr;
  }
  if (w <= 0 || h <= 0) return raw;
  return StretchTo(raw, w, h);
}

SDL_Point SpriteLoader::NativeSize(const std::string& resource) {
  auto it = sizes_.find(resource);
  if (it != sizes_.end()) return it->second;
  std::string file = FileOf(resource);
  bool blank = false;
  SDL_Point p = EndsWith(file, ".svg") ? SvgDeclaredSize(file, blank) : SDL_Point{0, 0};
  if (blank) blank_.insert(resource);
  // Without a declared size (other formats, or an SVG whose root gives none in the part read) the
  // resource is rendered once at its native size and measured.
  if (p.x <= 0) {
    SDL_Surface* s = Render(resource, 0, 0);
    if (s) p = {s->w, s->h};
    SDL_FreeSurface(s);
  }
  sizes_[resource] = p;
  return p;
}

bool SpriteLoader::Blank(const std::string& resource) {
  // Called for its side effect: the first probe of a resource is what fills blank_.
  NativeSize(resource);
  return blank_.count(resource) > 0;
}

bool SpriteLoader::Draw(SDL_Surface* target, const std::string& resource, SDL_Rect dst, Uint8 alpha) {
  // The blit takes only the position from dst, so the scaling has to happen in Render.
  SDL_Surface* s = Render(resource, dst.w, dst.h);
  if (!s) return false;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(s, alpha);
  SDL_BlitSurface(s, nullptr, target, &dst);
  SDL_FreeSurface(s);
  return true;
}

bool SpriteLoader::DrawFit(SDL_Surface* target, const std::string& resource, SDL_Rect box) {
  SDL_Point n = NativeSize(resource);
  if (n.x <= 0 || n.y <= 0) return false;
  // The smaller ratio lets both sides fit: 200 × 100 in a 50 × 50 box gives k = 0.25, so 50 × 25
  // drawn 12 pixels down. A very thin picture keeps at least 1 pixel a side, as Render reads 0 as
  // a request for the native size.
  double k = std::min(static_cast<double>(box.w) / n.x, static_cast<double>(box.h) / n.y);
  int w = std::max(1, static_cast<int>(n.x * k));
  int h = std::max(1, static_cast<int>(n.y * k));
  return Draw(target, resource, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h});
}

}  // namespace tn
