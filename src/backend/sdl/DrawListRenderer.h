#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextureCache.h"
#include "backend/sdl/TurnedPictures.h"
#include "backend/sdl/Viewport.h"
#include "platform/DrawList.h"

namespace tn {

// Draws a frame's draw list with an SDL renderer: the logical screen letterboxed into
// the output, every item in list order with its colour, opacity, rotation, fill and
// clip. Pictures and text are rasterised at output pixels, so high-DPI stays sharp.
// Without a GPU every pixel costs, so: pictures are copied 1:1 from rasters of their
// drawn size (opaque ones without blending), items under an opaque full-screen one
// are not drawn, and on a software renderer the bottom items that stayed the same
// since the last frame are kept as one layer and copied in one go. A live frame (one
// a window shows) never waits long for pictures being rasterised: while most of a new
// screen has nothing to draw yet the last frame is shown again, else the few pictures
// not ready yet are left out until they are; the frame on which the window turns
// between portrait and landscape shows only the clear colour. Turned pictures stay
// turned while their rotation holds (TurnedPictures).
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Draws list into an output of outW × outH pixels (does not present).
  void Draw(const DrawList& list, int outW, int outH);
  // Whether frames are live (see above); off by default: every picture is waited for.
  void SetLive(bool on) { live_ = on; }
  // Whether the last Draw showed the frame before it again, and how many did so far.
  bool held() const { return held_; }
  // Whether the last Draw drew a frame with something in it (not shown again).
  bool showedContent() const { return content_; }
  size_t heldFrames() const { return heldTotal_; }
  // Whether the last Draw left the output as it was (a held frame it still shows):
  // there is nothing new to present.
  bool unchanged() const { return unchanged_; }
  // How long a live frame waits for the rasters it needs (less when few are missing,
  // and until how long after the last frame ended at most); what share of the output
  // its missing pictures cover for the last frame to be shown again instead, and how
  // many frames running at most.
  static constexpr double kWaitMs = 4.0;
  static constexpr double kShortWaitMs = 1.5;
  static constexpr double kLatestMs = 16.0;
  static constexpr float kHoldShare = 0.25f;
  // Past this share of what lies over the kept layer changing, it is all drawn again.
  static constexpr double kRedrawShare = 0.6;
  static constexpr int kMaxHeldFrames = 30;
  // Output pixels from which a stretched copy is not smoothed (software).
  static constexpr float kQuickScalePixels = 256.0f * 256.0f;
  // The letterbox of the last Draw.
  const Viewport& viewport() const { return viewport_; }
  // How many bottom items the last Draw copied from the kept layer, and how many it
  // left out under an opaque full-screen item (tests and benchmarks).
  size_t layeredItems() const { return layered_; }
  size_t hiddenItems() const { return hidden_; }
  // How many items above the layer the last Draw drew (each box counts its own).
  size_t redrawnItems() const { return redrawn_; }
  // Whether bottom layers are kept (on by default for software renderers).
  void SetLayerCaching(bool on);

