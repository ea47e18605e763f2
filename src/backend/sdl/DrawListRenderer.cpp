#include "backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FillShape.h"

namespace tn {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Tint(SDL_Texture* tex, const Color& c) {
  SDL_Color k = ToSdl(c);
  SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(tex, k.a);
}

}  // namespace

void DrawListRenderer::Draw(const DrawList& list, int outW, int outH) {
  viewport_ = Viewport(outW, outH, list.width, list.height);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bg = ToSdl(list.clearColor);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  Rect a = viewport_.area();
  SDL_FRect area{a.minX, a.minY, a.Width(), a.Height()};
  SDL_RenderFillRectF(renderer_, &area);
  for (const DrawItem& item : list.items) {
    if (item.color.a <= 0) continue;
    SetClip(item);
    if (item.kind == DrawItem::Kind::Text)
      DrawText(item);
    else
      DrawSprite(item);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

void DrawListRenderer::SetClip(const DrawItem& item) {
  if (!item.clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Vec2 a = viewport_.ToOutput({item.clip.minX, item.clip.minY});
  Vec2 b = viewport_.ToOutput({item.clip.maxX, item.clip.maxY});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void DrawListRenderer::Copy(const DrawItem& item, SDL_Texture* tex, SDL_FRect part) {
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
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  float w = item.size.x * s, h = item.size.y * s;
  SDL_FRect dst{c.x - w * 0.5f + part.x * w, c.y - h * 0.5f + part.y * h, part.w * w, part.h * h};
  if (dst.w <= 0 || dst.h <= 0) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // Whole texels that cover the part (a 1 × 1 texture stays whole).
  auto span = [](float from, float len, int size, int& start, int& count) {
    start = std::clamp(static_cast<int>(std::floor(from * static_cast<float>(size))), 0, size - 1);
    int end = std::clamp(static_cast<int>(std::ceil((from + len) * static_cast<float>(size))), start + 1, size);
    count = end - start;
  };
  // A mirrored picture shows the mirrored part of the texture in the same place.
  SDL_Rect src{};
  span(item.flipX ? 1 - part.x - part.w : part.x, part.w, tw, src.x, src.w);
  span(item.flipY ? 1 - part.y - part.h : part.y, part.h, th, src.y, src.h);
  bool whole = part.x <= 0 && part.y <= 0 && part.w >= 1 && part.h >= 1;
  int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  if (item.rotation == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, tex, whole ? nullptr : &src, &dst);
    return;
  }
  // Rotate about the full rect's centre, wherever the filled part sits in it.
  SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
  SDL_RenderCopyExF(renderer_, tex, whole ? nullptr : &src, &dst, -item.rotation, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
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
  float pixels = std::max(it->size.x, it->size.y) * viewport_.scale();
  SDL_Texture* tex = it->sprite.empty() ? textures_.White() : textures_.Get(it->sprite, pixels);
  if (!tex) return;
  Tint(tex, it->color);
  std::vector<Vec2> poly = FillPolygon(it->fill, it->fillOrigin, it->fillAmount, it->fillClockwise);
  if (poly.empty()) return;
  if (it->fill == FillMethod::Radial360 && poly.size() != 4) {
    DrawFan(*it, tex, poly);
    return;
  }
  // Rectangular parts: the polygon's box.
  float l = 1, t = 1, r = 0, b = 0;
  for (Vec2 p : poly) {
    l = std::min(l, p.x), r = std::max(r, p.x);
    t = std::min(t, p.y), b = std::max(b, p.y);
  }
  Copy(*it, tex, {l, t, r - l, b - t});
}

void DrawListRenderer::DrawFan(const DrawItem& item, SDL_Texture* tex, const std::vector<Vec2>& poly) {
  float s = viewport_.scale();
  Vec2 c = viewport_.ToOutput(item.center);
  float w = item.size.x * s, h = item.size.y * s;
  float rad = -item.rotation * kPi / 180.0f;  // clockwise on screen
  float cs = std::cos(rad), sn = std::sin(rad);
  SDL_Color col = ToSdl(item.color);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  auto vertex = [&](Vec2 q) {
    float x = (q.x - 0.5f) * w, y = (q.y - 0.5f) * h;
    SDL_FPoint uv{item.flipX ? 1 - q.x : q.x, item.flipY ? 1 - q.y : q.y};
    return SDL_Vertex{{c.x + x * cs - y * sn, c.y + x * sn + y * cs}, col, uv};
  };
  fan_.clear();
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    fan_.push_back(vertex(poly[0]));
    fan_.push_back(vertex(poly[i]));
    fan_.push_back(vertex(poly[i + 1]));
  }
  SDL_RenderGeometry(renderer_, tex, fan_.data(), static_cast<int>(fan_.size()), nullptr, 0);
}

void DrawListRenderer::DrawText(const DrawItem& item) {
  float s = viewport_.scale();
  int px = static_cast<int>(std::lround(item.fontSize * s));
  int wrap = item.size.x > 0 ? static_cast<int>(std::ceil(item.size.x * s)) : 0;
  const TextCache::Label* label = texts_.Get(item.text, px, wrap, item.align, item.bold);
  if (!label) return;
  Vec2 c = viewport_.ToOutput(item.center);
  float w = static_cast<float>(label->w), h = static_cast<float>(label->h);
  float boxW = item.size.x * s;
  float x = c.x - w * 0.5f;
  if (boxW > 0 && item.align == TextAlign::Left) x = c.x - boxW * 0.5f;
  if (boxW > 0 && item.align == TextAlign::Right) x = c.x + boxW * 0.5f - w;
  SDL_FRect dst{x, c.y - h * 0.5f, w, h};
  Tint(label->texture, item.color);
  if (item.rotation == 0) {
    SDL_RenderCopyF(renderer_, label->texture, nullptr, &dst);
    return;
  }
  SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
  SDL_RenderCopyExF(renderer_, label->texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

}  // namespace tn
