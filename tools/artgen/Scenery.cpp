/*
 * Adds background decoration to a picture the caller owns. Each function opens and closes its own
 * group, so colour, opacity or transform never leaks into later drawing. Later calls paint over
 * earlier ones.
 */
#include "Scenery.h"

#include "Svg.h"

namespace Scenery {

// Rows lie 90 units apart, odd ones shifted by 90, and the kind changes every two rows: 0 and 1
// hold tiles, 2 and 3 dots. Shapes start and end beyond the picture so its edges are covered.
void TilePattern(Svg& s, int w, int h, const std::string& colour, double opacity) {
  s.Group("fill=\"" + colour + "\" opacity=\"" + N(opacity) + "\"");
  const double step = 180;
  for (int row = 0; row * step * 0.5 < h + step; ++row) {
    double y = row * step * 0.5;
    double shift = (row % 2) * step * 0.5;
    for (double x = -step + shift; x < w + step; x += step) {
      if ((row / 2) % 2 == 0) {
        s.Raw("<rect x=\"" + N(x - 30) + "\" y=\"" + N(y - 30) +
              "\" width=\"60\" height=\"60\" rx=\"16\" ry=\"16\" transform=\"rotate(45 " + N(x) + " " +
              N(y) + ")\"/>\n");
      } else {
        s.Raw("<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"14\"/>\n");
      }
    }
  }
  s.End();
}

// Opacity sits on the group, so the overlapping puffs blend as one shape without darker seams.
void Cloud(Svg& s, double x, double y, double k, double opacity) {
  s.Group("fill=\"#ffffff\" opacity=\"" + N(opacity) + "\"");
  s.Raw("<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(110 * k) + "\" ry=\"" + N(40 * k) + "\"/>\n");
  s.Raw("<circle cx=\"" + N(x - 40 * k) + "\" cy=\"" + N(y - 25 * k) + "\" r=\"" + N(45 * k) + "\"/>\n");
  s.Raw("<circle cx=\"" + N(x + 30 * k) + "\" cy=\"" + N(y - 40 * k) + "\" r=\"" + N(58 * k) + "\"/>\n");
  s.End();
}

// Drawn around the origin in 100-unit space, then scaled, turned and moved: size 50 gives scale
// 0.5.
void LooseTile(Svg& s, double x, double y, double size, double angle, const std::string& dot) {
  s.Group("transform=\"translate(" + N(x) + " " + N(y) + ") rotate(" + N(angle) + ") scale(" +
          N(size / 100) + ")\"");
  s.Rect(-48, -44, 96, 96, 18, "#c27e44", "stroke=\"#8e5227\" stroke-width=\"3\"");
  s.Rect(-48, -48, 96, 88, 18, "#fff6e2", "stroke=\"#a8693a\" stroke-width=\"3\"");
  s.Circle(0, -4, 22, dot);
  s.Ellipse(-8, -14, 8, 5, "#ffffff", "opacity=\"0.6\"");
  s.End();
}

}  // namespace Scenery