 private:
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The item's rect in whole output pixels (its size does not depend on where it is).
  PixelRect OutputRect(const DrawItem& item) const;
  PixelRect ClipRect(const DrawItem& item) const;
  // The output pixels an item may touch: its rect, turned, with a margin for smoothed
  // edges (a label marks what it draws itself).
  PixelRect Extent(const DrawItem& item) const;
  // Adds r to the pixels drawn over the layer this frame.
  void Mark(PixelRect r);
  // What an item above the layer drew, to tell next frame whether it changed.
  struct Drawn {
    DrawItem item;
    const void* pixels = nullptr;  // the raster or label it was copied from
    PixelRect where{};             // exact: the whole pixels it was copied to
    PixelRect reach{};             // the output pixels it may touch
    bool exact = false;            // copied 1:1 upright: a clip keeps its pixels as they were
    // A turned picture: the centre its turned copy is placed about, and whether it was
    // drawn from a whole turned copy, where.
    bool turnable = false;
    float turnX = 0, turnY = 0;
    bool turnedWhole = false;
    SDL_Rect turnedAt{};
  };
  Drawn Look(const DrawItem& item);
  // Over the same layer as the last frame, draws again only the boxes around the items
  // that changed (each with what lies over it, clipped); false when most of it changed.
  bool RedrawChanged(const DrawList& list, size_t from, int outW, int outH);
  // Sets the clip to r (none: the whole output) within the box being drawn again.
  void ClipTo(const SDL_Rect* r);
  // Where a label is drawn: its top left and size in output pixels (scaled when its
  // pixel size differs from px).
  static SDL_FRect LabelBox(const DrawItem& item, const TextCache::Label& label, int px, Vec2 c, float scale);
  // Index of the last item that hides everything below it (0 when none does).
  size_t FirstVisible(const DrawList& list);
  // Shows the frame on which the window turns between portrait and landscape.
  void ShowTurning(const DrawList& list, int outW, int outH);
  // Draws the list, keeping the layer below item `limit` at most.
  void Render(const DrawList& list, int outW, int outH, size_t limit);
  // The caches' end of frame, after whatever this frame showed.
  void EndFrame();
  // Index of the first picture with nothing to draw yet, and the share of the output
  // such pictures would cover.
  size_t Missing(const DrawList& list, float& share);
  void DrawBackground(const DrawList& list);
  void DrawItems(const DrawList& list, size_t from, size_t to);
  // Keeps list's bottom items as the layer when they held since the last frame;
  // returns how many items the layer holds (0: draw everything).
  size_t UseLayer(const DrawList& list, size_t from, size_t limit, int outW, int outH);
  void DropLayer();
  // Drops what the layer holds, keeping its texture.
  void ForgetLayer();
  void DrawSprite(const DrawItem& item);
  void DrawText(const DrawItem& item);
  // A plain rectangle part (fractions of the rect, y down), unrotated.
  void FillPart(const DrawItem& item, SDL_FRect part);
  // Draws the fan-shaped part of a radial fill (points in the unit box, y down);
  // tinted: the item's colour is in the picture already.
  void DrawFan(const DrawItem& item, const TextureCache::Picture& pic, const std::vector<Vec2>& poly);
  // Copies part `part` (fractions of the picture, y down) of a picture into the
  // item's rect, rotated about the rect's centre.
  void Copy(const DrawItem& item, const TextureCache::Picture& pic, SDL_FRect part);
  // Copies tex (part src, or all) stretched into dst; a big one without smoothing on
  // a software renderer, unless it goes into the kept layer.
  void ScaledCopy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst);
  // Where a whole turned item's picture is turned into (a cropped one's part of it).
  SDL_FRect TurnedPlace(const DrawItem& item, const TextureCache::Picture& pic) const;
  void SetClip(const DrawItem& item);
  // Draws a turned picture through the kept turned copies; false when it is to be
  // turned by the renderer (its mods as they were).
  bool Turn(const std::string& key, SDL_Texture* tex, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip);
  // Blacks out what was drawn outside the logical screen: the letterbox's bars stay
  // bars however far a scene's pictures reach past its edges.
  void DrawBars(int outW, int outH);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextCache& texts_;
  Viewport viewport_;
  std::vector<SDL_Vertex> fan_;
  std::unique_ptr<TurnedPictures> turned_;
  std::vector<TextureCache::Want> wants_;
  bool software_ = false;
  // The kept bottom layer and what it was made from.
  bool layering_ = false;
  SDL_Texture* layer_ = nullptr;
  bool intoLayer_ = false;  // drawing the layer's items
  int layerW_ = 0, layerH_ = 0;
  size_t layerItems_ = 0;
  int longerFrames_ = 0;  // frames running the unchanged bottom reached past the layer
  std::vector<DrawItem> previous_;
  int previousW_ = 0, previousH_ = 0;
  size_t layered_ = 0, hidden_ = 0, redrawn_ = 0;
  // The output pixels the items above the layer touched in the last frame drawn over it:
  // the next frame over the same layer copies the layer back only there (the output
  // keeps its pixels between frames), not over the whole output.
  bool layerMade_ = false;  // the layer was drawn anew this frame
  bool aboveKnown_ = false;
  bool marking_ = false;
  PixelRect above_{}, marked_{};
  std::vector<Drawn> drawn_;  // the items above the layer in the last frame
  std::vector<Drawn> looks_;
  Drawn* drawing_ = nullptr;  // the item above the layer being drawn
  bool boxed_ = false;        // drawing one box again: every clip within it
  PixelRect box_{};
  bool live_ = false;
  bool held_ = false;
  bool content_ = false;
  int heldRun_ = 0;
  size_t heldTotal_ = 0;
  DrawList shown_;  // the last frame drawn, live
  int shownW_ = 0, shownH_ = 0;  // the output size it was drawn at
  bool unchanged_ = false;
  bool haveShown_ = false;
  RasterWorkers::Clock::time_point lastEnd_{};
};

}  // namespace tn
