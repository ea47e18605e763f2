#include "backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/ui/FillShape.h"

namespace tn {

namespace {

// The unchanged bottom is made the layer from this many items on, and a layer that
// the unchanged bottom outgrew is made again after this many frames.
constexpr size_t kMinLayerItems = 2;
constexpr int kRegrowFrames = 10;

// Clamping comes first because a Uint8 would wrap: 1.2 gives 255 here, where 306 would become 50.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// A picture that shows, so it needs a raster.
bool ShowsPicture(const DrawItem& it) {
  // Draw and Missing share this test, so the pictures counted as missing are among those that were
  // asked for.
  return it.kind == DrawItem::Kind::Sprite && !it.sprite.empty() && it.color.a > 0 && it.size.x > 0 && it.size.y > 0;
}

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether two items draw the same pixels.
bool SameLook(const DrawItem& a, const DrawItem& b) {
  // Floats are compared exactly, so a move of less than a pixel counts as a change too.
  if (a.kind != b.kind || a.center.x != b.center.x || a.center.y != b.center.y || a.size.x != b.size.x ||
      a.size.y != b.size.y || a.rotation != b.rotation || !SameColor(a.color, b.color) || a.flipX != b.flipX ||
      a.flipY != b.flipY || a.fill != b.fill || a.clipped != b.clipped)
    return false;
  // Fill and clip values count only while they are in use; leftovers in an unused field must not
  // cost the layer.
  if (a.fill != FillMethod::None &&
      (a.fillAmount != b.fillAmount || a.fillOrigin != b.fillOrigin || a.fillClockwise != b.fillClockwise))
    return false;
  if (a.clipped && (a.clip.minX != b.clip.minX || a.clip.minY != b.clip.minY || a.clip.maxX != b.clip.maxX ||
                    a.clip.maxY != b.clip.maxY))
    return false;
  if (a.kind == DrawItem::Kind::Text)
    return a.text == b.text && a.fontSize == b.fontSize && a.align == b.align && a.bold == b.bold;
  return a.sprite == b.sprite;
}

// The part of a convex polygon (in the picture's unit square) where a cropped
// raster has pixels: the crop, mirrored with the picture.
std::vector<Vec2> ClipToCrop(std::vector<Vec2> poly, const DrawItem& item, const TextureCache::Picture& pic) {
  float x0 = static_cast<float>(pic.crop.x) / static_cast<float>(pic.w);
  float x1 = static_cast<float>(pic.crop.x + pic.crop.w) / static_cast<float>(pic.w);
  float y0 = static_cast<float>(pic.crop.y) / static_cast<float>(pic.h);
  float y1 = static_cast<float>(pic.crop.y + pic.crop.h) / static_cast<float>(pic.h);
  if (item.flipX) std::tie(x0, x1) = std::make_pair(1 - x1, 1 - x0);
  if (item.flipY) std::tie(y0, y1) = std::make_pair(1 - y1, 1 - y0);
  // One edge at a time: keep the side where inside(p) >= 0.
  auto cut = [&poly](auto inside) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < poly.size(); ++i) {
      Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      float da = inside(a), db = inside(b);
      if (da >= 0) kept.push_back(a);
      if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    poly = std::move(kept);
  };
  cut([x0](Vec2 p) { return p.x - x0; });
  cut([x1](Vec2 p) { return x1 - p.x; });
  cut([y0](Vec2 p) { return p.y - y0; });
  cut([y1](Vec2 p) { return y1 - p.y; });
  return poly;
}

// Cuts part (fractions of the picture) to where a cropped raster has pixels, mirrored
// with the picture; false when nothing of it is left.
bool IntoCrop(const DrawItem& item, const TextureCache::Picture& pic, SDL_FRect& part) {
  if (!pic.cropped()) return true;
  const SDL_Rect& k = pic.crop;
  float x0 = static_cast<float>(k.x) / static_cast<float>(pic.w), x1 = static_cast<float>(k.x + k.w) / static_cast<float>(pic.w);
  float y0 = static_cast<float>(k.y) / static_cast<float>(pic.h), y1 = static_cast<float>(k.y + k.h) / static_cast<float>(pic.h);
  if (item.flipX) std::tie(x0, x1) = std::make_pair(1 - x1, 1 - x0);
  if (item.flipY) std::tie(y0, y1) = std::make_pair(1 - y1, 1 - y0);
  float l = std::max(part.x, x0), r = std::min(part.x + part.w, x1);
  float t = std::max(part.y, y0), b = std::min(part.y + part.h, y1);
  if (r <= l || b <= t) return false;
  part = {l, t, r - l, b - t};
  return true;
}

// A failed query counts as not software, which leaves layer keeping off.
bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), software_(IsSoftware(renderer)), layering_(software_) {
  // Turning pictures costs only in software.
  if (layering_) turned_ = std::make_unique<TurnedPictures>(renderer);
}

// The layer is a texture of renderer_, so this object must go before the SDL renderer does.
DrawListRenderer::~DrawListRenderer() { DropLayer(); }

// Switching on also allows another try after UseLayer turned layers off because a render target
// failed.
void DrawListRenderer::SetLayerCaching(bool on) {
  layering_ = on;
  if (!on) DropLayer();
}

