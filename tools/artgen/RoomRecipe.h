#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Svg.h"
#include "room/core/RoomPiece.h"

// The one rendering recipe every room picture follows, so that pieces drawn by different
// templates (and different people) sit together as one room.
//
// How to use it:
//   1. Describe the room's colours once as `RoomBands` (one band per palette role) and get
//      the three looks with `MakeStyle(bands, k)`: k = 0 "Classic", 1 "Modern", 2 "Cozy".
//      Each look picks hue, saturation and lightness inside the same bands, so any mix of
//      looks in one room stays harmonious. Colours are "#rrggbb" strings.
//   2. Draw an item at its on-screen size (100 px per world unit) into an `Svg` through a
//      `RoomPainter`: `Solid`/`Box`/`Oval` give the lit body (gradient 10 % darker at the
//      bottom), the outline in the darkened base hue and, for boxes, the top highlight.
//      Call `ContactShadow` first for anything standing on the floor.
//   3. Use the helpers for the recurring parts (legs, cushions, frames) and the pattern
//      fills (motifs repeated inside an area, perspective floor cells) instead of drawing
//      them by hand; they merge repeated shapes into one path to keep files small.
//   4. `WriteLooks` saves an item's three looks at the size the room's layout table
//      (src/room/rooms/RoomLayout*.h) gives the piece, from a template drawn in its own design box.
//   5. Let the look's knobs (`corner`, `legs`, `arm`, `trim`, `cushions`) drive the
//      silhouette, so the three looks of an item read as different purchases, not recolours.
//
// Rasteriser dialect (SDL_image's SVG loader): no <pattern>, <clipPath>, filters or text;
// gradients are declared before use (Svg does that); keep a file under about 1500 elements.
// The light comes from the top left. Everything is deterministic: use `Jitter` for scatter.

namespace room {

// ---- colour ----

struct Hsl {
  double h = 0;  // degrees 0..360
  double s = 0;  // 0..1
  double l = 0;  // 0..1
};

Hsl ToHsl(const std::string& hex);
std::string ToHex(const Hsl& c);
// Lightness scaled down by `amount` (0.1 = 10 % darker).
std::string Darker(const std::string& hex, double amount);
// Lightness moved toward white by `amount` (0..1).
std::string Lighter(const std::string& hex, double amount);
// Straight mix of two colours, t = 0 gives `a`.
std::string Mix(const std::string& a, const std::string& b, double t);
// The outline colour of a fill: the same hue, much darker and a little richer; never black.
std::string OutlineOf(const std::string& hex);

// ---- palette bands and looks ----

// Where one palette role may lie. A look picks a point inside the band.
struct Band {
  double hue;        // centre hue
  double hueSpread;  // a look shifts the hue by up to this many degrees either way
  double sLo, sHi;   // saturation band
  double lLo, lHi;   // lightness band
};

// The bands of one room.
struct RoomBands {
  Band primary, secondary, accent, wood, metal;
};

enum class Legs { Turned, Tapered, Hairpin, Bun, Straight };
enum class Arm { Rolled, Track, Curved };

// One look: palette roles plus shape knobs.
struct Style {
  int index = 0;             // 0 Classic, 1 Modern, 2 Cozy
  const char* name = "";
  std::string primary, secondary, accent, wood, metal, outline;
  std::string light;         // a pale neutral from the secondary band (fabric, shades)
  double corner = 16;        // corner radius of boxes, px
  Legs legs = Legs::Turned;
  Arm arm = Arm::Rolled;
  int trim = 0;              // 0 plain, 1 piping, 2 buttons (tufted)
  int cushions = 2;
  bool worn = false;         // the old piece a fresh room shows: fade fixed colours too
};

// The look k (0..2) of a room; k outside 0..2 is taken modulo 3.
Style MakeStyle(const RoomBands& bands, int k);
// The colour for role band `b` in look k (for extra roles a room needs).
std::string PickInBand(const Band& b, int k);

// ---- deterministic scatter ----

// A small fixed-seed generator for stains, litter and grain.
class Jitter {
 public:
  explicit Jitter(uint32_t seed) : state_(seed ? seed : 1u) {}
  // Uniform in [lo, hi).
  double Range(double lo, double hi);

 private:
  uint32_t state_;
};

// ---- painting ----

struct Area {
  double x, y, w, h;
};

// A floor seen from the front: its back edge at `top`, its front edge at `bottom`, lines of
// depth meeting at the vanishing point (vx, vy) above the back edge.
struct FloorView {
  double left, right;  // horizontal extent of the picture
  double top, bottom;  // back and front edge
  double vx, vy;       // vanishing point
};

class RoomPainter {
 public:
  static constexpr double kOutline = 4;       // outline width, px
  static constexpr double kHighlight = 0.3;   // top highlight opacity
  static constexpr double kShade = 0.10;      // bottom of a body is this much darker
  static constexpr double kShadow = 0.18;     // contact shadow opacity

  explicit RoomPainter(Svg& svg) : svg_(svg) {}
  Svg& svg() { return svg_; }

