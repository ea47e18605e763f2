/*
 * Turns motifs drawn as text and figures computed from formulas into cell shapes, then stacks
 * floors of a board on top of them. A caller takes a Shape from the library, passes it through
 * Centred to get half-cell points around the origin, and feeds that floor to StackFloor again and
 * again, each result being the floor below for the next call. The drawn motifs are built once in
 * the constructor and only read afterwards, so worker threads can share one library. Randomness
 * comes solely from the caller's generator, so the order of draws decides what a seed produces.
 */
#include "ShapeLibrary.h"

#include <algorithm>
#include <cmath>

namespace {

struct Drawing {
  const char* name;
  std::vector<const char*> rows;  // top row first, '#' = cell
};

// Motifs drawn cell by cell, as they appear on screen.
const std::vector<Drawing>& Drawings() {
  // RandomArt picks by position among the motifs that fit, so adding, removing or reordering
  // entries changes which motif a given seed yields.
  static const std::vector<Drawing> d = {
      {"heart", {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."}},
      {"big heart", {".###.###.", "#########", "#########", "#########", ".#######.", "..#####..", "...###...", "....#...."}},
      {"cat face", {"#.....#", "##...##", "#######", "#.###.#", "#######", "##.#.##", ".#####.", "..###.."}},
      {"bear face", {"##...##", "##...##", ".#####.", "#.###.#", "#######", "###.###", ".#####.", "..###.."}},
      {"rabbit", {".#...#.", ".#...#.", ".#...#.", ".#####.", "#######", "#.###.#", "#######", ".#####."}},
      {"owl", {"#.....#", "#######", "#.#.#.#", "#######", ".#####.", ".#####.", ".#####.", "..#.#.."}},
      {"fish", {"..###...#", ".#####.##", "#.#######", ".#####.##", "..###...#"}},
      {"bird", {"..##.....", ".####....", "#.#####..", ".########", "..#######", "...#####.", "....#.#.."}},
      {"turtle", {"...###...", "..#####..", "#.#####.#", ".#######.", "#.#####.#", "...#.#..."}},
      {"butterfly", {"##.....##", "###...###", "####.####", ".#######.", "..#####..", ".#######.", "####.####", "###...###"}},
      {"crab", {"#.......#", "##.....##", ".#.###.#.", "..#####..", "#########", "..#####..", ".#.#.#.#."}},
      {"duck", {"..##....", ".####...", "###.#...", ".###....", "..######", ".#######", "..#####.", "...###.."}},
      {"star", {"....#....", "...###...", "#########", ".#######.", "..#####..", ".###.###.", "##.....##"}},
      {"crown", {"#..#..#", "##.#.##", "#######", "#######", "#.#.#.#", "#######"}},
      {"house", {"...#...", "..###..", ".#####.", "#######", ".#...#.", ".#.#.#.", ".#####."}},
      {"tree", {"...#...", "..###..", ".#####.", "..###..", ".#####.", "#######", "...#...", "..###.."}},
      {"mushroom", {"..###..", ".#####.", "##.#.##", "#######", "..###..", "..###..", ".#####."}},
      {"flower", {"..#.#..", ".#####.", "##.#.##", ".#####.", "..#.#..", "...#...", ".#.#.#.", "..###.."}},
      {"anchor", {"..###..", "..#.#..", "..###..", "...#...", "#######", "#..#..#", "##.#.##", ".#####."}},
      {"rocket", {"...#...", "..###..", "..#.#..", "..###..", "..###..", ".#####.", "##.#.##", "#..#..#"}},
      {"cup", {"#######.", "#######.", "######.#", "######.#", ".#####..", "..###...", "#######."}},
      {"apple", {"...#...", "..#....", ".##.##.", "#######", "#######", "#######", ".#####.", "..#.#.."}},
      {"bell", {"...#...", "..###..", ".#####.", ".#####.", ".#####.", "#######", "#######", "...#..."}},
      {"smile", {".#####.", "#######", "##.#.##", "#######", "#.###.#", "##...##", ".#####."}},
      {"arrow", {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."}},
      {"hourglass", {"#######", ".#####.", "..###..", "...#...", "..###..", ".#####.", "#######"}},
      {"letter A", {"..#..", ".#.#.", "#...#", "#####", "#...#", "#...#"}},
      {"letter H", {"#...#", "#...#", "#####", "#####", "#...#", "#...#"}},
      {"letter T", {"#####", "#####", "..#..", "..#..", "..#..", "..#.."}},
      {"letter X", {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
      {"letter O", {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {"letter U", {"#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {"letter M", {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}},
      {"letter W", {"#...#", "#...#", "#...#", "#.#.#", "##.##", "#...#"}},
      {"letter I", {"###", ".#.", ".#.", ".#.", ".#.", "###"}},
      {"letter V", {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
      {"letter Y", {"#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
      {"plus", {"..#..", "..#..", "#####", "..#..", "..#.."}},
      {"spade", {"...#...", "..###..", ".#####.", "#######", "#######", ".#.#.#.", "...#...", "..###.."}},
      {"club", {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."}},
  };
  return d;
}

// Flips the drawing, because text starts at the top while row 0 of a Shape is the bottom. In the
// six-row heart the last line "...#..." becomes cell (3, 0). The width is that of the longest row,
// and shorter rows simply have no cells at their right end.
Shape FromDrawing(const Drawing& d) {
  Shape s;
  s.name = d.name;
  s.height = static_cast<int>(d.rows.size());
  for (int r = 0; r < s.height; ++r) {
    const std::string row = d.rows[r];
    s.width = std::max(s.width, static_cast<int>(row.size()));
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      if (row[c] == '#') s.cells.emplace_back(c, s.height - 1 - r);
  }
  return s;
}

// Tests each cell of a w x h box with inside(column, row), row 0 at the bottom. Width and height
// record the box itself, even if the predicate leaves its edge cells empty.
Shape FromPredicate(const std::string& name, int w, int h, auto inside) {
  Shape s;
  s.name = name;
  s.width = w;
  s.height = h;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      if (inside(c, r)) s.cells.emplace_back(c, r);
  return s;
}

// Both ends are included, and lo must not exceed hi. A call advances the generator, so an extra
// one shifts every later choice made from the same seed.
int RandomIn(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

}  // namespace

ShapeLibrary::ShapeLibrary() {
  for (const Drawing& d : Drawings()) art_.push_back(FromDrawing(d));
}

// The result points into art_, so it stays valid only as long as the library does.
const Shape* ShapeLibrary::RandomArt(std::mt19937_64& rng, int maxWidth, int maxHeight) const {
  std::vector<const Shape*> fit;
  for (const Shape& s : art_)
    if (s.width <= maxWidth && s.height <= maxHeight) fit.push_back(&s);
  // Leaves before drawing a number: an empty list would ask for the range 0 to -1, which the
  // distribution does not allow.
  if (fit.empty()) return nullptr;
  return fit[RandomIn(rng, 0, static_cast<int>(fit.size()) - 1)];
}

Shape ShapeLibrary::RandomFigure(std::mt19937_64& rng, int cells, int maxWidth, int maxHeight) const {
  // Side of a square holding about `cells` cells, clamped to the space.
  int side = std::max(2, static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells)))));
  // std::clamp needs its bounds in order, so maxWidth and maxHeight must be at least 2.
  auto clampW = [&](int w) { return std::clamp(w, 2, maxWidth); };
  auto clampH = [&](int h) { return std::clamp(h, 2, maxHeight); };
  switch (RandomIn(rng, 0, 8)) {
    case 0: {  // rectangle, a little wider or taller than square
      int w = clampW(side + RandomIn(rng, -1, 1));
      // Rounds up so that the block holds at least `cells` cells unless the height is clamped: 20
      // cells at width 3 give 7 rows, at width 5 they give 4.
      int h = clampH((cells + w - 1) / w);
      return FromPredicate("block", w, h, [](int, int) { return true; });
    }
    case 1: {  // diamond
      // A full diamond of radius r has 2r² + 2r + 1 cells, so this overshoots a little: 18 cells
      // give r = 3, a 7 x 7 box and 25 cells.
      int r = std::max(1, static_cast<int>(std::lround(std::sqrt(cells / 2.0))));
      int w = clampW(2 * r + 1), h = clampH(2 * r + 1);
      int cx = w / 2, cy = h / 2;
      return FromPredicate("diamond", w, h, [=](int c, int rr) { return std::abs(c - cx) + std::abs(rr - cy) <= r; });
    }
    case 2: {  // disc
      double rad = std::sqrt(cells / 3.14159);
      int w = clampW(2 * static_cast<int>(rad) + 1), h = clampH(2 * static_cast<int>(rad) + 1);
      double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
      // The added 0.6 rounds out small discs. For 14 cells rad² is about 4.46, and the limit of
      // 5.06 also admits the cells at squared distance 5, giving 21 instead of 13.
      return FromPredicate("disc", w, h, [=](int c, int r) { return (c - cx) * (c - cx) + (r - cy) * (r - cy) <= rad * rad + 0.6; });
    }
    case 3: {  // ring two cells thick
      int w = clampW(side + 2), h = clampH(side + 1);
      return FromPredicate("ring", w, h, [=](int c, int r) {
        bool corner = (c == 0 || c == w - 1) && (r == 0 || r == h - 1);
        // The hole needs more than four cells both ways; a smaller box comes out solid but for its
        // corners. With side 5 the box is 7 x 6 and the hole 3 x 2, leaving 32 cells.
        return !corner && (c < 2 || c >= w - 2 || r < 2 || r >= h - 2);
      });
    }
    case 4: {  // pyramid: rows shrink by one cell on each side
      // The `| 1` makes the base odd so the top row ends in a single cell. For 16 cells the base
      // is 7 and the rows are 7, 5, 3 and 1.
      int b = clampW(static_cast<int>(std::lround(std::sqrt(cells * 2.0))) | 1);
      int h = clampH((b + 1) / 2);
      return FromPredicate("pyramid", b, h, [=](int c, int r) { return c >= r && c < b - r; });
    }
    case 5: {  // cross with thick arms
      int w = clampW(side + 2 - (side % 2)), h = clampH(w);
      int arm = std::max(2, w / 3);
      int lo = (w - arm) / 2, loY = (h - arm) / 2;
      return FromPredicate("cross", w, h, [=](int c, int r) {
        // The remainder widens an arm by one cell when the space beside it would not split evenly.
        // At w = 10 the arm of 3 becomes columns 3 to 6, with three free columns on either side.
        return (c >= lo && c < lo + arm + (w - arm) % 2) || (r >= loY && r < loY + arm + (h - arm) % 2);
      });
    }
    case 6: {  // hexagon
      int w = clampW(side + 1), h = clampH(side);
      int cut = std::max(1, h / 3);
      return FromPredicate("hexagon", w, h, [=](int c, int r) {
        // d is the number of cells trimmed from both ends of row r, largest at the bottom and top
        // rows. For w = 7, h = 6 the cut is 2 and the rows are 3, 5, 7, 7, 5 and 3 cells wide.
        int d = std::max(0, std::max(cut - r, r - (h - 1 - cut)));
        return c >= d && c < w - d;
      });
    }
    case 7: {  // frame around a centre block
      // Odd sides let the edge, the one-cell gap and the core share a centre. Side 5 gives a 7 x 7
      // box with a 3 x 3 core.
      int w = clampW((side + 2) | 1), h = clampH((side + 2) | 1);
      return FromPredicate("framed square", w, h, [=](int c, int r) {
        bool edge = c == 0 || c == w - 1 || r == 0 || r == h - 1;
        bool core = c >= 2 && c <= w - 3 && r >= 2 && r <= h - 3;
        return edge || core;
      });
    }
    default: {  // checkerboard block
      int w = clampW(side + 2), h = clampH(side + 1);
      return FromPredicate("checkers", w, h, [](int c, int r) { return (c + r) % 2 == 0; });
    }
  }
}

// Centres on the cells actually present, not on width and height. Subtracting min + max from the
// doubled coordinate gives all points one parity per axis: columns 0 to 4 become -4, -2, 0, 2, 4,
// and columns 0 to 3 become -3, -1, 1, 3. A mirrored shape thus has x and -x as partners. A shape
// without cells gives an empty set.
HalfPoints ShapeLibrary::Centred(const Shape& shape) {
  HalfPoints points;
  int minC = 1 << 30, maxC = -(1 << 30), minR = 1 << 30, maxR = -(1 << 30);
  for (auto [c, r] : shape.cells) {
    minC = std::min(minC, c);
    maxC = std::max(maxC, c);
    minR = std::min(minR, r);
    maxR = std::max(maxR, r);
  }
  for (auto [c, r] : shape.cells) points.insert({2 * c - (minC + maxC), 2 * r - (minR + maxR)});
  return points;
}

namespace {

bool Has(const HalfPoints& p, int x, int y) { return p.count({x, y}) > 0; }

// Points of one parity around the floor below, for a floor half a cell off it.
template <typename Keep>
HalfPoints Around(const HalfPoints& below, int dx, int dy, Keep keep) {
  // With dx or dy at 0 the same candidate comes up twice, and neighbouring tiles share candidates
  // too; the set keeps one of each.
  HalfPoints out;
  for (auto [x, y] : below)
    for (int sx : {-dx, dx})
      for (int sy : {-dy, dy})
        if (keep(x + sx, y + sy)) out.insert({x + sx, y + sy});
  return out;
}

}  // namespace

// Neighbouring tiles of a floor are 2 units apart, so a shift by 1 is half a cell and flips the
// parity on that axis. The floor below must keep to one parity per axis, and the result does so
// again. It can be empty, which the caller has to check before stacking further.
HalfPoints StackFloor(const HalfPoints& below, StackMode mode, const HalfPoints* motif) {
  switch (mode) {
    // A tile goes only where four tiles below meet at a corner, so a 5 x 4 block becomes 4 x 3.
    case StackMode::ErodeXY:
      return Around(below, 1, 1, [&](int x, int y) {
        return Has(below, x - 1, y - 1) && Has(below, x + 1, y - 1) && Has(below, x - 1, y + 1) && Has(below, x + 1, y + 1);
      });
    // A tile straddles two side neighbours, so each unbroken row loses one tile: 5 x 4 becomes 4 x
    // 4.
    case StackMode::ErodeX:
      return Around(below, 1, 0, [&](int x, int y) { return Has(below, x - 1, y) && Has(below, x + 1, y); });
    case StackMode::ErodeY:
      return Around(below, 0, 1, [&](int x, int y) { return Has(below, x, y - 1) && Has(below, x, y + 1); });
    // Keeps the parity, so tiles lie squarely on those beneath. Only the four side neighbours
    // count, not the diagonal ones: 5 x 4 becomes 3 x 2.
    case StackMode::Inner: {
      HalfPoints out;
      for (auto [x, y] : below)
        if (Has(below, x - 2, y) && Has(below, x + 2, y) && Has(below, x, y - 2) && Has(below, x, y + 2)) out.insert({x, y});
      return out;
    }
    case StackMode::ShiftUp: {
      // Up from an even row, back down from an odd one, so a tall stack zigzags in place.
      HalfPoints out;
      // Comparing with 0 also works for negative rows, where an odd y gives a remainder of -1. As
      // the rows share one parity, the whole floor moves the same way.
      for (auto [x, y] : below) out.insert({x, y + ((y % 2 == 0) ? 1 : -1)});
      return out;
    }
    case StackMode::Border: {
      // Erodes first, then drops the points that have all four side neighbours: a 6 x 6 block
      // becomes 5 x 5, of which the 16 outer points stay.
      HalfPoints eroded = StackFloor(below, StackMode::ErodeXY, nullptr);
      HalfPoints out;
      for (auto [x, y] : eroded)
        if (!(Has(eroded, x - 2, y) && Has(eroded, x + 2, y) && Has(eroded, x, y - 2) && Has(eroded, x, y + 2)))
          out.insert({x, y});
      return out;
    }
    case StackMode::Motif: {
      HalfPoints out;
      // The parity is read from the first point of both sets below, so neither may be empty.
      if (!motif || motif->empty() || below.empty()) return out;
      // Put the motif half a cell above or below centre so that it sits off the rows
      // beneath, and keep only the points that rest on a tile of the floor below.
      int by = below.begin()->second;
      int my = motif->begin()->second;
      // Gives 0 or 1, whichever makes y + oy differ in parity from the rows below. The second `+
      // 2) % 2` handles negative remainders: by = 0 and my = 2 give -1, which becomes 1.
      int oy = ((by + 1 - my) % 2 + 2) % 2;
      for (auto [x, y] : *motif) {
        int py = y + oy;
        bool rests = false;
        // One tile within half a cell on both axes is enough, even if only a corner overlaps.
        // Since py has the other parity, matches come from sy = -1 or 1, never from 0.
        for (int sx = -1; sx <= 1; ++sx)
          for (int sy = -1; sy <= 1; ++sy) rests = rests || Has(below, x + sx, py + sy);
        if (rests) out.insert({x, py});
      }
      return out;
    }
  }
  // Reached only by a value that matches none of the modes; callers then see an empty floor.
  return {};
}

const char* StackModeName(StackMode mode) {
  switch (mode) {
    case StackMode::ErodeXY: return "pyramid step";
    case StackMode::ErodeX: return "side step";
    case StackMode::ErodeY: return "half step up";
    case StackMode::Inner: return "inner block";
    case StackMode::ShiftUp: return "shifted copy";
    case StackMode::Border: return "rim";
    case StackMode::Motif: return "motif";
  }
  return "";
}