void DrawListRenderer::ForgetLayer() {
  layerItems_ = 0;
  longerFrames_ = 0;
}

// Works without a layer too. The remembered items and output size stay, so UseLayer can drop a
// layer and build the next one in the same call.
void DrawListRenderer::DropLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerItems_ = 0;
  longerFrames_ = 0;
}

DrawListRenderer::PixelRect DrawListRenderer::OutputRect(const DrawItem& item) const {
  // The size is rounded on its own and the position follows from it, so a moving item keeps asking
  // for the same raster. At scale 1.5 an item 33 wide is 49.5, so 50 pixels; centred on output x
  // 100 it starts at 75. A tiny item still gets one pixel.
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  int w = std::max(1, static_cast<int>(std::lround(item.size.x * s)));
  int h = std::max(1, static_cast<int>(std::lround(item.size.y * s)));
  return {static_cast<int>(std::lround(c.x - static_cast<float>(w) * 0.5f)),
          static_cast<int>(std::lround(c.y - static_cast<float>(h) * 0.5f)), w, h};
}

DrawListRenderer::PixelRect DrawListRenderer::ClipRect(const DrawItem& item) const {
  Vec2 a = viewport_.ToOutput({item.clip.minX, item.clip.minY});
  Vec2 b = viewport_.ToOutput({item.clip.maxX, item.clip.maxY});
  return {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::ceil(b.x - a.x)),
          static_cast<int>(std::ceil(b.y - a.y))};
}

size_t DrawListRenderer::FirstVisible(const DrawList& list) {
  Rect a = viewport_.area();
  // Goes from the top down, so the first hit is the highest hider and the most items are skipped.
  for (size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& it = list.items[i];
    if (it.kind != DrawItem::Kind::Sprite || it.rotation != 0 || it.clipped || it.color.a < 1 ||
        (it.fill != FillMethod::None && it.fillAmount < 1))
      continue;
    PixelRect r = OutputRect(it);
    // Only the letterboxed area has to be covered; Render checks separately whether the bars are
    // covered as well.
    if (r.x > a.minX || r.y > a.minY || r.x + r.w < a.maxX || r.y + r.h < a.maxY) continue;
    if (it.sprite.empty()) return i;
    // Whether a picture is opaque is known only from its raster, so one with nothing to draw yet
    // cannot hide what lies below it.
    TextureCache::Picture p = textures_.Get(it.sprite, r.w, r.h, ToSdl(it.color));
    if (p.texture && p.opaque && (p.tinted || ToSdl(it.color).a == 255)) return i;
  }
  // Item 0 being the hider gives 0 as well; either way drawing starts at the first item.
  return 0;
}

// Draws into the current render target, which is the layer while UseLayer builds one. The whole
// target turns black first, so the letterbox bars stay black around the list's clear colour.
void DrawListRenderer::DrawBackground(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bg = ToSdl(list.clearColor);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  Rect a = viewport_.area();
  SDL_FRect area{a.minX, a.minY, a.Width(), a.Height()};
  SDL_RenderFillRectF(renderer_, &area);
}

DrawListRenderer::PixelRect DrawListRenderer::Extent(const DrawItem& item) const {
  constexpr int kMargin = 2;
  if (item.size.x <= 0 || item.size.y <= 0) return {0, 0, 1 << 15, 1 << 15};  // the whole output
  PixelRect r = OutputRect(item);
  if (item.rotation != 0) {
    // Turned any way, it stays within the circle through its corners.
    int d = static_cast<int>(std::ceil(std::hypot(static_cast<float>(r.w), static_cast<float>(r.h))));
    r = {r.x + r.w / 2 - d / 2 - 1, r.y + r.h / 2 - d / 2 - 1, d + 2, d + 2};
  }
  return {r.x - kMargin, r.y - kMargin, r.w + 2 * kMargin, r.h + 2 * kMargin};
}

void DrawListRenderer::Mark(PixelRect r) {
  if (!marking_ || r.w <= 0 || r.h <= 0) return;
  if (marked_.w <= 0 || marked_.h <= 0) {
    marked_ = r;
    return;
  }
  int l = std::min(marked_.x, r.x), t = std::min(marked_.y, r.y);
  int rt = std::max(marked_.x + marked_.w, r.x + r.w), b = std::max(marked_.y + marked_.h, r.y + r.h);
  marked_ = {l, t, rt - l, b - t};
}

void DrawListRenderer::DrawItems(const DrawList& list, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = list.items[i];
    if (item.color.a <= 0) continue;
    drawing_ = marking_ && i - from < drawn_.size() ? &drawn_[i - from] : nullptr;
    Mark(Extent(item));
    if (item.kind == DrawItem::Kind::Text)
      DrawText(item);
    else
      DrawSprite(item);
  }
  drawing_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

