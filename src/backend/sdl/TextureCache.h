#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "backend/sdl/SpriteLoader.h"
#include "platform/Math.h"

namespace tn {

// Sprite textures by resource path. SVG pictures are rasterised at the size they take
// on screen (rounded up to a size step, so a picture is rasterised a few times at
// most); PNG and emoji pictures load once and are scaled by the renderer.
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

 private:
  struct Source {
    bool loaded = false;
    bool vector = false;
    Vec2 native{};
    SDL_Texture* bitmap = nullptr;
  };
  Source& Load(const std::string& path);
  SDL_Texture* Upload(SDL_Surface* s);

  SDL_Renderer* renderer_;
  SpriteLoader loader_;
  SDL_Texture* white_ = nullptr;
  std::map<std::string, Source> sources_;
  std::map<std::pair<std::string, int>, SDL_Texture*> rasters_;
};

}  // namespace tn
