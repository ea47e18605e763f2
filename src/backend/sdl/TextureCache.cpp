#include "backend/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tn {

namespace {

constexpr int kMaxRaster = 2048;
// Rasterising for settled sizes stops for the frame past this, so a screen that
// settles all at once spreads the work over a few frames.
constexpr double kBudgetMs = 4.0;
constexpr uint32_t kPlainTint = 0xffffffff;
// Blocks from this size on are mapped on their own.
constexpr size_t kMappedBytes = size_t{1} << 20;
// Freeing this much at once gives the heap's free memory back to the system.
constexpr size_t kReturnBytes = size_t{4} << 20;

// Red ends up in the top byte and alpha in the lowest, so opaque white packs to 0xffffffff and
// compares equal to kPlainTint.
uint32_t Pack(SDL_Color c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// Width starts at bit 52, height at bit 40 and the tint fills the low 32 bits. Sizes are clamped
// to 2048, which fits the 12 bits each has, so two different requests cannot share a key. Raising
// kMaxRaster to 4096 or more would break that.
uint64_t KeyOf(int w, int h, uint32_t tint) {
  return (static_cast<uint64_t>(w) << 52) ^ (static_cast<uint64_t>(h) << 40) ^ tint;
}

size_t RasterBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

size_t RasterBytes(const SDL_Rect& r) { return RasterBytes(r.w, r.h); }

double NowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, FileLookup lookup)
    : renderer_(renderer), loader_(std::move(lookup)) {
#if defined(__GLIBC__)
  // Screen-sized rasters are mapped on their own and given back when freed, rather than
  // left in the heap once its threshold has grown past them (which kept the pictures
  // of every scene visited in the process's memory).
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBytes));
#endif
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = Upload(s, kPlainTint, true).texture;
  }
}

TextureCache::~TextureCache() {
  for (auto& [path, src] : sources_) {
    if (src.bitmap.texture) SDL_DestroyTexture(src.bitmap.texture);
    for (Raster& r : src.rasters)
      if (r.texture) SDL_DestroyTexture(r.texture);
    for (Pending& p : src.pending)
      if (p.texture) SDL_DestroyTexture(p.texture);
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

TextureCache::Raster TextureCache::Upload(SDL_Surface* s, uint32_t tint, bool opaque) {
  return s ? Upload(s, tint, opaque, s->w, s->h, {0, 0, s->w, s->h}) : Raster{};
}

TextureCache::Raster TextureCache::Upload(SDL_Surface* s, uint32_t tint, bool opaque, int w, int h, SDL_Rect part) {
  SDL_Texture* texture = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
  if (s) SDL_FreeSurface(s);
  return Adopt(texture, tint, opaque, w, h, part);
}

TextureCache::Raster TextureCache::Adopt(SDL_Texture* texture, uint32_t tint, bool opaque, int w, int h, SDL_Rect part) {
  Raster r;
  r.w = w;
  r.h = h;
  r.tint = tint;
  r.opaque = opaque && part.w == w && part.h == h;
  r.crop = part;
  r.texture = texture;
  if (!texture) return r;
  bytes_ += RasterBytes(r.crop);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return r;
}

bool TextureCache::Uploadable(SDL_Surface* s) {
  // The renderer must take the surface's format as it is, as a copy of the whole
  // surface would.
  if (!formatKnown_) {
    formatKnown_ = true;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) format_ = info.texture_formats[0];
  }
  return format_ != SDL_PIXELFORMAT_UNKNOWN && s->format->format == format_;
}

TextureCache::Source& TextureCache::Load(const std::string& path) {
  Source& src = sources_[path];
  if (src.loaded) return src;
  src.loaded = true;
  src.file = loader_.FileOf(path);
  src.vector = loader_.IsVector(path);
  if (src.vector) {
    // Only the size now; pictures are rasterised at the sizes they are drawn.
    SDL_Point n = loader_.NativeSize(path);
    src.native = {static_cast<float>(n.x), static_cast<float>(n.y)};
    src.blank = loader_.Blank(path);
    return src;
  }
  SDL_Surface* bitmap = loader_.Render(path, 0, 0);
  src.bitmap = Upload(bitmap, kPlainTint, RasterWorkers::AllOpaque(bitmap));
  src.bitmapReady = src.bitmap.texture != nullptr;
  if (src.bitmapReady) src.native = {static_cast<float>(src.bitmap.w), static_cast<float>(src.bitmap.h)};
  return src;
}

bool TextureCache::Made(const Raster& r) { return r.texture || (r.w > 0 && r.crop.w == 0); }

bool TextureCache::Drawable(const Source& src) {
  return src.native.x > 0 && src.native.y > 0 && !src.broken && !src.blank;
}

Vec2 TextureCache::NativeSize(const std::string& path) {
  // Returns before Load, which would otherwise add an entry for the empty path.
  if (path.empty()) return {0, 0};
  return Load(path).native;
}

void TextureCache::SetBudget(size_t bytes) {
  budget_ = bytes;
  workers_.SetWaitingLimit(bytes / 4);
}

void TextureCache::EndFrame() {
  Trim();
  ++frame_;
  spentMs_ = 0;
  uploaded_ = false;
}

void TextureCache::Free(Raster& r) {
  if (!r.texture) return;
  SDL_DestroyTexture(r.texture);
  r.texture = nullptr;
  bytes_ -= std::min(bytes_, RasterBytes(r.crop));
}

void TextureCache::Trim() {
  // Rasters being made count already: a new screen's pictures push out the last
  // one's before they come, rather than both being held at once.
  size_t coming = 0;
  for (const Source* src : busy_)
    for (const Pending& p : src->pending) coming += RasterBytes(p.w, p.h);
  size_t budget = budget_ - std::min(budget_, coming);
  if (bytes_ <= budget) return;
  struct Old {
    uint64_t used;
    Source* src;
    int w, h;
    uint32_t tint;
  };
  std::vector<Old> old;
  for (auto& [path, src] : sources_)
    for (const Raster& r : src.rasters)
      if (r.used + kGraceFrames < frame_) old.push_back({r.used, &src, r.w, r.h, r.tint});
  std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
  size_t before = bytes_;
  for (const Old& o : old) {
    if (bytes_ <= budget) break;
    Source& src = *o.src;
    auto it = std::find_if(src.rasters.begin(), src.rasters.end(),
                           [&o](const Raster& r) { return r.w == o.w && r.h == o.h && r.tint == o.tint; });
    Free(*it);
    src.rasters.erase(it);
    // A picture with nothing left gives back its parsed document too.
    if (src.rasters.empty() && src.pending.empty()) {
      src.doc.reset();
      src.docRead = false;
      src.wanted.clear();
    }
  }
#if defined(__GLIBC__)
  // The pictures of a screen that was left: their memory goes back to the system
  // rather than waiting in the heap (and the worker threads' heaps) for more.
  if (before - bytes_ >= kReturnBytes) malloc_trim(0);
#endif
}

// Tested before a raster is started, not during it, so one begun at 3.9 ms may run well past the
// limit; the next one then waits for a later frame.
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
  if (want.frames == 1 && src.newSizes[2] != frame_) {
    src.newSizes[0] = src.newSizes[1];
    src.newSizes[1] = src.newSizes[2];
    src.newSizes[2] = frame_;
  }
  return want.frames >= kSettleFrames;
}