size_t DrawListRenderer::UseLayer(const DrawList& list, size_t from, size_t limit, int outW, int outH) {
  // How many bottom items look as they did last frame (a picture not drawn yet ends them).
  size_t same = 0;
  if (list.width == previousW_ && list.height == previousH_ && outW == layerW_ && outH == layerH_) {
    size_t n = std::min({list.items.size(), previous_.size(), limit});
    while (same < n && SameLook(list.items[same], previous_[same])) ++same;
  }
  previous_.assign(list.items.begin(), list.items.end());
  previousW_ = list.width;
  previousH_ = list.height;
  if (outW != layerW_ || outH != layerH_) DropLayer();
  layerW_ = outW;
  layerH_ = outH;
  // The layer's pixels are drawn again, into the same texture: a screenful of memory
  // made anew would cost more than the drawing.
  if (layerItems_ > 0 && same < layerItems_) ForgetLayer();
  if (layerItems_ > 0 && same > layerItems_ && ++longerFrames_ >= kRegrowFrames) ForgetLayer();
  if (layerItems_ > 0 || same < kMinLayerItems || same <= from) return layerItems_;
  if (!layer_) {
    // In the window's own format the layer is copied out as plain memory.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format)) format = SDL_PIXELFORMAT_ARGB8888;
    layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, outW, outH);
    if (!layer_) {
      layering_ = false;  // no render targets here: draw everything
      return 0;
    }
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
    DropLayer();
    layering_ = false;
    return 0;
  }
  if (from == 0) DrawBackground(list);
  intoLayer_ = true;
  DrawItems(list, from, same);
  intoLayer_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  layerMade_ = true;
  layerItems_ = same;
  longerFrames_ = 0;
  return layerItems_;
}

size_t DrawListRenderer::Missing(const DrawList& list, float& share) {
  // The list's size stands for nothing missing. Going downwards, the last hit is the lowest
  // missing picture, which caps the layer.
  size_t first = list.items.size();
  double area = 0;
  for (size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& it = list.items[i];
    if (!ShowsPicture(it)) continue;
    PixelRect r = OutputRect(it);
    if (textures_.Has(it.sprite, r.w, r.h)) continue;
    first = i;
    // Opacity weighs the area: a missing 400 × 300 picture at alpha 0.5 in an 800 × 600 area
    // counts 60000 / 480000 = 0.125, below kHoldShare. Overlapping pictures add up, so the share
    // can exceed 1.
    area += static_cast<double>(r.w) * r.h * std::min(1.0f, it.color.a);
  }
  Rect a = viewport_.area();
  double whole = std::max(1.0, static_cast<double>(a.Width()) * a.Height());
  share = static_cast<float>(area / whole);
  return first;
}

void DrawListRenderer::Draw(const DrawList& list, int outW, int outH) {
  viewport_ = Viewport(outW, outH, list.width, list.height);
  if (live_ && haveShown_ && (list.width > list.height) != (shown_.width > shown_.height)) {
    ShowTurning(list, outW, outH);
    return;
  }
  // A new screen needs many rasters at once: they are made side by side first (a
  // live frame waits for them only briefly).
  wants_.clear();
  for (const DrawItem& it : list.items) {
    if (!ShowsPicture(it)) continue;
    PixelRect r = OutputRect(it);
    wants_.push_back({&it.sprite, r.w, r.h});
  }
  // Waiting must not make a frame that is late already later still.
  using Clock = RasterWorkers::Clock;
  auto ms = [](double v) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(v)); };
  Clock::time_point now = Clock::now();
  // Waiting longer is worth it only where it saves showing the last frame again.
  float share = 0;
  if (live_) Missing(list, share);
  Clock::time_point deadline = now + ms(share >= kHoldShare ? kWaitMs : kShortWaitMs);
  if (haveShown_) deadline = std::max(now, std::min(deadline, lastEnd_ + ms(kLatestMs)));
  bool ready = textures_.Prepare(wants_, live_, deadline);
  size_t limit = list.items.size();
  held_ = false;
  if (!ready) {
    limit = Missing(list, share);
    // Most of a new screen is still being rasterised: the last frame stays up.
    held_ = share >= kHoldShare && heldRun_ < kMaxHeldFrames && haveShown_;
  }
  content_ = !held_ && !list.items.empty();
  unchanged_ = false;
  if (held_) {
    ++heldRun_;
    ++heldTotal_;
    // The output still shows that frame, unless its size changed since.
    unchanged_ = outW == shownW_ && outH == shownH_;
    if (!unchanged_) Render(shown_, outW, outH, shown_.items.size());
    shownW_ = outW;
    shownH_ = outH;
  } else {
    heldRun_ = 0;
    Render(list, outW, outH, limit);
    if (live_) {
      shown_ = list;
      haveShown_ = true;
      shownW_ = outW;
      shownH_ = outH;
    }
  }
  EndFrame();
}

void DrawListRenderer::ShowTurning(const DrawList& list, int outW, int outH) {
  // The window turns to the other shape on this frame: a screen laid out for one shape
  // is not worth drawing at the other (every picture at a new size, rasterised for one
  // frame), so it shows its clear colour until the next frame.
  DrawList blank;
  blank.width = list.width;
  blank.height = list.height;
  blank.clearColor = list.clearColor;
  held_ = false;
  unchanged_ = false;
  content_ = false;
  heldRun_ = 0;
  Render(blank, outW, outH, 0);
  shown_ = blank;
  shownW_ = outW;
  shownH_ = outH;
  EndFrame();
}

void DrawListRenderer::EndFrame() {
  texts_.EndFrame();
  textures_.EndFrame();
  if (turned_) turned_->EndFrame();
  lastEnd_ = RasterWorkers::Clock::now();
}

