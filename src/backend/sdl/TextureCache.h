#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/sdl/RasterWorkers.h"
#include "backend/sdl/SpriteLoader.h"
#include "platform/Math.h"

namespace tn {

// Sprite textures by resource path, made at the exact pixel size they are drawn so a
// copy is 1:1 (a scaled copy costs several times as much in software). While a
// picture's size keeps changing (a popup growing in) the nearest raster within twice
// the size is scaled instead, so an animation does not rasterise on every frame; a
// size asked for three frames running has settled and gets its own raster. A tint or
// opacity that holds as long is baked into a raster of its own too, so the copy needs
// no per-pixel colour work. A few rasters are kept per picture, and all of them
// together within a byte budget: past it, the rasters used longest ago go first (a
// screen that was left), never one drawn in the last half second. Rasters being made
// count against the budget already, so a new screen's pictures push out the last
// one's before they come. A raster keeps only the part of its picture that shows
// where that leaves out enough (a room's frame around a transparent middle, light
// over part of the room), and a picture with nothing in it has none.
//
// SVG pictures are rasterised on worker threads. Drawing for a window (live frames)
// never waits long for them: a settled size is drawn scaled from the nearest raster
// until its own is ready, and a picture with nothing to show yet is left to the
// renderer to wait for briefly. Other frames (screenshots, tests) wait for every
// picture; where there are no threads the frame rasterises, settled sizes within a
// small time budget per frame.
class TextureCache {
 public:
  // A texture to copy and how.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;     // raster size in pixels (the texture's unless cropped)
    bool tinted = false;  // the tint asked for is in the pixels: copy without mods
    bool opaque = false;  // every pixel opaque (tint included when tinted)
    // Where the texture lies in the w × h picture when it holds only the part that
    // shows (all around it is transparent); all of it when crop.w is 0.
    SDL_Rect crop{0, 0, 0, 0};
    bool cropped() const { return crop.w > 0 && (crop.x != 0 || crop.y != 0 || crop.w != w || crop.h != h); }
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
  // Starts a frame: takes in the rasters the workers finished, and has the SVG
  // pictures in `wanted` that have nothing near their size yet rasterised side by
  // side. A live frame waits for them until `deadline`, any other until they are all
  // made. True when every wanted picture has something to draw.
  bool Prepare(const std::vector<Want>& wanted, bool live,
               RasterWorkers::Clock::time_point deadline = RasterWorkers::Clock::time_point::max());
  // Whether Get has a raster to draw for path at w × h (its own or a near one).
  bool Has(const std::string& path, int w, int h);
  // Ends a frame: sizes and tints asked for on consecutive frames have settled.
  void EndFrame();
  // How many textures are held.
  size_t textureCount() const;
  // Bytes of pixels the rasters hold, and the most they hold after a frame (a screen
  // that draws more than that keeps what it drew lately).
  size_t bytes() const { return bytes_; }
  // Finished pixels waiting to become textures are kept within a quarter of it.
  void SetBudget(size_t bytes);
  size_t budget() const { return budget_; }
  // Raster sizes (w, h) held for a picture, untinted and tinted, for tests.
  std::vector<std::pair<int, int>> Rasters(const std::string& path) const;
  // Whether rasters keep only the part of their picture that shows (on unless a test
  // compares with whole ones).
  void SetCropping(bool on) { cropping_ = on; }
  // Whether big rasters go up in bands over a few frames (on unless a test compares
  // with one uploaded at once).
  void SetBanding(bool on) { banding_ = on; }
  // The threads that rasterise (tests pause them).
  RasterWorkers& workers() { return workers_; }
  // Rasters kept per picture.
  static constexpr size_t kRastersPerPicture = 6;
  // Frames a size or tint is asked for in a row before it gets a raster of its own.
  static constexpr int kSettleFrames = 3;
  // While a small picture's size keeps changing, a settled size within this share of
  // a raster's size is drawn from that raster.
  static constexpr int kMovingFrames = 60;
  static constexpr int kCloseEnoughPercent = 6;
  static constexpr int kCloseEnoughPixels = 256 * 256;
  static constexpr SDL_Color kPlain{255, 255, 255, 255};
  // Frames a raster is kept past its last use whatever the budget, so a picture that
  // blinks or an animation's sizes are not rasterised again and again.
  static constexpr uint64_t kGraceFrames = 30;
  // Surfaces from this size on go up in bands of about kBandBytes.
  static constexpr size_t kBandedBytes = size_t{2} << 20;
  static constexpr size_t kBandBytes = size_t{1} << 20;
  // Budget until one is set.
  static constexpr size_t kDefaultBudget = size_t{64} << 20;