  // The lit body fill of a base colour: base at the top, 10 % darker at the bottom.
  std::string Body(const std::string& base);
  // A filled shape with the body gradient and the outline of its base hue.
  void Solid(const std::string& d, const std::string& base, double outline = kOutline);
  // A flat filled shape with the outline (no gradient): for small parts.
  void Flat(const std::string& d, const std::string& base, double outline = kOutline);
  // A rounded box: body, outline and the top highlight.
  void Box(double x, double y, double w, double h, double r, const std::string& base);
  // An ellipse body with a highlight toward the top left.
  void Oval(double cx, double cy, double rx, double ry, const std::string& base);
  // A white highlight shape at 30 % (or the given opacity).
  void Highlight(const std::string& d, double opacity = kHighlight);
  // The highlight band along the top of a box.
  void TopHighlight(double x, double y, double w, double h, double r);
  // A soft 18 % black ellipse under something standing on the floor.
  void ContactShadow(double cx, double cy, double rx, double ry);
  // The shadow a wall-hung piece of outline `d` casts on the wall behind it: the same shape,
  // down and to the right (the light is at the top left), 14 % black. Draw it first.
  void WallShadow(const std::string& d, double dx = 6, double dy = 9);
  // A stroke in a colour (seams, stitching, rims).
  void Line(const std::string& d, const std::string& colour, double width, double opacity = 1);

  // One leg from `top` to `bottom` centred on x, of the look's leg type; `w` is its top width.
  void Leg(Legs type, double x, double top, double bottom, double w, const std::string& colour);
  // A plump cushion: rounded body, seam and highlight; trim 1 piping, 2 a centre button.
  void Cushion(double x, double y, double w, double h, const std::string& colour, int trim,
               double corner);
  // A picture frame of width `fw` around an inner area that the caller fills.
  void Frame(double x, double y, double w, double h, double fw, const std::string& colour,
             double corner);

  // Repeats a motif over an area as one path: `motif(cx, cy)` returns path data for one
  // motif centred there; rows alternate by `shift` of the step. Motifs are made only where
  // their centre lies within the area grown by `margin`.
  void Motifs(const Area& a, double stepX, double stepY, double shift, double margin,
              const std::function<std::string(double, double, int, int)>& motif,
              const std::string& fill, double opacity = 1);
  // Vertical stripes across an area as one path.
  void Stripes(const Area& a, double period, double width, const std::string& fill,
               double opacity = 1);
  // Perspective floor cells: `cols` across the back edge (more are added so the front edge is
  // covered), `rows` front to back at equal depth steps. `cell(i, j, quad)` draws cell (col i,
  // row j from the back) given its quad as path data.
  void FloorCells(const FloorView& f, int cols, int rows,
                  const std::function<void(int, int, const std::string&)>& cell);
  // The x of a depth line through back-edge x0, at height y.
  static double FanX(const FloorView& f, double x0, double y);
  // The y of the row boundary j of `rows` (0 = back edge, rows = front edge).
  static double RowY(const FloorView& f, int j, int rows);
  // The y at depth t: 0 the back edge, 1 the front edge, in the same equal depth steps as
  // RowY (RowY(f, j, rows) == DepthY(f, double(j) / rows)).
  static double DepthY(const FloorView& f, double t);
  // A polygon lying on the floor, its corners given as (back-edge x, depth t), as path data
  // in the picture; empty when it lies wholly outside the picture. For tilings that are not a
  // grid of cells: diagonal squares, hexagons, staggered boards.
  static std::string FloorPolygon(const FloorView& f, const std::vector<std::pair<double, double>>& corners);

 private:
  Svg& svg_;
  std::vector<std::string> declared_;  // body gradients already in the document
};

// Writes the three looks of a room item, "<folder>/<k>.svg" for k = 0..2, where `folder` and
// the picture size are the item's entry in the room's layout table. `draw` works in a
// design box of dw × dh, scaled to the layout's size, whose shape must match it. False
// (with a message) when the item is missing, of another shape, or a file fails.
using LookDraw = std::function<void(RoomPainter&, const Style&, double w, double h)>;
bool WriteLooks(const std::string& dir, const tn::RoomPiece* table, size_t count, const char* item, double dw,
                double dh, const RoomBands& bands, const LookDraw& draw);

// Saves a room picture; fails (with a message) when it holds more elements than the
// rasteriser should be given in one file.
bool SavePicture(const Svg& svg, const std::string& file);
constexpr int kMaxElements = 1500;

// Draws an item's three looks and saves them as "<dir>/<piece.folder>/<k>.svg". The template
// draws in a design box of designW x designH units whose shape must match the piece's; the
// picture's pixel size is the piece's size at 100 px per world unit.
using LookDraw = std::function<void(RoomPainter&, const Style&, double designW, double designH)>;
bool WriteLooks(const std::string& dir, const tn::RoomPiece& piece, const RoomBands& bands,
                double designW, double designH, const LookDraw& draw);

// Path data helpers in pixels.
std::string Quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3);
std::string EllipsePath(double cx, double cy, double rx, double ry);

}  // namespace room