void DrawListRenderer::Render(const DrawList& list, int outW, int outH, size_t limit) {
  viewport_ = Viewport(outW, outH, list.width, list.height);
  size_t from = FirstVisible(list);
  // Above a hider that covers the whole output nothing of the background shows.
  bool covered = false;
  if (from > 0) {
    PixelRect r = OutputRect(list.items[from]);
    covered = r.x <= 0 && r.y <= 0 && r.x + r.w >= outW && r.y + r.h >= outH;
  }
  hidden_ = from;
  layerMade_ = false;
  size_t layered = layering_ ? UseLayer(list, from, limit, outW, outH) : 0;
  layered_ = layered;
  SDL_RenderSetClipRect(renderer_, nullptr);
  looks_.clear();
  redrawn_ = list.items.size() - std::min(list.items.size(), layered > 0 ? layered : from);
  if (layered > 0) {
    for (size_t i = layered; i < list.items.size(); ++i) looks_.push_back(Look(list.items[i]));
    if (aboveKnown_ && !layerMade_ && RedrawChanged(list, layered, outW, outH)) {
      drawn_.swap(looks_);
      DrawBars(outW, outH);
      return;
    }
  }
  drawn_.swap(looks_);
  if (layered > 0) {
    // Over the same layer as the last frame only what was drawn over it then needs the
    // layer's pixels back; anywhere else the output shows the layer still.
    if (aboveKnown_ && !layerMade_) {
      SDL_Rect r{above_.x, above_.y, above_.w, above_.h};
      SDL_Rect all{0, 0, outW, outH};
      if (SDL_IntersectRect(&r, &all, &r)) SDL_RenderCopy(renderer_, layer_, &r, &r);
    } else {
      SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    }
    marking_ = true;
    marked_ = {};
    DrawItems(list, layered, list.items.size());
    marking_ = false;
    above_ = marked_;
    aboveKnown_ = true;
  } else {
    aboveKnown_ = false;
    if (!covered) DrawBackground(list);
    DrawItems(list, from, list.items.size());
  }
  DrawBars(outW, outH);
}

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

bool Inside(const SDL_Rect& in, const SDL_Rect& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

// What a label may touch: its box, turned: the circle its corners turn on about c.
SDL_Rect LabelReach(const DrawItem& item, SDL_FRect box, Vec2 c) {
  float mx = box.x, my = box.y, mw = box.w, mh = box.h;
  if (item.rotation != 0) {
    float radius = std::hypot(std::max(std::abs(box.x - c.x), std::abs(box.x + box.w - c.x)), box.h * 0.5f);
    mx = c.x - radius, my = c.y - radius, mw = mh = 2 * radius;
  }
  return {static_cast<int>(std::floor(mx)) - 2, static_cast<int>(std::floor(my)) - 2, static_cast<int>(std::ceil(mw)) + 5,
          static_cast<int>(std::ceil(mh)) + 5};
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect r{};
  SDL_UnionRect(&a, &b, &r);
  return r;
}

}  // namespace

DrawListRenderer::Drawn DrawListRenderer::Look(const DrawItem& item) {
  Drawn d;
  d.item = item;
  if (item.color.a <= 0) return d;
  PixelRect e = Extent(item);
  d.reach = e;
  PixelRect out = OutputRect(item);
  if (item.kind == DrawItem::Kind::Text) {
    float s = viewport_.scale();
    int px = static_cast<int>(std::lround(item.fontSize * s));
    int wrap = item.size.x > 0 ? static_cast<int>(std::ceil(item.size.x * s)) : 0;
    const TextCache::Label* label = texts_.Get(item.text, px, wrap, item.align, item.bold, ToSdl(item.color));
    if (!label) return d;
    Vec2 c = viewport_.ToOutput(item.center);
    SDL_FRect box = LabelBox(item, *label, px, c, s);
    SDL_Rect r = Joined({e.x, e.y, e.w, e.h}, LabelReach(item, box, c));
    d.reach = {r.x, r.y, r.w, r.h};
    d.pixels = label->texture;
    d.exact = item.rotation == 0 && label->pixelSize == px;
    d.where = {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), label->w, label->h};
    return d;
  }
  if (item.size.x <= 0 || item.size.y <= 0) return d;
  bool upright = item.rotation == 0 && !item.flipX && !item.flipY && item.fill != FillMethod::Radial360;
  d.where = out;
  if (item.sprite.empty()) {
    d.pixels = textures_.White();
    d.exact = upright;
    return d;
  }
  TextureCache::Picture pic = textures_.Get(item.sprite, out.w, out.h, ToSdl(item.color));
  d.pixels = pic.texture;
  if (item.rotation != 0 && item.fill == FillMethod::None && !item.clipped && pic.texture && turned_) {
    // The centre the turned copy is placed about.
    SDL_FRect at = TurnedPlace(item, pic);
    d.turnable = true;
    d.turnX = at.x + at.w * 0.5f;
    d.turnY = at.y + at.h * 0.5f;
  }
  d.exact = upright && item.kind == DrawItem::Kind::Sprite && pic.w == out.w && pic.h == out.h;
  return d;
}

