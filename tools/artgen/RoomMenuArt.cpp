#include "RoomMenuArt.h"

#include <functional>

#include "Glyph.h"
#include "Scenery.h"
#include "Shapes.h"
#include "Svg.h"

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

bool Save(const Svg& s, const std::string& dir, const std::string& name) {
  return s.Save(dir + "/Sprite/room/menu/" + name + ".svg");
}

using Scenery::Cloud;
using Scenery::LooseTile;
using Scenery::TilePattern;

// The loading screen in landscape: the portrait one's sky, halo and tile pile, laid
// out for 1920 x 1080 so nothing is squashed.
bool LoadingLandscape(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffcf96"}, {0.55, "#ffa77e"}, {1, "#f27d6b"}});
  auto halo = s.Radial("halo", {{0, "#fffbe8@1"}, {0.4, "#fff0c0@0.6"}, {1, "#ffe0a0@0"}});
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Path(Shapes::Rays(960, 400, 1400, 24, 0.45), "#ffffff", "opacity=\"0.1\"");
  s.Circle(960, 400, 460, halo);
  TilePattern(s, kW, kH, "#ffffff", 0.07);
  LooseTile(s, 850, 470, 180, -10, "#ff5e5e");
  LooseTile(s, 1070, 470, 180, 9, "#ffd23a");
  LooseTile(s, 960, 330, 190, 0, "#7bd44c");
  Cloud(s, 260, 880, 1.2, 0.5);
  Cloud(s, 1660, 930, 1.0, 0.45);
  Cloud(s, 1500, 180, 0.8, 0.4);
  return s.Save(dir + "/Sprite/bg/loading_land.svg");
}

// The room selection's backdrop: a warm hallway wall with wainscot and a wooden floor.
bool SelectionBackdrop(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto wall = s.Linear("wall", {{0, "#ffe3bf"}, {1, "#ffc997"}});
  auto light = s.Radial("light", {{0, "#fff8e6@0.9"}, {1, "#fff8e6@0"}}, 50, 50, 50);
  auto floor = s.Linear("floor", {{0, "#d88c55"}, {1, "#b4663a"}});
  s.Rect(0, 0, kW, kH, 0, wall);
  s.Ellipse(960, 420, 900, 520, light);
  // Soft stripes of wallpaper.
  s.Group("fill=\"#ffffff\" opacity=\"0.12\"");
  for (int x = 40; x < kW; x += 160) s.Rect(x, 0, 60, 800, 0, "#ffffff");
  s.End();
  // Wainscot and its rail.
  s.Rect(0, 800, kW, 130, 0, "#f4a86e");
  for (int x = 30; x < kW; x += 240) s.Rect(x, 822, 200, 86, 14, "#f7b884", "stroke=\"#d78a52\" stroke-width=\"4\"");
  s.Rect(0, 786, kW, 22, 0, "#c9773a");
  s.Rect(0, 786, kW, 6, 0, "#ffffff", "opacity=\"0.35\"");
  // Floor boards.
  s.Rect(0, 930, kW, 150, 0, floor);
  s.Group("stroke=\"#8f4d27\" stroke-width=\"4\" opacity=\"0.5\"");
  for (int y = 970; y < kH; y += 45) s.Raw("<path d=\"M0 " + N(y) + " L1920 " + N(y) + "\" fill=\"none\"/>\n");
  s.End();
  s.Rect(0, 926, kW, 8, 0, "#7a3f1f", "opacity=\"0.6\"");
  return Save(s, dir, "selection_bg");
}

// A room card: a cream face in an orange rim, lighter at the top; the thumbnail sits
// in its upper part and the name below.
bool Card(const std::string& dir) {
  Svg s(500, 640, 500, 640);
  auto frame = s.Linear("frame", {{0, "#ffb45e"}, {1, "#e07c34"}});
  auto body = s.Linear("body", {{0, "#fffaf0"}, {1, "#fbe8c6"}});
  s.Rect(6, 16, 488, 618, 56, "#a4521e");
  s.Rect(6, 6, 488, 614, 56, frame, "stroke=\"#8a4416\" stroke-width=\"6\"");
  s.Rect(22, 14, 456, 22, 11, "#ffffff", "opacity=\"0.3\"");
  s.Rect(28, 34, 444, 560, 40, "#c9773a", "opacity=\"0.6\"");
  s.Rect(28, 28, 444, 560, 40, body);
  s.Rect(38, 38, 424, 540, 32, "none", "stroke=\"#f4d7a4\" stroke-width=\"4\"");
  return Save(s, dir, "card");
}

// An empty room seen from the door, for a room whose pictures are not drawn yet.
bool EmptyRoom(const std::string& dir) {
  Svg s(440, 310, 440, 310);
  auto wall = s.Linear("wall", {{0, "#f6e7d2"}, {1, "#e8cfae"}});
  auto floor = s.Linear("floor", {{0, "#caa07a"}, {1, "#a87850"}});
  s.Rect(0, 0, 440, 310, 18, wall);
  s.Path("M0 220 L440 220 L440 292 Q440 310 422 310 L18 310 Q0 310 0 292 Z", floor);
  s.Rect(0, 214, 440, 10, 0, "#b37a4c");
  // A window with a soft sky.
  s.Rect(160, 50, 120, 110, 10, "#bfe6f5", "stroke=\"#ffffff\" stroke-width=\"10\"");
  s.Rect(215, 50, 10, 110, 0, "#ffffff");
  s.Rect(160, 100, 120, 8, 0, "#ffffff");
  // A paint roller leaning by the wall: this room is waiting to be made over.
  s.Rect(340, 150, 12, 76, 4, "#8a4416");
  s.Rect(318, 134, 60, 26, 10, "#ff8f6b", "stroke=\"#a82a26\" stroke-width=\"4\"");
  s.Rect(0, 0, 440, 310, 18, "none", "stroke=\"#c9773a\" stroke-width=\"6\"");
  return Save(s, dir, "room_empty");
}

bool Icon(const std::string& dir, const std::string& name, const std::function<void(Svg&)>& draw) {
  Svg s(128, 128, 100, 100);
  draw(s);
  return Save(s, dir, name);
}

// A shield with a tick: the privacy policy.
void Shield(Svg& s) {
  Glyph g;
  g.Fill("M50 10 L84 22 L84 48 C84 70 68 84 50 92 C32 84 16 70 16 48 L16 22 Z", "#5fb8ff");
  g.Line("M34 50 L46 62 L68 38", 9);
  g.Draw(s);
}

// A wrapped present with a bow: the gift pop-up.
void Gift(Svg& s) {
  Glyph g;
  g.Fill("M18 44 L82 44 L82 88 L18 88 Z", "#ff6a5e");
  g.Fill("M12 30 L88 30 L88 46 L12 46 Z", "#ff8a6e");
  g.Fill("M44 30 L56 30 L56 88 L44 88 Z", "#ffd23a");
  g.Fill("M50 30 C36 10 20 16 28 28 C32 32 42 30 50 30 Z", "#ffd23a");
  g.Fill("M50 30 C64 10 80 16 72 28 C68 32 58 30 50 30 Z", "#ffd23a");
  g.Draw(s);
}

}  // namespace

bool RoomMenuArt::Write(const std::string& dir) {
  bool ok = LoadingLandscape(dir);
  ok &= SelectionBackdrop(dir);
  ok &= Card(dir);
  ok &= EmptyRoom(dir);
  ok &= Icon(dir, "privacy", Shield);
  ok &= Icon(dir, "gift", Gift);
  return ok;
}
