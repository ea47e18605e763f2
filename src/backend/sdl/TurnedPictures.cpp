#include "backend/sdl/TurnedPictures.h"

#include <algorithm>
#include <cmath>

namespace tn {

namespace {

constexpr uint32_t kPairs = 0x00ff00ffu;

// A premultiplied pixel from a straight one.
uint32_t Premultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((p >> 16) & 255) << 16) | (mul((p >> 8) & 255) << 8) | mul(p & 255);
}

// 65536 × 255 / a, to take a premultiplied colour back to a straight one.
struct Unpremultiply {
  uint32_t inverse[256];
  Unpremultiply() {
    inverse[0] = 0;
    for (uint32_t a = 1; a < 256; ++a) inverse[a] = (255u * 65536u + a / 2) / a;
  }
  uint32_t operator()(uint32_t p) const {
    uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a ? p : 0;
    uint32_t k = inverse[a];
    auto div = [k](uint32_t c) { return std::min<uint32_t>(255, (c * k + 32768) >> 16); };
    return (a << 24) | (div((p >> 16) & 255) << 16) | (div((p >> 8) & 255) << 8) | div(p & 255);
  }
};

// Two premultiplied pixels mixed, f/256 of the second (two channels at a time).
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((a & kPairs) * g + (b & kPairs) * f) >> 8) & kPairs;
  uint32_t ag = ((((a >> 8) & kPairs) * g + ((b >> 8) & kPairs) * f) >> 8) & kPairs;
  return (ag << 8) | rb;
}

}  // namespace

TurnedPictures::~TurnedPictures() {
  for (auto& [key, t] : turned_)
    if (t.baked) SDL_DestroyTexture(t.baked);
}

bool TurnedPictures::Read(SDL_Texture* tex, int w, int h, SDL_RendererFlip flip, Source& out) {
  SDL_Texture* canvas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas) return false;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  bool ok = SDL_SetRenderTarget(renderer_, canvas) == 0;
  if (ok) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopy(renderer_, tex, nullptr, nullptr);
    else
      SDL_RenderCopyEx(renderer_, tex, nullptr, nullptr, 0, nullptr, flip);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_DestroyTexture(canvas);
  if (!ok) return false;
  // A pixel of transparent border: the smoothing at the picture's edge needs no checks.
  out.w = w;
  out.h = h;
  out.px.assign(static_cast<size_t>(w + 2) * static_cast<size_t>(h + 2), 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = px.data() + static_cast<size_t>(y) * w;
    uint32_t* to = out.px.data() + static_cast<size_t>(y + 1) * (w + 2) + 1;
    for (int x = 0; x < w; ++x) to[x] = Premultiply(from[x]);
  }
  return true;
}

namespace {

// Turns s by `degrees` clockwise into the part (ox, oy, w × h) of a box of bw × bh
// whose centre is the picture's, smoothed; straight alpha out, rows `pitch` pixels apart.
template <typename Source>
void TurnInto(const Source& s, double degrees, int bw, int bh, int ox, int oy, int w, int h, uint32_t* out, int pitch) {
  static const Unpremultiply straight;
  double rad = degrees * M_PI / 180.0;
  double c = std::cos(rad), sn = std::sin(rad);
  const int pw = s.w + 2;
  const int64_t one = 65536;
  // Source positions in 16.16 fixed point, in the bordered pixels (a pixel's centre at
  // its index): a box pixel's centre turned back by the angle.
  const int32_t du = static_cast<int32_t>(std::lround(c * one)), dv = static_cast<int32_t>(std::lround(-sn * one));
  const uint32_t limitU = static_cast<uint32_t>((s.w + 1) * one), limitV = static_cast<uint32_t>((s.h + 1) * one);
  for (int y = 0; y < h; ++y) {
    double dy = oy + y + 0.5 - bh * 0.5, dx = ox + 0.5 - bw * 0.5;
    double u = dx * c + dy * sn + s.w * 0.5 + 0.5, v = -dx * sn + dy * c + s.h * 0.5 + 0.5;
    int32_t U = static_cast<int32_t>(std::lround(u * one)), V = static_cast<int32_t>(std::lround(v * one));
    uint32_t* row = out + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < w; ++x, U += du, V += dv) {
      if (static_cast<uint32_t>(U) >= limitU || static_cast<uint32_t>(V) >= limitV) {
        row[x] = 0;
        continue;
      }
      const uint32_t* p = s.px.data() + static_cast<size_t>(V >> 16) * pw + (U >> 16);
      uint32_t a = p[0], b = p[1], d = p[pw], e = p[pw + 1];
      if ((a | b | d | e) == 0) {
        row[x] = 0;
        continue;
      }
      uint32_t fx = (static_cast<uint32_t>(U) >> 8) & 255, fy = (static_cast<uint32_t>(V) >> 8) & 255;
      row[x] = straight(Mix(Mix(a, b, fx), Mix(d, e, fx), fy));
    }
  }
}

}  // namespace

