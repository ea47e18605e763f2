#pragma once
#include <string>
#include <vector>

#include "RoomRecipe.h"
#include "Svg.h"

// Pieces of a room's fixed shell that the washroom and the kitchen share: the floor seen
// in perspective, a window with its view, a panelled door, skirting and cornice.
// Coordinates are picture pixels (100 to a world unit), y down.
namespace roomshell {

struct Pt2 {
  double x, y;
};

// A floor picture in floor pixels: x across as measured along the back edge, depth from
// the back edge towards the viewer in the same unit, so square tiles can be laid out in
// (x, depth) and drawn through the recipe's floor view.
struct FloorSpace {
  room::FloorView view;
  double depth;          // floor pixels from the back edge to the front edge
  double xCentre = 960;  // the floor x shown at the view's vanishing x
  double xScale = 1;     // picture pixels per floor pixel along the back edge
  // Picture point of a floor point.
  Pt2 Map(double x, double d) const;
  // A floor polygon as path data in the picture; empty when it lies wholly outside.
  std::string Poly(const std::vector<Pt2>& pts) const;
};

// What a window shows and how it is dressed.
struct WindowLook {
  std::string frame, frameDark;  // frame paint and its outline
  std::string sill;
  std::string skyTop, skyBottom;
  std::string hills, trees;
  std::string curtain;  // empty: no curtain
  bool cafeCurtain = false;  // a half-height curtain on a rod rather than side drapes
  bool frosted = false;      // frosted lower panes (a washroom's privacy glass)
};

// A window of outer size w × h at (x, y): frame, glass with sky, clouds, hills and
// trees, glazing bars, sill and curtains.
void Window(Svg& s, const std::string& id, double x, double y, double w, double h,
            const WindowLook& look);

// A panelled door in its frame at (x, y) of size w × h; the frame's foot stands on y + h.
void Door(Svg& s, const std::string& id, double x, double y, double w, double h,
          const std::string& paint, const std::string& outline, const std::string& knob,
          bool glassTop);

// A skirting board along the floor line y across the width.
void Skirting(Svg& s, double y, double w, const std::string& paint, const std::string& outline);

// A cornice under the ceiling line y across the width.
void Cornice(Svg& s, double y, double w, const std::string& paint, const std::string& outline);

// Soft shading that gives the shell depth: darker corners and floor front, a light pool
// from the window at (lightX, lightY). Drawn over wallpaper and floor.
void Ambient(Svg& s, double w, double h, double floorY, double lightX, double lightY);

// An ellipse filled with a radial gradient that fades to its rim. The rasteriser sizes a
// radial gradient by the box's diagonal, so the ellipse is drawn as a scaled unit circle.
void Blob(Svg& s, const std::string& fill, double cx, double cy, double rx, double ry);

// A four-point sparkle.
std::string Sparkle(double cx, double cy, double r);

// The frame every room picture shares: 100 px a world unit over y 5.4 … −8.1 (1920 × 1350),
// ceiling line at 4.9, floor line at −2.2; a wall picture reaches down to −2.3 under the
// skirting.
constexpr double kW = 1920, kH = 1350;
constexpr double kTopY = 5.4, kCeilY = 4.9, kFloorY = -2.2, kWallBottomY = -2.3;
// Picture row of a world height.
constexpr double Row(double worldY) { return (kTopY - worldY) * 100; }
// Picture column of a world x.
constexpr double Col(double worldX) { return (worldX + 9.6) * 100; }
// The floor as the room camera sees it, in a floor picture whose top is the floor line.
FloorSpace RoomFloor();

// Draws a wall look into a w × h box (`scale` sizes its pattern) or a floor look.
using WallFn = void (*)(Svg&, double w, double h, double scale);
using FloorFn = void (*)(Svg&, const FloorSpace&, double w, double h);
// Writes wall/<k>, floor/<k> and their swatches under `root` (".../Sprite/room/<room>/").
bool WriteSurfaces(const std::string& root, const WallFn (&walls)[3], const FloorFn (&floors)[3]);

// The opaque back of the shell: ceiling, bare wall and floor base.
bool WriteBack(const std::string& file, const std::string& ceiling, const std::string& wallTop,
               const std::string& wallBottom, const std::string& floorBack, const std::string& floorFront);

// Dirt any room shows before cleaning: grime, stains, mould spots, peeling patches,
// cobwebs, dust and crumpled paper. The room adds its own litter.
void Dirt(Svg& s);

// After cleaning: sunbeams from each window (centre x, top row) and sparkles.
void Shine(Svg& s, const std::vector<Pt2>& windows);

}  // namespace roomshell
