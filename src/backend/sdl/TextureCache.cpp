#include "backend/sdl/TextureCache.h"

#include <cmath>

namespace tn {

namespace {
constexpr int kMaxRaster = 2048;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FileLookup lookup)
    : renderer_(renderer), loader_(std::move(lookup)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = Upload(s);
  }
}

TextureCache::~TextureCache() {
  for (auto& [key, tex] : rasters_)
    if (tex) SDL_DestroyTexture(tex);
  for (auto& [path, src] : sources_)
    if (src.bitmap) SDL_DestroyTexture(src.bitmap);
  if (white_) SDL_DestroyTexture(white_);
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (auto& [key, tex] : rasters_) n += tex != nullptr;
  for (auto& [path, src] : sources_) n += src.bitmap != nullptr;
  return n;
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

SDL_Texture* TextureCache::Upload(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

TextureCache::Source& TextureCache::Load(const std::string& path) {
  Source& src = sources_[path];
  if (src.loaded) return src;
  src.loaded = true;
  src.vector = loader_.IsVector(path);
  SDL_Surface* s = loader_.Render(path, 0, 0);
  if (!s) return src;
  src.native = {static_cast<float>(s->w), static_cast<float>(s->h)};
  if (src.vector) {
    SDL_FreeSurface(s);
    return src;
  }
  src.bitmap = Upload(s);
  return src;
}

Vec2 TextureCache::NativeSize(const std::string& path) {
  if (path.empty()) return {0, 0};
  return Load(path).native;
}

SDL_Texture* TextureCache::Get(const std::string& path, float pixels) {
  Source& src = Load(path);
  if (!src.vector) return src.bitmap;
  if (src.native.x <= 0) return nullptr;
  int step = SizeStep(pixels);
  auto key = std::make_pair(path, step);
  auto it = rasters_.find(key);
  if (it != rasters_.end()) return it->second;
  // The larger side at the step size; the other keeps the picture's aspect.
  float k = static_cast<float>(step) / std::max(src.native.x, src.native.y);
  int w = std::max(1, static_cast<int>(std::lround(src.native.x * k)));
  int h = std::max(1, static_cast<int>(std::lround(src.native.y * k)));
  SDL_Texture* t = Upload(loader_.Render(path, w, h));
  rasters_[key] = t;
  return t;
}

}  // namespace tn
