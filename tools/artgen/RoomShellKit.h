#pragma once
#include <string>
#include <vector>

#include "Svg.h"

// Pieces of a room's fixed shell that the washroom and the kitchen share: the floor seen
// in perspective, a window with its view, a panelled door, skirting and cornice.
// Coordinates are picture pixels (100 to a world unit), y down.
namespace roomshell {

struct Pt2 {
  double x, y;
};

// The floor plane seen from eye height. Floor coordinates: X across in pixels as
// measured along the back edge, Z towards the viewer from the back edge in the same
// unit. The back edge lies at picture row `backY`, the horizon at `horizonY` (above).
struct FloorView {
  double centreX = 960;
  double horizonY = -320;
  double backY = 0;
  double focal = 1660;
  // Picture point of a floor point.
  Pt2 Map(double X, double Z) const;
  // Path data of a floor-space polygon mapped to the picture; empty when it lies wholly
  // outside a picture of width w and height h.
  std::string Poly(const std::vector<Pt2>& floorPts, double w, double h) const;
  // Depth Z seen at picture row y.
  double DepthAt(double y) const;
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

// A four-point sparkle.
std::string Sparkle(double cx, double cy, double r);

}  // namespace roomshell
