#include "backend/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace tn {

namespace {

constexpr int kMaxRaster = 2048;
// Rasterising for settled sizes stops for the frame past this, so a screen that
// settles all at once spreads the work over a few frames.
constexpr double kBudgetMs = 4.0;
constexpr uint32_t kPlainTint = 0xffffffff;

uint32_t Pack(SDL_Color c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

uint64_t KeyOf(int w, int h, uint32_t tint) {
  return (static_cast<uint64_t>(w) << 52) ^ (static_cast<uint64_t>(h) << 40) ^ tint;
}

double NowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Multiplies every pixel by the tint, as the renderer's colour and alpha mods would.
void Bake(SDL_Surface* s, uint32_t tint) {
  if (tint == kPlainTint || SDL_LockSurface(s) != 0) return;
  Uint32 r = tint >> 24, g = (tint >> 16) & 255, b = (tint >> 8) & 255, a = tint & 255;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];  // ARGB8888
      Uint32 pa = (p >> 24) * a / 255, pr = ((p >> 16) & 255) * r / 255;
      Uint32 pg = ((p >> 8) & 255) * g / 255, pb = (p & 255) * b / 255;
      row[x] = pa << 24 | pr << 16 | pg << 8 | pb;
    }
  }
  SDL_UnlockSurface(s);
}

bool AllOpaque(SDL_Surface* s) {
  if (SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FileLookup lookup)
    : renderer_(renderer), loader_(std::move(lookup)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = Upload(s, kPlainTint).texture;
  }
}

TextureCache::~TextureCache() {
  for (auto& [path, src] : sources_) {
    if (src.bitmap.texture) SDL_DestroyTexture(src.bitmap.texture);
    for (Raster& r : src.rasters)
      if (r.texture) SDL_DestroyTexture(r.texture);
  }
  if (white_) SDL_DestroyTexture(white_);
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (auto& [path, src] : sources_) {
    n += src.bitmap.texture != nullptr;
    for (const Raster& r : src.rasters) n += r.texture != nullptr;
  }
  return n;
}

std::vector<std::pair<int, int>> TextureCache::Rasters(const std::string& path) const {
  std::vector<std::pair<int, int>> out;
  auto it = sources_.find(path);
  if (it != sources_.end())
    for (const Raster& r : it->second.rasters) out.emplace_back(r.w, r.h);
  std::sort(out.begin(), out.end());
  return out;
}

TextureCache::Raster TextureCache::Upload(SDL_Surface* s, uint32_t tint) {
  Raster r;
  if (!s) return r;
  Bake(s, tint);
  r.w = s->w;
  r.h = s->h;
  r.tint = tint;
  r.opaque = AllOpaque(s);
  r.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!r.texture) return r;
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  return r;
}

TextureCache::Source& TextureCache::Load(const std::string& path) {
  Source& src = sources_[path];
  if (src.loaded) return src;
  src.loaded = true;
  if (loader_.IsVector(path)) {
    // Only the size now; pictures are rasterised at the sizes they are drawn.
    SDL_Point n = loader_.NativeSize(path);
    src.native = {static_cast<float>(n.x), static_cast<float>(n.y)};
    return src;
  }
  src.bitmap = Upload(loader_.Render(path, 0, 0), kPlainTint);
  src.bitmapReady = src.bitmap.texture != nullptr;
  if (src.bitmapReady) src.native = {static_cast<float>(src.bitmap.w), static_cast<float>(src.bitmap.h)};
  return src;
}

Vec2 TextureCache::NativeSize(const std::string& path) {
  if (path.empty()) return {0, 0};
  return Load(path).native;
}

void TextureCache::EndFrame() {
  ++frame_;
  spentMs_ = 0;
}

bool TextureCache::InBudget() const { return spentMs_ < kBudgetMs; }

TextureCache::Raster* TextureCache::Find(Source& src, int w, int h, uint32_t tint) {
  for (Raster& r : src.rasters)
    if (r.w == w && r.h == h && r.tint == tint) return &r;
  return nullptr;
}

bool TextureCache::Settled(Source& src, int w, int h, uint32_t tint) {
  if (src.wanted.size() > 32) {
    // Sizes of a finished animation are not asked for again.
    for (auto it = src.wanted.begin(); it != src.wanted.end();)
      it = it->second.lastFrame + 1 < frame_ ? src.wanted.erase(it) : std::next(it);
  }
  Wanted& want = src.wanted[KeyOf(w, h, tint)];
  if (want.lastFrame + 1 == frame_)
    ++want.frames;
  else if (want.lastFrame != frame_)
    want.frames = 1;
  want.lastFrame = frame_;
  return want.frames >= kSettleFrames;
}

