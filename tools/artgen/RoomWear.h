#pragma once
#include <string>
#include <vector>

#include "RoomRecipe.h"
#include "room/core/RoomPiece.h"

// The worn old piece a fresh room shows at an item's spot until the new one is placed: the
// item's classic silhouette in faded, grimy colours, leaning or sagging, with stains,
// patches, cracks, rust or tape drawn over it. Same recipe as the new pieces, so the room
// reads as one picture before and after.
namespace roomwear {

enum class Mark { Stain, Patch, Crack, Rust, Tape };

// One mark, placed in fractions of the design box; `r` is a fraction of its shorter side.
struct Spot {
  Mark mark;
  double x, y, r;
};

// How one item has aged.
struct Wear {
  const char* item;  // its layout name
  double tilt;       // degrees it leans about its foot (a broken leg, a loose bracket)
  double sag;        // how much its middle sinks, as a fraction of its height
  std::vector<Spot> spots;
};

// What years of use do to a colour: greyed toward dust and a little darker. Templates
// pass their fixed colours through it when the look is worn.
std::string Aged(const std::string& colour);

// The faded, dingy version of the classic look of a room.
room::Style Worn(const room::RoomBands& bands);

// Writes "<piece.folder>/old.svg": the template drawn in the worn style, aged as `wear` says.
bool WriteWorn(const std::string& dir, const tn::RoomPiece& piece, const room::RoomBands& bands, double designW,
               double designH, const room::LookDraw& draw, const Wear& wear);

}  // namespace roomwear