bool TextureCache::CloseEnough(const Source& src, const Raster& near, int w, int h) const {
  bool moving = src.newSizes[0] != 0 && src.newSizes[0] + kMovingFrames >= frame_;
  int want = std::max(w, h), have = std::max(near.w, near.h);
  return moving && w * h <= kCloseEnoughPixels && std::abs(have - want) * 100 <= kCloseEnoughPercent * want;
}

void TextureCache::Evict(Source& src) {
  if (src.rasters.size() < kRastersPerPicture) return;
  auto oldest = std::min_element(src.rasters.begin(), src.rasters.end(),
                                 [](const Raster& a, const Raster& b) { return a.used < b.used; });
  Free(*oldest);
  src.rasters.erase(oldest);
}

// Compares longer sides only. For a wanted side of 100 it accepts 50 to 200, and between 80 and
// 130 it takes 80, being 20 away rather than 30.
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

std::shared_ptr<const SvgDocument> TextureCache::BandsOf(Source& src, int w, int h) {
  if (static_cast<int64_t>(w) * h < 2 * RasterWorkers::kBandPixels || workers_.threads() < 2) return nullptr;
  if (!src.docRead) {
    // Marked before reading, so a document that cannot be read is not read again for each large
    // raster.
    src.docRead = true;
    src.doc = SvgDocument::Read(src.file);
  }
  if (!src.doc) return nullptr;
  // Bands stretch the picture to the size; a whole one is fitted into it and then
  // stretched. Only where fitting fills the size exactly do both give the same pixels.
  float nw = static_cast<float>(src.doc->width()), nh = static_cast<float>(src.doc->height());
  // The scale that fits the document inside the size. A 100 × 50 document fills 200 × 100 exactly
  // at k = 2, but for 200 × 120 the fitted height is still 100, so the picture is made whole.
  float k = std::min(static_cast<float>(w) / nw, static_cast<float>(h) / nh);
  bool exact = static_cast<int>(std::ceil(nw * k)) == w && static_cast<int>(std::ceil(nh * k)) == h;
  return exact ? src.doc : nullptr;
}

