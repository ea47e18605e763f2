/*
 * Finds the file behind a resource name given without its extension, decodes it and blends it onto
 * a target surface. DrawFit asks NativeSize for the proportions and then calls Draw, and both of
 * those go through Render. Only sizes are remembered between calls; pixels are decoded again for
 * each draw. SDL_ttf must be started before an object is built and stopped only after it is
 * destroyed, because the object holds an open font.
 */
#include "SpriteLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

static const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

SpriteLoader::SpriteLoader(std::string assets) : assets_(std::move(assets)) {
  emoji_ = TTF_OpenFont(kEmojiFont, 109);
  // A missing font is not fatal: SVG and PNG resources still load, and only the glyph files fail.
  if (!emoji_) std::fprintf(stderr, "contactsheet: cannot open %s: %s\n", kEmojiFont, TTF_GetError());
}

SpriteLoader::~SpriteLoader() {
  if (emoji_) TTF_CloseFont(emoji_);
}

std::string SpriteLoader::FileOf(const std::string& resource) const {
  // The order decides when several files share a name: .svg wins over .png, and .png over .emoji.
  for (const char* ext : {".svg", ".png", ".emoji"}) {
    fs::path p = fs::path(assets_) / (resource + ext);
    if (fs::exists(p)) return p.string();
  }
  return "";
}

static std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // Trailing line ends and spaces are dropped so that they are not rendered along with the glyph.
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Takes over the surface it is given and frees it, so callers keep only the result. Null passes
// through, which lets a loader call be wrapped directly.
static SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

// Renders at the requested size; w or h of 0 means native.
SDL_Surface* SpriteLoader::Render(const std::string& resource, int w, int h) {
  std::string file = FileOf(resource);
  if (file.empty()) {
    std::fprintf(stderr, "contactsheet: no file for %s\n", resource.c_str());
    return nullptr;
  }
  SDL_Surface* raw = nullptr;
  if (file.size() > 6 && file.substr(file.size() - 6) == ".emoji") {
    if (!emoji_) return nullptr;
    std::string glyph = ReadAll(file);
    raw = ToArgb(TTF_RenderUTF8_Blended(emoji_, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
  } else if (file.size() > 4 && file.substr(file.size() - 4) == ".svg" && w > 0 && h > 0) {
    // An SVG is rasterised at the target size instead of being scaled afterwards, which keeps its
    // edges sharp.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    raw = rw ? ToArgb(IMG_LoadSizedSVG_RW(rw, w, h)) : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here.
    if (rw) SDL_RWclose(rw);
  } else {
    raw = ToArgb(IMG_Load(file.c_str()));
  }
  if (!raw) {
    std::fprintf(stderr, "contactsheet: cannot load %s: %s\n", file.c_str(), SDL_GetError());
    return nullptr;
  }
  if (w <= 0 || h <= 0 || (raw->w == w && raw->h == h)) return raw;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The linear stretch needs 32-bit surfaces of the same format, which ToArgb has ensured for the
  // source.
  SDL_SoftStretchLinear(raw, nullptr, out, nullptr);
  SDL_FreeSurface(raw);
  return out;
}

SDL_Point SpriteLoader::NativeSize(const std::string& resource) {
  auto it = sizes_.find(resource);
  if (it != sizes_.end()) return it->second;
  SDL_Surface* s = Render(resource, 0, 0);
  SDL_Point p{0, 0};
  if (s) p = {s->w, s->h};
  SDL_FreeSurface(s);
  // A failed load is stored as {0, 0} too, so later calls do not try the file again.
  sizes_[resource] = p;
  return p;
}

bool SpriteLoader::Draw(SDL_Surface* target, const std::string& resource, SDL_Rect dst, Uint8 alpha) {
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
  // The tighter side sets the scale: a 200 by 100 picture in a 50 by 50 box becomes 50 by 25.
  double k = std::min(static_cast<double>(box.w) / n.x, static_cast<double>(box.h) / n.y);
  // At least one pixel is kept, because Render reads a size of 0 as a request for the native size.
  int w = std::max(1, static_cast<int>(n.x * k));
  int h = std::max(1, static_cast<int>(n.y * k));
  return Draw(target, resource, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h});
}