bool TurnedPictures::Bake(Turned& t, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                          bool half) {
  float k = half ? 0.5f : 1.0f;
  int w = std::max(1, static_cast<int>(std::lround(dst.w * k))), h = std::max(1, static_cast<int>(std::lround(dst.h * k)));
  Source still;
  Source* src = &still;
  if (half) {
    // Read once while it turns.
    if (t.turning.w != w || t.turning.h != h || t.turningFlip != flip || t.turning.px.empty()) {
      if (!Read(tex, w, h, flip, t.turning)) return false;
      t.turningFlip = flip;
    }
    src = &t.turning;
  } else {
    t.turning = Source{};
    if (!Read(tex, w, h, flip, still)) return false;
  }
  double rad = degrees * M_PI / 180.0;
  float c = static_cast<float>(std::abs(std::cos(rad))), s = static_cast<float>(std::abs(std::sin(rad)));
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The turned rect's bounding box, a pixel of room on each side for smoothed edges;
  // one that keeps turning gets the box of every angle, so its texture is made once.
  int bw = static_cast<int>(std::ceil(fw * c + fh * s)) + 2, bh = static_cast<int>(std::ceil(fw * s + fh * c)) + 2;
  t.uw = bw;
  t.uh = bh;
  if (half) bw = bh = static_cast<int>(std::ceil(std::sqrt(fw * fw + fh * fh))) + 2;
  if (!t.baked || t.bw != bw || t.bh != bh) {
    if (t.baked) SDL_DestroyTexture(t.baked);
    t.baked = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bw, bh);
    t.bw = bw;
    t.bh = bh;
    if (!t.baked) return false;
  }
  SDL_Rect used{(bw - t.uw) / 2, (bh - t.uh) / 2, t.uw, t.uh};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t.baked, &used, &pixels, &pitch) != 0) return false;
  TurnInto(*src, degrees, bw, bh, used.x, used.y, used.w, used.h, static_cast<uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(t.baked);
  SDL_SetTextureBlendMode(t.baked, SDL_BLENDMODE_BLEND);
  // Stretched without smoothing: a smoothed stretch in software goes through a
  // temporary picture of the whole size, twice the work.
  SDL_SetTextureScaleMode(t.baked, half ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  t.bakedDegrees = degrees;
  t.half = half;
  return true;
}

bool TurnedPictures::Draw(const std::string& key, SDL_Texture* tex, const SDL_FRect& dst, double degrees,
                          SDL_RendererFlip flip, SDL_Color mods) {
  whole_ = false;
  const int use = uses_[key]++;
  Turned& t = turned_[use ? key + '#' + std::to_string(use) : key];
  if (t.source != tex) {
    // Another texture of the same picture: what was turned is stale.
    if (t.baked) SDL_DestroyTexture(t.baked);
    t.baked = nullptr;
    t.turning = Source{};
  }
  t.source = tex;
  bool held = t.lastFrame + 1 == frame_ && t.lastDegrees == degrees;
  bool fresh = t.baked && !t.half && t.bakedDegrees == degrees;
  t.lastDegrees = degrees;
  t.lastFrame = frame_;
  float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
  if (!fresh) {
    // A rotation that held since the last frame is turned once at full size.
    bool half = !held;
    if (half && dst.w * dst.h < kBigPixels) return false;
    // A big picture starting to turn from upright shows upright once more while its
    // pixels are read: read and turned at once, its first frame would be the slowest
    // of the turn.
    if (half && t.turning.px.empty() && !t.baked && flip == SDL_FLIP_NONE && std::abs(degrees) < kStartDegrees) {
      SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
      SDL_GetTextureBlendMode(tex, &blend);
      int w = std::max(1, static_cast<int>(std::lround(dst.w * 0.5f)));
      int h = std::max(1, static_cast<int>(std::lround(dst.h * 0.5f)));
      if (!Read(tex, w, h, flip, t.turning)) return false;
      t.turningFlip = flip;
      SDL_SetTextureColorMod(tex, mods.r, mods.g, mods.b);
      SDL_SetTextureAlphaMod(tex, mods.a);
      SDL_SetTextureBlendMode(tex, blend);
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
      return true;
    }
    if (!Bake(t, tex, dst, degrees, flip, half)) return false;
    ++bakes_;
  }
  SDL_SetTextureColorMod(t.baked, mods.r, mods.g, mods.b);
  SDL_SetTextureAlphaMod(t.baked, mods.a);
  if (t.half) {
    // Only the box the picture turns in at this angle is stretched, not the texture's
    // corners.
    SDL_Rect used{(t.bw - t.uw) / 2, (t.bh - t.uh) / 2, t.uw, t.uh};
    float uw = static_cast<float>(used.w), uh = static_cast<float>(used.h);
    float ox = (static_cast<float>(t.bw) * 0.5f - static_cast<float>(used.x)) * 2.0f;
    float oy = (static_cast<float>(t.bh) * 0.5f - static_cast<float>(used.y)) * 2.0f;
    SDL_FRect out{cx - ox, cy - oy, 2.0f * uw, 2.0f * uh};
    SDL_RenderCopyF(renderer_, t.baked, &used, &out);
    return true;
  }
  SDL_Rect out{static_cast<int>(std::lround(cx - static_cast<float>(t.bw) * 0.5f)),
               static_cast<int>(std::lround(cy - static_cast<float>(t.bh) * 0.5f)), t.bw, t.bh};
  SDL_RenderCopy(renderer_, t.baked, nullptr, &out);
  whole_ = true;
  wholeAt_ = out;
  return true;
}

void TurnedPictures::EndFrame() {
  ++frame_;
  uses_.clear();
  if (frame_ % 10 != 0) return;
  for (auto it = turned_.begin(); it != turned_.end();) {
    if (it->second.lastFrame + kKeepFrames < frame_) {
      if (it->second.baked) SDL_DestroyTexture(it->second.baked);
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tn