RasterWorkers::JobPtr TextureCache::Request(Source& src, int w, int h, uint32_t tint, bool urgent) {
  for (const Pending& p : src.pending)
    if (p.w == w && p.h == h && p.tint == tint) return p.job;
  if (src.pending.empty()) busy_.push_back(&src);
  src.pending.push_back({w, h, tint, urgent, workers_.Submit(src.file, w, h, tint, urgent, BandsOf(src, w, h), cropping_)});
  return src.pending.back().job;
}

bool TextureCache::MayUpload(RasterWorkers::Clock::time_point until) const {
  // At least one step a frame, so a late frame still makes progress.
  return !uploaded_ || RasterWorkers::Clock::now() < until;
}

bool TextureCache::UploadBands(Pending& p, SDL_Surface* s, RasterWorkers::Clock::time_point until) {
  if (!p.texture) {
    // Made empty first (the renderer clears its pixels), then filled band by band.
    p.texture = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    uploaded_ = true;
    if (!p.texture) return true;
  }
  int band = std::max(1, static_cast<int>(kBandBytes / static_cast<size_t>(s->pitch)));
  while (p.rows < s->h) {
    if (!MayUpload(until)) return false;
    int n = std::min(band, s->h - p.rows);
    SDL_Rect rows{0, p.rows, s->w, n};
    SDL_UpdateTexture(p.texture, &rows, static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(p.rows) * static_cast<size_t>(s->pitch), s->pitch);
    p.rows += n;
    uploaded_ = true;
  }
  return true;
}

bool TextureCache::Collect(Source& src, RasterWorkers::Clock::time_point until) {
  for (auto it = src.pending.begin(); it != src.pending.end();) {
    RasterWorkers::Job& job = *it->job;
    if (!job.done.load(std::memory_order_acquire)) {
      ++it;
      continue;
    }
    if (job.out && !MayUpload(until)) return false;
    src.wanted.erase(KeyOf(it->w, it->h, it->tint));
    // A picture of which nothing shows comes without pixels, and no error.
    bool shows = job.out || !job.error.empty();
    if (!job.out && shows && !src.broken) {
      // Not asked for again: it would fail on every frame.
      src.broken = true;
      std::fprintf(stderr, "tilenest: cannot rasterise picture %s: %s\n", src.file.c_str(), job.error.c_str());
    }
    if ((job.out || !shows) && !Find(src, it->w, it->h, it->tint)) {
      SDL_Surface* s = job.out;
      bool banded = banding_ && s && RasterBytes(s->w, s->h) >= kBandedBytes && Uploadable(s);
      // A big raster goes up over a few frames rather than holding one up.
      if (banded && !UploadBands(*it, s, until)) return false;
      Evict(src);
      Raster r;
      if (banded) {
        r = Adopt(it->texture, it->tint, job.opaque, it->w, it->h, job.part);
        it->texture = nullptr;
        SDL_FreeSurface(s);
      } else {
        r = Upload(s, it->tint, job.opaque, it->w, it->h, job.part);
      }
      uploaded_ = true;
      if (Made(r)) {
        r.used = frame_;
        src.rasters.push_back(r);
      }
    } else if (job.out) {
      SDL_FreeSurface(job.out);
    }
    if (it->texture) SDL_DestroyTexture(it->texture);
    job.out = nullptr;
    workers_.Taken(job);
    it = src.pending.erase(it);
  }
  return true;
}

void TextureCache::CollectAll(RasterWorkers::Clock::time_point until) {
  for (size_t i = 0; i < busy_.size();) {
    bool all = Collect(*busy_[i], until);
    if (busy_[i]->pending.empty()) {
      busy_[i] = busy_.back();
      busy_.pop_back();
    } else {
      ++i;
    }
    if (!all) return;
  }
}

bool TextureCache::Has(const std::string& path, int w, int h) {
  Source& src = Load(path);
  if (!Drawable(src)) return true;  // nothing will come
  if (src.bitmapReady) return true;
  w = std::clamp(w, 1, kMaxRaster);
  h = std::clamp(h, 1, kMaxRaster);
  return Find(src, w, h, kPlainTint) || NearPlain(src, w, h);
}