bool DrawListRenderer::RedrawChanged(const DrawList& list, size_t from, int outW, int outH) {
  size_t n = list.items.size() - from;
  if (drawn_.size() != n || looks_.size() != n) return false;
  auto rect = [](const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; };
  // A box around each item that changed, where it was and where it is.
  std::vector<SDL_Rect> boxes;
  std::vector<bool> changed(n, false);
  for (size_t i = 0; i < n; ++i) {
    const Drawn& was = drawn_[i];
    const Drawn& is = looks_[i];
    bool same = was.pixels == is.pixels && SameLook(was.item, is.item);
    if (!same && was.pixels == is.pixels && was.exact && is.exact && was.where.x == is.where.x &&
        was.where.y == is.where.y && was.where.w == is.where.w && was.where.h == is.where.h) {
      // Moved by less than a pixel: copied 1:1, it lands on the same pixels.
      DrawItem placed = is.item;
      placed.center = was.item.center;
      same = SameLook(was.item, placed);
    }
    if (!same && was.pixels == is.pixels && was.turnable && is.turnable && was.turnedWhole) {
      // Turned from the same whole copy, placed on the same pixels.
      const SDL_Rect& at = was.turnedAt;
      DrawItem placed = is.item;
      placed.center = was.item.center;
      same = SameLook(was.item, placed) &&
             static_cast<int>(std::lround(is.turnX - static_cast<float>(at.w) * 0.5f)) == at.x &&
             static_cast<int>(std::lround(is.turnY - static_cast<float>(at.h) * 0.5f)) == at.y;
    }
    if (same && is.turnable) {
      looks_[i].turnedWhole = was.turnedWhole;
      looks_[i].turnedAt = was.turnedAt;
      looks_[i].exact = was.turnedWhole;  // drawn from the same whole copy again
    }
    if (same) continue;
    changed[i] = true;
    boxes.push_back(Joined(rect(was.reach), rect(is.reach)));
  }
  // Boxes that overlap become one (nothing is drawn twice), and one that cuts through
  // a scaled or turned item takes all of it in: only a 1:1 copy clips to the same pixels.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t a = 0; a < boxes.size(); ++a)
      for (size_t b = a + 1; b < boxes.size();) {
        if (!Overlap(boxes[a], boxes[b])) {
          ++b;
          continue;
        }
        boxes[a] = Joined(boxes[a], boxes[b]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
        grew = true;
      }
    for (size_t i = 0; i < n; ++i) {
      if (changed[i] || looks_[i].exact) continue;
      SDL_Rect r = rect(looks_[i].reach);
      for (SDL_Rect& box : boxes) {
        if (!Overlap(box, r) || Inside(r, box)) continue;
        box = Joined(box, r);
        grew = true;
      }
    }
    // A turned item is drawn once a frame (its turned copy is kept by its order among
    // the frame's uses of the picture): the boxes it reaches into become one.
    for (size_t i = 0; i < n; ++i) {
      if (looks_[i].item.rotation == 0) continue;
      SDL_Rect r = rect(looks_[i].reach);
      SDL_Rect* first = nullptr;
      for (size_t b = 0; b < boxes.size();) {
        if (!Overlap(boxes[b], r)) {
          ++b;
        } else if (!first) {
          first = &boxes[b++];
        } else {
          *first = Joined(*first, boxes[b]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
          grew = true;
          first = nullptr;  // the vector moved: look again
          b = 0;
        }
      }
    }
  }
  // Most of it changed: drawing it all again costs less than box by box.
  double area = 0;
  for (const SDL_Rect& b : boxes) area += static_cast<double>(b.w) * b.h;
  if (area > kRedrawShare * static_cast<double>(above_.w) * above_.h) return false;
  SDL_Rect all{0, 0, outW, outH};
  redrawn_ = 0;
  for (SDL_Rect& box : boxes) {
    if (!SDL_IntersectRect(&box, &all, &box)) box = {-4, -4, 1, 1};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, &box, &box);
  }
  // Item by item in the list's order, in each box it reaches into; a turned one in
  // none is drawn clipped away, so the turned copies are used in the frame's order.
  boxed_ = true;
  for (size_t i = 0; i < n; ++i) {
    const DrawItem& item = list.items[from + i];
    if (item.color.a <= 0) continue;
    drawing_ = &looks_[i];
    bool drawn = false;
    for (const SDL_Rect& box : boxes) {
      if (!Overlap(box, rect(looks_[i].reach))) continue;
      box_ = {box.x, box.y, box.w, box.h};
      item.kind == DrawItem::Kind::Text ? DrawText(item) : DrawSprite(item);
      ++redrawn_;
      drawn = true;
    }
    if (drawn || item.rotation == 0) continue;
    box_ = {-4, -4, 1, 1};
    item.kind == DrawItem::Kind::Text ? DrawText(item) : DrawSprite(item);
  }
  drawing_ = nullptr;
  boxed_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Rect reach{};
  for (const Drawn& d : looks_) reach = Joined(reach, rect(d.reach));
  above_ = {reach.x, reach.y, reach.w, reach.h};
  return true;
}