void TextureCache::Evict(Source& src) {
  if (src.rasters.size() < kRastersPerPicture) return;
  auto oldest = std::min_element(src.rasters.begin(), src.rasters.end(),
                                 [](const Raster& a, const Raster& b) { return a.used < b.used; });
  if (oldest->texture) SDL_DestroyTexture(oldest->texture);
  src.rasters.erase(oldest);
}

TextureCache::Raster* TextureCache::NearPlain(Source& src, int w, int h) {
  Raster* near = nullptr;
  int want = std::max(w, h);
  for (Raster& r : src.rasters) {
    if (r.tint != kPlainTint) continue;
    int have = std::max(r.w, r.h);
    if (have * 2 >= want && have <= want * 2 &&
        (!near || std::abs(have - want) < std::abs(std::max(near->w, near->h) - want)))
      near = &r;
  }
  return near;
}

void TextureCache::Prepare(const std::vector<Want>& wanted) {
  struct Job {
    Source* src;
    std::string file;
    int w, h;
    SDL_Surface* out = nullptr;
  };
  std::vector<Job> jobs;
  for (const Want& want : wanted) {
    Source& src = Load(*want.path);
    if (src.native.x <= 0 || src.native.y <= 0 || src.bitmapReady) continue;
    int w = std::clamp(want.w, 1, kMaxRaster), h = std::clamp(want.h, 1, kMaxRaster);
    if (Find(src, w, h, kPlainTint) || NearPlain(src, w, h)) continue;
    bool dup = false;
    for (const Job& j : jobs) dup = dup || (j.src == &src && j.w == w && j.h == h);
    if (dup) continue;
    jobs.push_back({&src, loader_.FileOf(*want.path), w, h});
  }
  // One picture is as quick on this thread; Get makes it.
  if (jobs.size() < 2) return;
#ifdef __EMSCRIPTEN__
  unsigned cores = 1;  // the browser build has no threads
#else
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#endif
  size_t helpers = std::min<size_t>({jobs.size() - 1, cores - 1, 3});
  std::atomic<size_t> next{0};
  auto work = [&jobs, &next] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
      jobs[i].out = SpriteLoader::RenderSvgFile(jobs[i].file, jobs[i].w, jobs[i].h);
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  // Textures are made on the renderer's thread. A picture that failed is left to Get,
  // which reports it.
  for (Job& j : jobs) {
    if (!j.out) continue;
    Evict(*j.src);
    Raster r = Upload(j.out, kPlainTint);
    if (!r.texture) continue;
    r.used = frame_;
    j.src->rasters.push_back(r);
  }
}

TextureCache::Raster* TextureCache::Make(const std::string& path, Source& src, int w, int h, uint32_t tint) {
  Evict(src);
  double start = NowMs();
  Raster r = Upload(loader_.Render(path, w, h), tint);
  spentMs_ += NowMs() - start;
  src.wanted.erase(KeyOf(w, h, tint));
  if (!r.texture) return nullptr;
  src.rasters.push_back(r);
  return &src.rasters.back();
}

TextureCache::Picture TextureCache::Get(const std::string& path, int w, int h, SDL_Color tint) {
  Source& src = Load(path);
  if (src.native.x <= 0 || src.native.y <= 0) return {};
  w = std::clamp(w, 1, kMaxRaster);
  h = std::clamp(h, 1, kMaxRaster);
  uint32_t t = Pack(tint);
  auto picture = [this](Raster* r, bool tinted) {
    r->used = frame_;
    return Picture{r->texture, r->w, r->h, tinted, r->opaque};
  };
  Raster* plain = Find(src, w, h, kPlainTint);
  if (t != kPlainTint) {
    if (Raster* baked = Find(src, w, h, t)) return picture(baked, true);
    // A tint that holds is baked once its size has a raster of its own.
    if (plain && Settled(src, w, h, t) && InBudget()) {
      if (Raster* baked = Make(path, src, w, h, t)) return picture(baked, true);
      plain = Find(src, w, h, kPlainTint);  // making may have dropped it
    }
  }
  if (plain) return picture(plain, false);
  // The nearest raster within half to twice the size, else the native bitmap.
  Raster* near = NearPlain(src, w, h);
  if (!near && src.bitmapReady) near = &src.bitmap;
  if (near && (!Settled(src, w, h, kPlainTint) || !InBudget())) return picture(near, false);
  bool fallback = near == &src.bitmap;
  if (Raster* made = Make(path, src, w, h, kPlainTint)) return picture(made, false);
  return fallback ? picture(&src.bitmap, false) : Picture{};
}

}  // namespace tn