 private:
  struct Raster {
    int w = 0, h = 0;
    uint32_t tint = 0xffffffff;  // RGBA baked into the pixels
    SDL_Texture* texture = nullptr;  // none for a picture with nothing that shows
    SDL_Rect crop{};                 // the texture's part of w × h
    bool opaque = false;
    uint64_t used = 0;
  };
  struct Wanted {
    uint64_t lastFrame = 0;
    int frames = 0;
  };
  // A raster being made.
  struct Pending {
    int w = 0, h = 0;
    uint32_t tint = 0;
    bool urgent = false;
    RasterWorkers::JobPtr job;
    // A big raster goes up in bands of rows over a few frames: its texture and the
    // rows it holds so far (used only once whole).
    SDL_Texture* texture = nullptr;
    int rows = 0;
  };
  struct Source {
    bool loaded = false;
    bool vector = false;
    bool broken = false;  // an SVG that would not rasterise
    bool blank = false;   // an SVG with nothing in it
    std::string file;
    Vec2 native{};
    // Pixels at the native size for PNG and emoji pictures, scaled for any size
    // until a raster is made.
    Raster bitmap;
    bool bitmapReady = false;
    std::vector<Raster> rasters;
    std::map<uint64_t, Wanted> wanted;  // by size and tint
    // The last three frames on which a size without a raster was first asked for.
    uint64_t newSizes[3] = {0, 0, 0};
    std::vector<Pending> pending;
    std::shared_ptr<const SvgDocument> doc;  // read when a big raster is first made
    bool docRead = false;
  };
  Source& Load(const std::string& path);
  // Whether an upload gave a raster (a texture, or nothing that shows).
  static bool Made(const Raster& r);
  // Whether a picture has pixels to come.
  static bool Drawable(const Source& src);
  Raster* Find(Source& src, int w, int h, uint32_t tint);
  // The untinted raster nearest the size within half to twice it, else null.
  Raster* NearPlain(Source& src, int w, int h);
  // Makes room for one more raster of a picture.
  void Evict(Source& src);
  // Frees a raster's texture and its bytes.
  void Free(Raster& r);
  // Drops the rasters used longest ago until the held bytes are within the budget.
  void Trim();
  // Whether a size and tint has been asked for on kSettleFrames frames running.
  bool Settled(Source& src, int w, int h, uint32_t tint);
  // Whether a small picture whose size keeps changing (new sizes on three frames of the
  // last kMovingFrames) is drawn near enough to the size of `near` to be drawn from it:
  // a slow pulse lingers a few frames on each size, each would settle and get a raster.
  // A big one (a popup that grew in) gets its own raster as soon as it settles.
  bool CloseEnough(const Source& src, const Raster& near, int w, int h) const;
  bool InBudget() const;
  // The raster of size and tint, made now (within the budget for settled sizes)
  // or, in a live frame with workers, queued (null until it is ready).
  Raster* Make(const std::string& path, Source& src, int w, int h, uint32_t tint, bool urgent);
  // The document to rasterise a big picture from in bands, else null.
  std::shared_ptr<const SvgDocument> BandsOf(Source& src, int w, int h);
  // The job making the raster, queued unless it already is.
  RasterWorkers::JobPtr Request(Source& src, int w, int h, uint32_t tint, bool urgent);
  // Turns the finished jobs of a picture into rasters, uploading until `until` (and
  // at least one step a frame); false when it stopped there.
  bool Collect(Source& src, RasterWorkers::Clock::time_point until);
  // Takes the next steps of a big raster's upload in bands until `until`; true once
  // the texture holds all of it.
  bool UploadBands(Pending& p, SDL_Surface* s, RasterWorkers::Clock::time_point until);
  // Whether this frame may take another upload step before `until`.
  bool MayUpload(RasterWorkers::Clock::time_point until) const;
  void CollectAll(RasterWorkers::Clock::time_point until);
  // A raster of the surface's pixels (freed).
  Raster Upload(SDL_Surface* s, uint32_t tint, bool opaque);
  // A raster of w × h whose pixels are `s` (freed), lying at `part` of it (w and h
  // 0, s null: nothing shows).
  Raster Upload(SDL_Surface* s, uint32_t tint, bool opaque, int w, int h, SDL_Rect part);
  // A raster of w × h whose pixels are in `texture` (null: none), lying at `part`.
  Raster Adopt(SDL_Texture* texture, uint32_t tint, bool opaque, int w, int h, SDL_Rect part);
  // Whether the renderer's own texture format is the surface's (it can go up in bands).
  bool Uploadable(SDL_Surface* s);

  SDL_Renderer* renderer_;
  SpriteLoader loader_;
  SDL_Texture* white_ = nullptr;
  std::unordered_map<std::string, Source> sources_;
  uint64_t frame_ = 1;
  double spentMs_ = 0;  // rasterising settled sizes this frame
  bool uploaded_ = false;  // an upload step was taken this frame
  uint32_t format_ = SDL_PIXELFORMAT_UNKNOWN;  // the renderer's first texture format
  bool formatKnown_ = false;
  size_t bytes_ = 0;
  size_t budget_ = kDefaultBudget;
  bool live_ = false;   // this frame queues rather than waits
  bool cropping_ = true;
  bool banding_ = true;
  std::vector<Source*> busy_;  // pictures with rasters being made
  // Last: the workers stop before the pictures they make for go.
  RasterWorkers workers_;
};

}  // namespace tn
