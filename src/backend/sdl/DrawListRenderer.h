#pragma once
#include <SDL.h>

#include <vector>

#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "backend/sdl/Viewport.h"
#include "platform/DrawList.h"

namespace tn {

// Draws a frame's draw list with an SDL renderer: the logical screen letterboxed into
// the output, every item in list order with its colour, opacity, rotation, fill and
// clip. Pictures and text are rasterised at output pixels, so high-DPI stays sharp.
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
      : renderer_(renderer), textures_(textures), texts_(texts) {}

  // Draws list into an output of outW × outH pixels (does not present).
  void Draw(const DrawList& list, int outW, int outH);
  // The letterbox of the last Draw.
  const Viewport& viewport() const { return viewport_; }

 private:
  void DrawSprite(const DrawItem& item);
  void DrawText(const DrawItem& item);
  // Draws the fan-shaped part of a radial fill (points in the unit box, y down).
  void DrawFan(const DrawItem& item, SDL_Texture* tex, const std::vector<Vec2>& poly);
  // Copies part `part` (fractions of the picture, y down) of tex into the item's
  // rect, rotated about the rect's centre.
  void Copy(const DrawItem& item, SDL_Texture* tex, SDL_FRect part);
  void SetClip(const DrawItem& item);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextCache& texts_;
  Viewport viewport_;
  std::vector<SDL_Vertex> fan_;
};

}  // namespace tn
