#pragma once
#include <string>

class Svg;

// Pieces of scenery the full-screen backdrops share.
namespace Scenery {

// Soft diagonal rows of little tiles and dots over a w x h picture.
void TilePattern(Svg& s, int w, int h, const std::string& colour, double opacity);
// A puffy cloud of scale k.
void Cloud(Svg& s, double x, double y, double k, double opacity);
// A small tile lying in the scenery, tilted.
void LooseTile(Svg& s, double x, double y, double size, double angle, const std::string& dot);

}  // namespace Scenery
