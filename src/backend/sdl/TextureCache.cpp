#include "backend/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
  for (auto& [path, src] : sources_) {
    if (src.bitmap) SDL_DestroyTexture(src.bitmap);
    for (Raster& r : src.rasters)
      if (r.texture) SDL_DestroyTexture(r.texture);
  }
  if (white_) SDL_DestroyTexture(white_);
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (auto& [path, src] : sources_) {
    n += src.bitmap != nullptr;
    for (const Raster& r : src.rasters) n += r.texture != nullptr;
  }
  return n;
}

std::vector<int> TextureCache::RasterSteps(const std::string& path) const {
  std::vector<int> out;
  auto it = sources_.find(path);
  if (it != sources_.end())
    for (const Raster& r : it->second.rasters) out.push_back(r.step);
  std::sort(out.begin(), out.end());
  return out;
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
  if (src.vector) {
    // Only the size now; pictures are rasterised at the sizes they are drawn.
    SDL_Point n = loader_.NativeSize(path);
    src.native = {static_cast<float>(n.x), static_cast<float>(n.y)};
    return src;
  }
  SDL_Surface* s = loader_.Render(path, 0, 0);
  if (!s) return src;
  src.native = {static_cast<float>(s->w), static_cast<float>(s->h)};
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
  ++clock_;
  Raster* near = nullptr;
  for (Raster& r : src.rasters) {
    if (r.step == step) {
      r.used = clock_;
      return r.texture;
    }
    // The closest raster within half to twice the size.
    if (r.step * 2 >= step && r.step <= step * 2 && (!near || std::abs(r.step - step) < std::abs(near->step - step)))
      near = &r;
  }
  // A size asked for a few times running has settled: it gets its own raster.
  src.missCount = src.missStep == step ? src.missCount + 1 : 1;
  src.missStep = step;
  if (near && near->texture && src.missCount < 3) {
    near->used = clock_;
    return near->texture;
  }
  return Rasterise(path, src, step);
}

SDL_Texture* TextureCache::Rasterise(const std::string& path, Source& src, int step) {
  if (src.rasters.size() >= kRastersPerPicture) {
    auto oldest = std::min_element(src.rasters.begin(), src.rasters.end(),
                                   [](const Raster& a, const Raster& b) { return a.used < b.used; });
    if (oldest->texture) SDL_DestroyTexture(oldest->texture);
    src.rasters.erase(oldest);
  }
  // The larger side at the step size; the other keeps the picture's aspect.
  float k = static_cast<float>(step) / std::max(src.native.x, src.native.y);
  int w = std::max(1, static_cast<int>(std::lround(src.native.x * k)));
  int h = std::max(1, static_cast<int>(std::lround(src.native.y * k)));
  SDL_Texture* t = Upload(loader_.Render(path, w, h));
  src.rasters.push_back({step, t, clock_});
  src.missCount = 0;
  return t;
}

}  // namespace tn
