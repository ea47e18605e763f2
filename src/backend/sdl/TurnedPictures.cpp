#include "backend/sdl/TurnedPictures.h"

#include <cmath>

namespace tn {

TurnedPictures::~TurnedPictures() {
  for (auto& [key, t] : turned_)
    if (t.baked) SDL_DestroyTexture(t.baked);
}

bool TurnedPictures::Bake(Turned& t, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                          bool half) {
  float k = half ? 0.5f : 1.0f;
  float w = dst.w * k, h = dst.h * k;
  double rad = degrees * M_PI / 180.0;
  float c = static_cast<float>(std::abs(std::cos(rad))), s = static_cast<float>(std::abs(std::sin(rad)));
  // The turned rect's bounding box, a pixel of room on each side for smoothed edges;
  // one that keeps turning gets the box of every angle, so its texture is made once.
  int bw = static_cast<int>(std::ceil(w * c + h * s)) + 2, bh = static_cast<int>(std::ceil(w * s + h * c)) + 2;
  t.uw = bw;
  t.uh = bh;
  if (half) bw = bh = static_cast<int>(std::ceil(std::sqrt(w * w + h * h))) + 2;
  if (!t.baked || t.bw != bw || t.bh != bh) {
    if (t.baked) SDL_DestroyTexture(t.baked);
    t.baked = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    t.bw = bw;
    t.bh = bh;
    if (!t.baked) return false;
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_SetRenderTarget(renderer_, t.baked) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_FRect inner{(static_cast<float>(bw) - w) * 0.5f, (static_cast<float>(bh) - h) * 0.5f, w, h};
  SDL_RenderCopyExF(renderer_, tex, nullptr, &inner, degrees, nullptr, flip);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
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
  const int use = uses_[key]++;
  Turned& t = turned_[use ? key + '#' + std::to_string(use) : key];
  if (t.source != tex && t.baked) {
    // Another texture of the same picture: what was turned is stale.
    SDL_DestroyTexture(t.baked);
    t.baked = nullptr;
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