void DrawListRenderer::ClipTo(const SDL_Rect* r) {
  if (!boxed_) {
    SDL_RenderSetClipRect(renderer_, r);
    return;
  }
  SDL_Rect c{box_.x, box_.y, box_.w, box_.h};
  // Nothing of it in the box: a clip off the output draws nothing.
  if (r && !SDL_IntersectRect(r, &c, &c)) c = {-4, -4, 1, 1};
  SDL_RenderSetClipRect(renderer_, &c);
}

void DrawListRenderer::DrawBars(int outW, int outH) {
  Rect a = viewport_.area();
  int top = static_cast<int>(std::floor(a.minY)), bottom = static_cast<int>(std::ceil(a.maxY));
  int left = static_cast<int>(std::floor(a.minX)), right = static_cast<int>(std::ceil(a.maxX));
  SDL_Rect bars[] = {{0, 0, outW, top}, {0, bottom, outW, outH - bottom}, {0, 0, left, outH}, {right, 0, outW - right, outH}};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& r : bars)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
}

void DrawListRenderer::SetClip(const DrawItem& item) {
  if (!item.clipped) {
    ClipTo(nullptr);
    return;
  }
  PixelRect c = ClipRect(item);
  SDL_Rect r{c.x, c.y, c.w, c.h};
  ClipTo(&r);
}

void DrawListRenderer::FillPart(const DrawItem& item, SDL_FRect part) {
  PixelRect r = OutputRect(item);
  // Edges are rounded, not widths, so two parts that share an edge meet without a gap. Half of a
  // rect 101 wide ends at 50.5, so pixel 51.
  int l = r.x + static_cast<int>(std::lround(part.x * static_cast<float>(r.w)));
  int t = r.y + static_cast<int>(std::lround(part.y * static_cast<float>(r.h)));
  int rt = r.x + static_cast<int>(std::lround((part.x + part.w) * static_cast<float>(r.w)));
  int b = r.y + static_cast<int>(std::lround((part.y + part.h) * static_cast<float>(r.h)));
  SetClip(item);
  if (rt <= l || b <= t) return;
  SDL_Color k = ToSdl(item.color);
  SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
  SDL_Rect dst{l, t, rt - l, b - t};
  SDL_RenderFillRect(renderer_, &dst);
}

