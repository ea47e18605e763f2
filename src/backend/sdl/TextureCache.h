#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/sdl/SpriteLoader.h"
#include "platform/Math.h"

namespace tn {

// Sprite textures by resource path. SVG pictures are rasterised at the size they take
// on screen, rounded up to a size step. While a picture's size keeps changing (a
// popup growing in) a raster within twice the size is scaled instead, so an
// animation does not rasterise on every frame; once the size holds, the picture gets
// its own raster. A few rasters are kept per picture, the least recently used go
// first. PNG and emoji pictures load once and are scaled by the renderer.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, FileLookup lookup);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture for path drawn `pixels` output pixels across its larger side; null for
  // an unknown or unreadable resource (reported once).
  SDL_Texture* Get(const std::string& path, float pixels);
  // Size of the picture at its native resolution; {0, 0} when unknown.
  Vec2 NativeSize(const std::string& path);
  // A white texture for plain rectangles.
  SDL_Texture* White() const { return white_; }
  // The raster size an SVG drawn `pixels` across is made at.
  static int SizeStep(float pixels);
  // How many textures are held.
  size_t textureCount() const;
  // Raster sizes held for a picture, for tests.
  std::vector<int> RasterSteps(const std::string& path) const;
  // Rasters kept per picture.
  static constexpr size_t kRastersPerPicture = 4;

 private:
  struct Raster {
    int step = 0;
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
  };
  struct Source {
    bool loaded = false;
    bool vector = false;
    Vec2 native{};
    SDL_Texture* bitmap = nullptr;
    std::vector<Raster> rasters;
    int missStep = 0;  // the last size asked for that had no raster of its own
    int missCount = 0;
  };
  SDL_Texture* Rasterise(const std::string& path, Source& src, int step);
  Source& Load(const std::string& path);
  SDL_Texture* Upload(SDL_Surface* s);

  SDL_Renderer* renderer_;
  SpriteLoader loader_;
  SDL_Texture* white_ = nullptr;
  std::map<std::string, Source> sources_;
  uint64_t clock_ = 0;
};

}  // namespace tn