bool TextureCache::Prepare(const std::vector<Want>& wanted, bool live, RasterWorkers::Clock::time_point deadline) {
  live_ = live && workers_.threads() > 0;
  // A live frame turns finished pixels into textures until its deadline.
  RasterWorkers::Clock::time_point until = live_ ? deadline : RasterWorkers::Clock::time_point::max();
  CollectAll(until);
  std::vector<RasterWorkers::JobPtr> jobs;
  workers_.Hold();
  for (const Want& want : wanted) {
    Source& src = Load(*want.path);
    if (!src.vector || !Drawable(src)) continue;
    int w = std::clamp(want.w, 1, kMaxRaster), h = std::clamp(want.h, 1, kMaxRaster);
    // Something to scale is enough here; Get asks for the exact size once it has settled.
    if (Find(src, w, h, kPlainTint) || NearPlain(src, w, h)) continue;
    jobs.push_back(Request(src, w, h, kPlainTint, true));
  }
  workers_.Release();
  if (jobs.empty()) return true;
  // A failed job also has a null out, so it ends the wait as well. done is checked first because
  // out belongs to the worker until then.
  auto uploaded = [&jobs] {
    return std::all_of(jobs.begin(), jobs.end(), [](const RasterWorkers::JobPtr& j) {
      return j->done.load(std::memory_order_acquire) && !j->out;
    });
  };
  if (!live_) {
    workers_.Wait(jobs, until, true);
    CollectAll(until);
    return true;
  }
  // Each picture is turned into a texture as soon as it is ready, so the uploads
  // are done by the time the last one is.
  for (;;) {
    // Read before collecting: a job that finishes between the collecting and the wait has then
    // already moved the count past seen.
    uint64_t seen = workers_.finished();
    CollectAll(until);
    if (uploaded()) return true;
    if (RasterWorkers::Clock::now() >= until) return false;
    workers_.WaitFinished(seen, until);
  }
}

TextureCache::Raster* TextureCache::Make(const std::string& path, Source& src, int w, int h, uint32_t tint,
                                         bool urgent) {
  if (src.vector && live_) {
    // One sharper raster of a picture at a time: a slow zoom settles on size after
    // size, and all but the last would be stale by the time they were made.
    bool sharpening = std::any_of(src.pending.begin(), src.pending.end(), [](const Pending& p) { return !p.urgent; });
    if (urgent || !sharpening) Request(src, w, h, tint, urgent);  // taken in by a coming frame
    return nullptr;
  }
  if (!urgent && !InBudget()) return nullptr;
  double start = NowMs();
  if (src.vector) {
    workers_.Wait({Request(src, w, h, tint, urgent)}, RasterWorkers::Clock::time_point::max(), true);
    Collect(src, RasterWorkers::Clock::time_point::max());
  } else {
    Evict(src);
    SDL_Surface* s = loader_.Render(path, w, h);
    bool rendered = s != nullptr;
    RasterWorkers::Bake(s, tint);
    bool opaque = RasterWorkers::AllOpaque(s);
    SDL_Rect part = s ? SDL_Rect{0, 0, s->w, s->h} : SDL_Rect{};
    if (s && !opaque && cropping_) s = RasterWorkers::Crop(s, part);
    Raster r = rendered ? Upload(s, tint, opaque, w, h, part) : Raster{};
    src.wanted.erase(KeyOf(w, h, tint));
    if (Made(r)) src.rasters.push_back(r);
  }
  spentMs_ += NowMs() - start;
  Raster* made = Find(src, w, h, tint);
  if (made) made->used = frame_;
  return made;
}

TextureCache::Picture TextureCache::Get(const std::string& path, int w, int h, SDL_Color tint) {
  Source& src = Load(path);
  if (!Drawable(src)) return {};
  w = std::clamp(w, 1, kMaxRaster);
  h = std::clamp(h, 1, kMaxRaster);
  uint32_t t = Pack(tint);
  auto picture = [this](Raster* r, bool tinted) {
    r->used = frame_;
    return Picture{r->texture, r->w, r->h, tinted, r->opaque, r->crop};
  };
  Raster* plain = Find(src, w, h, kPlainTint);
  if (t != kPlainTint) {
    if (Raster* baked = Find(src, w, h, t)) return picture(baked, true);
    // A tint that holds is baked once its size has a raster of its own.
    if (plain && Settled(src, w, h, t)) {
      if (Raster* baked = Make(path, src, w, h, t, false)) return picture(baked, true);
      plain = Find(src, w, h, kPlainTint);  // making may have dropped it
    }
  }
  if (plain) return picture(plain, false);
  // The nearest raster within half to twice the size, else the native bitmap.
  Raster* near = NearPlain(src, w, h);
  if (!near && src.bitmapReady) near = &src.bitmap;
  if (near && (!Settled(src, w, h, kPlainTint) || CloseEnough(src, *near, w, h))) return picture(near, false);
  bool fallback = near != nullptr;
  if (Raster* made = Make(path, src, w, h, kPlainTint, !fallback)) return picture(made, false);
  // Making may have moved the rasters.
  near = fallback ? NearPlain(src, w, h) : nullptr;
  if (!near && fallback && src.bitmapReady) near = &src.bitmap;
  return near ? picture(near, false) : Picture{};
}

}  // namespace tn