void DrawListRenderer::Copy(const DrawItem& item, const TextureCache::Picture& pic, SDL_FRect part) {
  PixelRect out = OutputRect(item);
  int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  if (pic.w == out.w && pic.h == out.h && item.rotation == 0 && flip == 0) {
    // A raster of the drawn size: whole pixels, copied 1:1, clipped by cutting.
    int l = out.x + static_cast<int>(std::lround(part.x * static_cast<float>(out.w)));
    int t = out.y + static_cast<int>(std::lround(part.y * static_cast<float>(out.h)));
    int r = out.x + static_cast<int>(std::lround((part.x + part.w) * static_cast<float>(out.w)));
    int b = out.y + static_cast<int>(std::lround((part.y + part.h) * static_cast<float>(out.h)));
    if (item.clipped) {
      PixelRect c = ClipRect(item);
      l = std::max(l, c.x), t = std::max(t, c.y), r = std::min(r, c.x + c.w), b = std::min(b, c.y + c.h);
    }
    // A cropped raster's texture is its part of the picture.
    SDL_Rect k = pic.cropped() ? pic.crop : SDL_Rect{0, 0, out.w, out.h};
    l = std::max(l, out.x + k.x), t = std::max(t, out.y + k.y);
    r = std::min(r, out.x + k.x + k.w), b = std::min(b, out.y + k.y + k.h);
    if (r <= l || b <= t) return;
    ClipTo(nullptr);
    SDL_Rect src{l - out.x - k.x, t - out.y - k.y, r - l, b - t}, dst{l, t, r - l, b - t};
    SDL_RenderCopy(renderer_, pic.texture, &src, &dst);
    return;
  }
  SetClip(item);
  if (item.clipped && item.rotation == 0) {
    // Clip by cutting the picture: the software renderer loses thin scaled parts
    // when it clips a stretched copy itself.
    float x0 = item.center.x - item.size.x * 0.5f, y0 = item.center.y - item.size.y * 0.5f;
    float l = std::max(part.x, (item.clip.minX - x0) / item.size.x);
    float r = std::min(part.x + part.w, (item.clip.maxX - x0) / item.size.x);
    float t = std::max(part.y, (item.clip.minY - y0) / item.size.y);
    float b = std::min(part.y + part.h, (item.clip.maxY - y0) / item.size.y);
    if (r <= l || b <= t) return;
    part = {l, t, r - l, b - t};
    ClipTo(nullptr);
  }
  bool whole = part.x <= 0 && part.y <= 0 && part.w >= 1 && part.h >= 1;
  // A cropped raster's texture covers only its part of the picture (mirrored with it).
  SDL_Rect k = pic.cropped() ? pic.crop : SDL_Rect{0, 0, pic.w, pic.h};
  if (!IntoCrop(item, pic, part)) return;
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  float w = item.size.x * s, h = item.size.y * s;
  SDL_FRect dst{c.x - w * 0.5f + part.x * w, c.y - h * 0.5f + part.y * h, part.w * w, part.h * h};
  if (dst.w <= 0 || dst.h <= 0) return;
  // Whole texels that cover the part (a 1 × 1 texture stays whole).
  auto span = [](float from, float len, int size, int offset, int count, int& start, int& n) {
    float f = static_cast<float>(size);
    start = std::clamp(static_cast<int>(std::floor(from * f)) - offset, 0, count - 1);
    int end = std::clamp(static_cast<int>(std::ceil((from + len) * f)) - offset, start + 1, count);
    n = end - start;
  };
  // A mirrored picture shows the mirrored part of the texture in the same place.
  SDL_Rect src{};
  span(item.flipX ? 1 - part.x - part.w : part.x, part.w, pic.w, k.x, k.w, src.x, src.w);
  span(item.flipY ? 1 - part.y - part.h : part.y, part.h, pic.h, k.y, k.h, src.y, src.h);
  if (item.rotation == 0 && flip == 0) {
    ScaledCopy(pic.texture, whole ? nullptr : &src, dst);
    return;
  }
  if (whole && turned_) {
    std::string key = item.sprite + '@' + std::to_string(out.w) + 'x' + std::to_string(out.h) + '/' + std::to_string(flip);
    SDL_FRect at = TurnedPlace(item, pic);
    if (Turn(key, pic.texture, at, -item.rotation, static_cast<SDL_RendererFlip>(flip))) {
      if (drawing_) drawing_->turnedWhole = turned_->DrewWhole(drawing_->turnedAt);
      return;
    }
  }
  // Rotate about the full rect's centre, wherever the filled part sits in it.
  SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
  SDL_RenderCopyExF(renderer_, pic.texture, whole ? nullptr : &src, &dst, -item.rotation, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

SDL_FRect DrawListRenderer::TurnedPlace(const DrawItem& item, const TextureCache::Picture& pic) const {
  SDL_FRect part{0, 0, 1, 1};
  IntoCrop(item, pic, part);
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  float w = item.size.x * s, h = item.size.y * s;
  SDL_FRect dst{c.x - w * 0.5f + part.x * w, c.y - h * 0.5f + part.y * h, part.w * w, part.h * h};
  // A cropped part turned about its own centre lands where the picture's turn puts it.
  SDL_FRect at = dst;
  if (pic.cropped()) {
    float a = -item.rotation * kPi / 180.0f, qx = dst.x + dst.w * 0.5f - c.x, qy = dst.y + dst.h * 0.5f - c.y;
    at.x = c.x + qx * std::cos(a) - qy * std::sin(a) - dst.w * 0.5f;
    at.y = c.y + qx * std::sin(a) + qy * std::cos(a) - dst.h * 0.5f;
  }
  return at;
}

void DrawListRenderer::ScaledCopy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst) {
  if (!software_ || intoLayer_ || dst.w * dst.h < kQuickScalePixels) {
    SDL_RenderCopyF(renderer_, tex, src, &dst);
    return;
  }
  // A big picture drawn from a raster of another size (a popup zooming in, a new
  // screen's first frame): a smoothed stretch in software costs a few times a plain
  // one, blended it goes through a temporary picture of the whole size. What goes into
  // the kept layer stays smoothed: it may be shown for long. The renderer reads the
  // scale mode when it runs the copy: it runs now.
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  SDL_RenderCopyF(renderer_, tex, src, &dst);
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
}

bool DrawListRenderer::Turn(const std::string& key, SDL_Texture* tex, const SDL_FRect& dst, double degrees,
                            SDL_RendererFlip flip) {
  SDL_Color mods{};
  SDL_BlendMode blend{};
  SDL_GetTextureColorMod(tex, &mods.r, &mods.g, &mods.b);
  SDL_GetTextureAlphaMod(tex, &mods.a);
  SDL_GetTextureBlendMode(tex, &blend);
  if (turned_->Draw(key, tex, dst, degrees, flip, mods)) return true;
  SDL_SetTextureColorMod(tex, mods.r, mods.g, mods.b);
  SDL_SetTextureAlphaMod(tex, mods.a);
  SDL_SetTextureBlendMode(tex, blend);
  return false;
}

void DrawListRenderer::DrawSprite(const DrawItem& item) {
  DrawItem full;
  const DrawItem* it = &item;
  if (item.kind == DrawItem::Kind::ScreenTexture && (item.size.x <= 0 || item.size.y <= 0)) {
    // A full-screen texture covers the logical screen.
    full = item;
    full.size = {static_cast<float>(viewport_.logicalWidth()), static_cast<float>(viewport_.logicalHeight())};
    full.center = full.size * 0.5f;
    it = &full;
  }
  if (it->size.x <= 0 || it->size.y <= 0) return;
  std::vector<Vec2> poly = FillPolygon(it->fill, it->fillOrigin, it->fillAmount, it->fillClockwise);
  if (poly.empty()) return;
  bool fan = it->fill == FillMethod::Radial360 && poly.size() != 4;
  // Rectangular parts: the polygon's box.
  float l = 1, t = 1, r = 0, b = 0;
  for (Vec2 p : poly) {
    l = std::min(l, p.x), r = std::max(r, p.x);
    t = std::min(t, p.y), b = std::max(b, p.y);
  }
  SDL_FRect part{l, t, r - l, b - t};
  if (it->sprite.empty() && it->rotation == 0 && !fan) {
    FillPart(*it, part);
    return;
  }
  SDL_Color tint = ToSdl(it->color);
  TextureCache::Picture pic{textures_.White(), 16, 16, false, true};
  if (!it->sprite.empty()) {
    PixelRect out = OutputRect(*it);
    pic = textures_.Get(it->sprite, out.w, out.h, tint);
  }
  if (!pic.texture) return;
  if (pic.tinted) {
    SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(pic.texture, 255);
  } else {
    SDL_SetTextureColorMod(pic.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(pic.texture, tint.a);
  }
  bool opaque = pic.opaque && (pic.tinted || tint.a == 255);
  SDL_SetTextureBlendMode(pic.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (fan) {
    SetClip(*it);
    DrawFan(*it, pic, poly);
    return;
  }
  Copy(*it, pic, part);
}

void DrawListRenderer::DrawFan(const DrawItem& item, const TextureCache::Picture& pic, const std::vector<Vec2>& poly) {
  SDL_Texture* tex = pic.texture;
  bool tinted = pic.tinted;
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  float w = item.size.x * s, h = item.size.y * s;
  float rad = -item.rotation * kPi / 180.0f;  // clockwise on screen
  float cs = std::cos(rad), sn = std::sin(rad);
  // The tint goes in the vertex colour, unless the picture has it baked in.
  SDL_Color col = tinted ? SDL_Color{255, 255, 255, 255} : ToSdl(item.color);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // A cropped raster's texture covers only its part of the picture.
  SDL_Rect k = pic.cropped() ? pic.crop : SDL_Rect{0, 0, pic.w, pic.h};
  auto vertex = [&](Vec2 q) {
    float x = (q.x - 0.5f) * w, y = (q.y - 0.5f) * h;
    float u = (item.flipX ? 1 - q.x : q.x) * static_cast<float>(pic.w), v = (item.flipY ? 1 - q.y : q.y) * static_cast<float>(pic.h);
    // Clamped: the renderer refuses the whole fan for a coordinate a rounding outside.
    SDL_FPoint uv{std::clamp((u - static_cast<float>(k.x)) / static_cast<float>(k.w), 0.0f, 1.0f),
                  std::clamp((v - static_cast<float>(k.y)) / static_cast<float>(k.h), 0.0f, 1.0f)};
    return SDL_Vertex{{c.x + x * cs - y * sn, c.y + x * sn + y * cs}, col, uv};
  };
  fan_.clear();
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    std::vector<Vec2> piece{poly[0], poly[i], poly[i + 1]};
    if (pic.cropped()) piece = ClipToCrop(piece, item, pic);
    for (size_t j = 1; j + 1 < piece.size(); ++j) {
      fan_.push_back(vertex(piece[0]));
      fan_.push_back(vertex(piece[j]));
      fan_.push_back(vertex(piece[j + 1]));
    }
  }
  if (fan_.empty()) return;
  SDL_RenderGeometry(renderer_, tex, fan_.data(), static_cast<int>(fan_.size()), nullptr, 0);
}

SDL_FRect DrawListRenderer::LabelBox(const DrawItem& item, const TextCache::Label& label, int px, Vec2 c, float scale) {
  // A label of a size still changing is the nearest one made, scaled.
  float zoom = static_cast<float>(px) / static_cast<float>(label.pixelSize);
  float w = static_cast<float>(label.w) * zoom, h = static_cast<float>(label.h) * zoom;
  float boxW = item.size.x * scale;
  float x = c.x - w * 0.5f;
  if (boxW > 0 && item.align == TextAlign::Left) x = c.x - boxW * 0.5f;
  if (boxW > 0 && item.align == TextAlign::Right) x = c.x + boxW * 0.5f - w;
  return {x, c.y - h * 0.5f, w, h};
}

void DrawListRenderer::DrawText(const DrawItem& item) {
  float s = viewport_.scale();
  int px = static_cast<int>(std::lround(item.fontSize * s));
  int wrap = item.size.x > 0 ? static_cast<int>(std::ceil(item.size.x * s)) : 0;
  SDL_Color k = ToSdl(item.color);
  const TextCache::Label* label = texts_.Get(item.text, px, wrap, item.align, item.bold, k);
  if (!label) return;
  Vec2 c = viewport_.ToOutput(item.center);
  SDL_FRect dst = LabelBox(item, *label, px, c, s);
  // A label may reach past its rect: what it draws is marked.
  SDL_Rect m = LabelReach(item, dst, c);
  Mark({m.x, m.y, m.w, m.h});
  SetClip(item);
  SDL_SetTextureColorMod(label->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(label->texture, k.a);
  if (item.rotation == 0 && label->pixelSize == px) {
    SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), label->w, label->h};
    SDL_RenderCopy(renderer_, label->texture, nullptr, &at);
    return;
  }
  if (item.rotation == 0) {
    SDL_RenderCopyF(renderer_, label->texture, nullptr, &dst);
    return;
  }
  if (turned_ && Turn("text:" + item.text + '@' + std::to_string(px) + '/' + std::to_string(wrap), label->texture, dst,
                      -item.rotation, SDL_FLIP_NONE))
    return;
  SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
  SDL_RenderCopyExF(renderer_, label->texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

}  // namespace tn
