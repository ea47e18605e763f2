#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/SpriteLoader.h"
#include "platform/Math.h"

namespace tn {

// Sprite textures by resource path, made at the exact pixel size they are drawn so a
// copy is 1:1 (a scaled copy costs several times as much in software). While a
// picture's size keeps changing (a popup growing in) the nearest raster within twice
// the size is scaled instead, so an animation does not rasterise on every frame; a
// size asked for three frames running has settled and gets its own raster. A tint or
// opacity that holds as long is baked into a raster of its own too, so the copy needs
// no per-pixel colour work. New rasters for settled sizes share a small time budget
// per frame; a picture with nothing to show yet is rasterised at once. A few rasters
// are kept per picture, the least recently used go first.
class TextureCache {
 public:
  // A texture to copy and how.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;     // texture size in pixels
    bool tinted = false;  // the tint asked for is in the pixels: copy without mods
    bool opaque = false;  // every pixel opaque (tint included when tinted)
  };

  TextureCache(SDL_Renderer* renderer, FileLookup lookup);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture for path drawn w × h output pixels with tint (no texture for an
  // unknown or unreadable resource, reported once).
  Picture Get(const std::string& path, int w, int h, SDL_Color tint = kPlain);
  // Size of the picture at its native resolution; {0, 0} when unknown.
  Vec2 NativeSize(const std::string& path);
  // A white texture for plain rectangles.
  SDL_Texture* White() const { return white_; }
  // A picture a frame is about to draw, at its size in output pixels.
  struct Want {
    const std::string* path;
    int w, h;
  };
  // Rasterises at once, spread over a few threads, the SVG pictures in `wanted` that
  // have no raster near their size yet: a new screen's first frame asks for many,
  // and one after another they would hold that frame up for tens of milliseconds.
  void Prepare(const std::vector<Want>& wanted);
  // Ends a frame: sizes and tints asked for on consecutive frames have settled.
  void EndFrame();
  // How many textures are held.
  size_t textureCount() const;
  // Raster sizes (w, h) held for a picture, untinted and tinted, for tests.
  std::vector<std::pair<int, int>> Rasters(const std::string& path) const;
  // Rasters kept per picture.
  static constexpr size_t kRastersPerPicture = 6;
  // Frames a size or tint is asked for in a row before it gets a raster of its own.
  static constexpr int kSettleFrames = 3;
  static constexpr SDL_Color kPlain{255, 255, 255, 255};

 private:
  struct Raster {
    int w = 0, h = 0;
    uint32_t tint = 0xffffffff;  // RGBA baked into the pixels
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    uint64_t used = 0;
  };
  struct Wanted {
    uint64_t lastFrame = 0;
    int frames = 0;
  };
  struct Source {
    bool loaded = false;
    Vec2 native{};
    // Pixels at the native size for PNG and emoji pictures, scaled for any size
    // until a raster is made.
    Raster bitmap;
    bool bitmapReady = false;
    std::vector<Raster> rasters;
    std::map<uint64_t, Wanted> wanted;  // by size and tint
  };
  Source& Load(const std::string& path);
  Raster* Find(Source& src, int w, int h, uint32_t tint);
  // The untinted raster nearest the size within half to twice it, else null.
  Raster* NearPlain(Source& src, int w, int h);
  // Makes room for one more raster of a picture.
  void Evict(Source& src);
  // Whether a size and tint has been asked for on kSettleFrames frames running.
  bool Settled(Source& src, int w, int h, uint32_t tint);
  bool InBudget() const;
  Raster* Make(const std::string& path, Source& src, int w, int h, uint32_t tint);
  Raster Upload(SDL_Surface* s, uint32_t tint);

  SDL_Renderer* renderer_;
  SpriteLoader loader_;
  SDL_Texture* white_ = nullptr;
  std::unordered_map<std::string, Source> sources_;
  uint64_t frame_ = 1;
  double spentMs_ = 0;  // rasterising settled sizes this frame
};

}  // namespace tn
