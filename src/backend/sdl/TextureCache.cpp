#include "backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tn {

namespace {
const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiFontSize = 109;  // the one bitmap size the colour emoji font has
constexpr int kMaxRaster = 2048;

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FileLookup lookup)
    : renderer_(renderer), lookup_(std::move(lookup)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = Upload(s);
  }
}

TextureCache::~TextureCache() {
  for (auto& [key, tex] : rasters_) SDL_DestroyTexture(tex);
  for (auto& [path, src] : sources_)
    if (src.bitmap) SDL_DestroyTexture(src.bitmap);
  if (white_) SDL_DestroyTexture(white_);
  if (emojiFont_) TTF_CloseFont(emojiFont_);
}

int TextureCache::SizeStep(float pixels) {
  int b = static_cast<int>(std::ceil(pixels));
  if (b < 8) b = 8;
  if (b > kMaxRaster) b = kMaxRaster;
  int pow2 = 1;
  while (pow2 * 2 <= b) pow2 *= 2;
  int step = pow2 / 4 > 0 ? pow2 / 4 : 1;
  return (b + step - 1) / step * step;
}

void TextureCache::Report(const std::string& path, const std::string& why) {
  if (!reported_.insert(path).second) return;
  std::fprintf(stderr, "tilenest: sprite '%s': %s\n", path.c_str(), why.c_str());
}

SDL_Texture* TextureCache::Upload(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Surface* TextureCache::LoadEmoji(const std::string& file) {
  if (!emojiTried_) {
    emojiTried_ = true;
    emojiFont_ = TTF_OpenFont(kEmojiFont, kEmojiFontSize);
    if (!emojiFont_) std::fprintf(stderr, "tilenest: no emoji font (%s): %s\n", kEmojiFont, TTF_GetError());
  }
  if (!emojiFont_) return nullptr;
  auto text = ReadFile(file);
  if (!text) return nullptr;
  std::string glyph = *text;
  while (!glyph.empty() && (glyph.back() == '\n' || glyph.back() == '\r' || glyph.back() == ' ')) glyph.pop_back();
  if (glyph.empty()) return nullptr;
  return TTF_RenderUTF8_Blended(emojiFont_, glyph.c_str(), SDL_Color{255, 255, 255, 255});
}

TextureCache::Source& TextureCache::Load(const std::string& path) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return it->second;
  Source& src = sources_[path];
  std::optional<std::string> file = lookup_ ? lookup_(path) : std::nullopt;
  if (!file) {
    Report(path, "no such resource");
    return src;
  }
  if (EndsWith(*file, ".svg")) {
    auto data = ReadFile(*file);
    SDL_Surface* s = nullptr;
    if (data) {
      SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
      s = IMG_LoadSVG_RW(rw);
      SDL_RWclose(rw);
    }
    if (!s || s->w <= 0 || s->h <= 0) {
      if (s) SDL_FreeSurface(s);
      Report(path, "unreadable SVG " + *file);
      return src;
    }
    src.kind = Kind::Svg;
    src.svg = std::move(*data);
    src.native = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return src;
  }
  SDL_Surface* s = EndsWith(*file, ".emoji") ? LoadEmoji(*file) : IMG_Load(file->c_str());
  if (!s) {
    Report(path, "unreadable picture " + *file);
    return src;
  }
  src.native = {static_cast<float>(s->w), static_cast<float>(s->h)};
  src.bitmap = Upload(s);
  if (src.bitmap) src.kind = Kind::Bitmap;
  return src;
}

Vec2 TextureCache::NativeSize(const std::string& path) {
  if (path.empty()) return {0, 0};
  return Load(path).native;
}

SDL_Texture* TextureCache::Get(const std::string& path, float pixels) {
  Source& src = Load(path);
  if (src.kind == Kind::Bitmap) return src.bitmap;
  if (src.kind != Kind::Svg) return nullptr;
  int step = SizeStep(pixels);
  auto key = std::make_pair(path, step);
  auto it = rasters_.find(key);
  if (it != rasters_.end()) return it->second;
  // Rasterise with the larger side at the step size; the other side follows.
  bool wide = src.native.x >= src.native.y;
  SDL_RWops* rw = SDL_RWFromConstMem(src.svg.data(), static_cast<int>(src.svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, wide ? step : 0, wide ? 0 : step);
  SDL_RWclose(rw);
  SDL_Texture* t = Upload(s);
  rasters_[key] = t;
  return t;
}

}  // namespace tn
