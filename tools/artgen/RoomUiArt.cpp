#include "RoomUiArt.h"

#include <cmath>
#include <functional>

#include "Glyph.h"
#include "RoomRecipe.h"
#include "Shapes.h"
#include "Svg.h"

using room::RoomPainter;

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* kOutline = "#5a2e12";

std::string P(double x, double y) { return N(x) + " " + N(y); }

bool Save(const std::string& dir, const std::string& name, int pw, int ph, double vw, double vh,
          const std::function<void(Svg&)>& draw) {
  Svg s(pw, ph, vw, vh);
  draw(s);
  return room::SavePicture(s, dir + "/Sprite/room/ui/" + name + ".svg");
}

// A soft drop shadow of path `d`, as the tile game's UI draws it.
void DropShadow(Svg& s, const std::string& d, double dy = 4, double spread = 6) {
  s.Group("transform=\"translate(0 " + N(dy) + ")\" opacity=\"0.28\"");
  s.Path(d, "#2a1206", "stroke=\"#2a1206\" stroke-width=\"" + N(spread) + "\" stroke-linejoin=\"round\"");
  s.End();
}

// The cream face with an orange rim used by the room's cards and bubbles.
void CreamFace(Svg& s, const std::string& d, const std::string& id) {
  auto body = s.Linear(id, {{0, "#fffaf0"}, {1, "#fbe3b8"}});
  s.Path(d, body, "stroke=\"#e07c34\" stroke-width=\"7\" stroke-linejoin=\"round\"");
}

std::string Check() { return "M22 52 L42 72 L80 30"; }

std::string Sparkle(double x, double y, double r, double pinch = 0.14) {
  return "M" + P(x, y - r) + "Q" + P(x + r * pinch, y - r * pinch) + " " + P(x + r, y) + "Q" +
         P(x + r * pinch, y + r * pinch) + " " + P(x, y + r) + "Q" + P(x - r * pinch, y + r * pinch) + " " +
         P(x - r, y) + "Q" + P(x - r * pinch, y - r * pinch) + " " + P(x, y - r) + "Z";
}

// The task bubble over an item's spot: a round pin with a tail; the item thumbnail and the
// price label sit on it.
void TaskBubble(Svg& s) {
  std::string d = "M80 8 C122 8 152 38 152 78 C152 114 126 140 98 146 L80 172 L62 146 C34 140 8 114 8 78 "
                  "C8 38 38 8 80 8 Z";
  DropShadow(s, d, 5, 8);
  CreamFace(s, d, "face");
  s.Path("M80 22 C114 22 138 46 138 78 C138 108 114 132 80 132 C46 132 22 108 22 78 C22 46 46 22 80 22 Z",
         "none", "stroke=\"#f4d7a4\" stroke-width=\"4\"");
  s.Ellipse(56, 32, 22, 9, "#ffffff", "opacity=\"0.7\" transform=\"rotate(-20 56 32)\"");
}

// Broom leaning on a bucket: the cleaning task's tool.
void CleanTool(Svg& s) {
  RoomPainter p(s);
  p.ContactShadow(100, 186, 84, 10);
  // Broom: stick, band and bristles.
  s.Group("transform=\"translate(14 0) rotate(16 118 110) scale(0.92)\"");
  p.Box(112, 4, 14, 132, 7, "#c98a4a");
  p.Solid("M96 134 L142 134 L162 196 L76 196 Z", "#f2c64a");
  p.Line("M94 150 L88 192 M106 150 L104 194 M119 150 L119 194 M132 150 L134 194 M144 150 L150 192", "#c9962a", 3);
  p.Box(92, 128, 54, 14, 5, "#e0503e");
  s.End();
  // Bucket with water.
  p.Solid("M34 96 L116 96 L106 184 L44 184 Z", "#4fb3e8");
  p.Highlight("M44 104 L58 104 L56 176 L50 176 Z", 0.35);
  p.Line("M40 128 L110 128", "#2f86c0", 4, 0.8);
  p.Oval(75, 96, 42, 11, "#2f86c0");
  s.Ellipse(75, 97, 34, 7, "#8fd8ff");
  s.Path("M36 96 C36 48 114 48 114 96", "none", "stroke=\"#5a6670\" stroke-width=\"5\"");
  // Suds.
  p.Oval(58, 88, 12, 9, "#ffffff");
  p.Oval(76, 84, 14, 11, "#ffffff");
  p.Oval(94, 89, 10, 8, "#ffffff");
}

// The drop target: a ring of dashes with an arrow pointing into it.
void TargetRing(Svg& s) {
  std::string dashes;
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    double a0 = i * 2 * kPi / n, a1 = a0 + kPi / n * 1.1;
    dashes += "M" + P(100 + 76 * std::cos(a0), 112 + 76 * std::sin(a0)) + "A76 76 0 0 1 " +
              P(100 + 76 * std::cos(a1), 112 + 76 * std::sin(a1));
  }
  s.Circle(100, 112, 70, "#ffffff", "opacity=\"0.22\"");
  s.Path(dashes, "none", "stroke=\"#7a3e1e\" stroke-width=\"16\" stroke-linecap=\"round\" opacity=\"0.45\"");
  s.Path(dashes, "none", "stroke=\"#ffffff\" stroke-width=\"10\" stroke-linecap=\"round\"");
  Glyph g;
  g.Fill("M84 40 L116 40 L116 84 L136 84 L100 124 L64 84 L84 84 Z", "#ffd23a");
  s.Group("transform=\"translate(0 -30)\"");
  g.Draw(s, kOutline, 5, 3);
  s.End();
}

// The card behind a drag pop-up's draggable.
void DragCard(Svg& s) {
  std::string d = Shapes::RoundRect(10, 10, 280, 280, 46);
  DropShadow(s, d, 8, 10);
  CreamFace(s, d, "card");
  s.Rect(28, 28, 244, 244, 32, "none", "stroke=\"#f4d7a4\" stroke-width=\"4\"");
  s.Rect(34, 20, 232, 26, 13, "#ffffff", "opacity=\"0.55\"");
}

// A curved arrow inviting a drag.
void DragHint(Svg& s) {
  Glyph g;
  g.Line("M22 118 C42 54 104 30 150 46", 18, "#ffffff");
  g.Fill("M140 18 L184 52 L136 80 Z", "#ffffff");
  g.Draw(s, "#e07c34", 6, 4);
}

// The edit badge over a placed item: an orange round button with a brush.
void EditBadge(Svg& s) {
  auto face = s.Linear("face", {{0, "#ffd65c"}, {1, "#ff9a1f"}});
  s.Circle(50, 54, 44, "#c8620c", "stroke=\"#7a3a08\" stroke-width=\"3\"");
  s.Circle(50, 49, 43, face, "stroke=\"#7a3a08\" stroke-width=\"3\"");
  s.Ellipse(50, 28, 26, 11, "#ffffff", "opacity=\"0.35\"");
  Glyph g;
  g.Fill("M64 18 L80 34 L46 68 L30 52 Z");
  g.Fill("M28 56 L42 70 C38 82 26 86 16 84 C18 74 20 62 28 56 Z", "#6fd3ff");
  g.Draw(s, kOutline, 4, 2);
}

// The strip behind the variant buttons.
void StripBg(Svg& s) {
  std::string d = Shapes::RoundRect(8, 14, 1384, 228, 60);
  DropShadow(s, d, 6, 8);
  auto frame = s.Linear("frame", {{0, "#ffb45e"}, {1, "#e07c34"}});
  s.Path(d, frame, "stroke=\"#8a4416\" stroke-width=\"6\"");
  s.Rect(28, 22, 1344, 20, 10, "#ffffff", "opacity=\"0.3\"");
  auto body = s.Linear("body", {{0, "#fffaf0"}, {1, "#fbe8c6"}});
  s.Rect(30, 40, 1340, 182, 44, "#c9773a", "opacity=\"0.6\"");
  s.Rect(30, 34, 1340, 182, 44, body);
}

// One slot of the variant strip.
void SlotFrame(Svg& s) {
  std::string d = Shapes::RoundRect(8, 8, 204, 204, 36);
  DropShadow(s, d, 4, 6);
  auto body = s.Linear("slot", {{0, "#ffffff"}, {1, "#f6e6c8"}});
  s.Path(d, body, "stroke=\"#e07c34\" stroke-width=\"8\"");
  s.Rect(20, 18, 180, 22, 11, "#ffffff", "opacity=\"0.8\"");
  s.Rect(20, 176, 180, 20, 10, "#e8c898", "opacity=\"0.5\"");
}

// The green tick that confirms a look.
void Tick(Svg& s) {
  auto disc = s.Linear("disc", {{0, "#8be35a"}, {1, "#3aa824"}});
  s.Circle(50, 54, 44, "#2a1206", "opacity=\"0.25\"");
  s.Circle(50, 52, 44, "#2e8a1f");
  s.Circle(50, 48, 42, disc, "stroke=\"#ffffff\" stroke-width=\"5\"");
  s.Ellipse(42, 26, 18, 8, "#ffffff", "opacity=\"0.35\"");
  Glyph g;
  g.Line(Check(), 13);
  g.Draw(s, "#2a7a18", 4, 0);
}

// A confetti piece, pale so a particle colour tints it.
void Confetti(Svg& s) {
  s.Rect(2, 2, 36, 20, 5, "#ffffff");
  s.Rect(2, 14, 36, 8, 4, "#e4e4e4");
  s.Rect(6, 5, 20, 4, 2, "#ffffff", "opacity=\"0.9\"");
}

// The four-point sparkle of a burst.
void SparklePiece(Svg& s) {
  auto halo = s.Radial("halo", {{0, "#fffbe0@0.9"}, {0.5, "#ffe680@0.35"}, {1, "#ffc84a@0"}});
  s.Circle(32, 32, 30, halo);
  s.Path(Sparkle(32, 32, 29), "#ffffff", "stroke=\"#fff2a0\" stroke-width=\"2\" stroke-linejoin=\"round\"");
}

// A dust puff of the cleaning clouds.
void DustPuff(Svg& s) {
  std::string d = Shapes::CirclePath(40, 60, 26) + Shapes::CirclePath(66, 44, 32) + Shapes::CirclePath(92, 58, 26) +
                  room::EllipsePath(66, 70, 50, 18);
  s.Path(d, "#d9d2c6", "stroke=\"#b0a594\" stroke-width=\"4\" stroke-linejoin=\"round\"");
  s.Path(Shapes::CirclePath(40, 60, 26) + Shapes::CirclePath(66, 44, 32) + Shapes::CirclePath(92, 58, 26) +
             room::EllipsePath(66, 70, 50, 18),
         "#f4f0e8");
  s.Path(Shapes::CirclePath(58, 36, 12) + Shapes::CirclePath(34, 54, 8), "#ffffff", "opacity=\"0.9\"");
}

// The room balance coin: silver, with a star, so it never reads as the shared gold coin.
void BonusCoin(Svg& s) {
  auto silver = s.Radial("silver", {{0, "#ffffff"}, {0.5, "#dfe6ee"}, {1, "#a9b6c4"}}, 40, 35, 70);
  auto inner = s.Linear("inner", {{0, "#b8c4d2"}, {1, "#e8eef4"}});
  s.Circle(50, 54, 44, "#2a1206", "opacity=\"0.25\"");
  s.Circle(50, 53, 43, "#6e7c8c");
  s.Circle(50, 49, 42, silver, "stroke=\"#6e7c8c\" stroke-width=\"4\"");
  s.Circle(50, 49, 30, inner, "stroke=\"#ffffff\" stroke-width=\"3\" stroke-opacity=\"0.8\"");
  std::string star = Shapes::Star(50, 51, 20, 9);
  s.Path(star, "#ffffff", "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\"");
  s.Path(star, "none", "stroke=\"#8896a6\" stroke-width=\"2\" stroke-linejoin=\"round\" transform=\"translate(0 1.5)\" opacity=\"0.6\"");
  s.Ellipse(34, 27, 11, 6, "#ffffff", "opacity=\"0.8\" transform=\"rotate(-30 34 27)\"");
}

void Phone(Glyph& g) {
  g.Fill(Shapes::RoundRect(34, 14, 32, 72, 8));
  g.Fill(Shapes::RoundRect(40, 22, 20, 50, 3), "#6fd3ff");
}

// An icon on the tile game's sticker style, with the red slash when switched off.
void Slash(Svg& s) {
  Glyph g;
  g.Line("M18 18 L82 82", 10, "#ff5a4e");
  g.Draw(s, kOutline, 5, 0);
}

void Vibration(Svg& s, bool on) {
  Glyph g;
  Phone(g);
  g.Line("M22 34 L14 42 L22 50 L14 58", 6);
  g.Line("M78 34 L86 42 L78 50 L86 58", 6);
  g.Draw(s);
  if (!on) Slash(s);
}

void NoInternet(Svg& s) {
  Glyph g;
  g.Line("M16 44 C36 22 64 22 84 44", 10);
  g.Line("M30 58 C42 46 58 46 70 58", 10);
  g.Fill(Shapes::CirclePath(50, 74, 9));
  g.Draw(s);
  Slash(s);
}

void NoVideo(Svg& s) {
  Glyph g;
  g.Fill(Shapes::RoundRect(10, 30, 54, 42, 12), "#b88cff");
  g.Fill("M64 44 L86 32 L86 70 L64 58 Z", "#b88cff");
  g.Draw(s);
  Slash(s);
}

// The hand cursor; its fingertip, the hot spot, is at the top left (8, 6).
void Cursor(Svg& s) {
  Glyph g;
  g.Fill("M10 8 C10 2 20 2 20 8 L20 40 L24 40 L24 32 C24 27 33 27 33 32 L33 42 L36 42 L36 35 C36 30 45 30 45 35 "
         "L45 45 L48 45 L48 40 C48 35 57 35 57 40 L57 66 C57 80 48 90 34 90 C22 90 16 84 10 74 L2 58 "
         "C0 53 6 49 10 53 L10 53 Z",
         "#ffe0c4");
  g.Draw(s, "#7a3e1e", 4, 3);
  s.Stroke("M24 46 L24 58 M36 48 L36 60 M48 50 L48 62", "#d88a62", 2.5, "opacity=\"0.8\"");
}

// The exit pop-up's door with an arrow stepping out.
void ExitDoor(Svg& s) {
  Glyph g;
  g.Fill(Shapes::RoundRect(12, 10, 46, 82, 6), "#c98a4a");
  g.Fill("M18 16 L46 22 L46 92 L18 86 Z", "#e8b070");
  g.Fill(Shapes::CirclePath(40, 56, 4), "#ffd23a");
  g.Line("M56 50 L76 50", 10, "#ffffff");
  g.Fill("M72 34 L89 50 L72 66 Z", "#ffffff");
  g.Draw(s);
}

// The tile toy's highlight frame: a glowing rounded ring the size of a tile.
void Boder(Svg& s) {
  auto glow = s.Radial("glow", {{0.7, "#fff3a0@0"}, {0.86, "#ffe066@0.7"}, {1, "#ffc84a@0"}});
  s.Rect(0, 0, 100, 100, 22, glow);
  s.Rect(5, 5, 90, 90, 18, "none", "stroke=\"#b86a00\" stroke-width=\"8\"");
  s.Rect(5, 5, 90, 90, 18, "none", "stroke=\"#ffd23a\" stroke-width=\"5\"");
  s.Path("M22 9 H60", "none", "stroke=\"#fff8d0\" stroke-width=\"2.5\" stroke-linecap=\"round\"");
}

// The Menu's way into the rooms: a little sofa under a roof.
void RoomsIcon(Svg& s) {
  Glyph g;
  g.Fill("M50 8 L92 44 L82 44 L82 90 L18 90 L18 44 L8 44 Z", "#ffd65c");
  g.Fill(Shapes::RoundRect(28, 52, 44, 22, 8), "#2fb5a8");
  g.Fill(Shapes::RoundRect(22, 60, 12, 22, 5), "#2fb5a8");
  g.Fill(Shapes::RoundRect(66, 60, 12, 22, 5), "#2fb5a8");
  g.Fill(Shapes::RoundRect(30, 66, 40, 14, 5), "#5fd6c6");
  g.Fill(Shapes::RoundRect(44, 24, 12, 12, 2), "#8fd8f0");
  g.Draw(s);
  s.Ellipse(40, 30, 8, 3, "#ffffff", "opacity=\"0.6\" transform=\"rotate(-40 40 30)\"");
}

}  // namespace

bool RoomUiArt::Write(const std::string& dir) {
  bool ok = true;
  ok &= Save(dir, "task_bubble", 160, 180, 160, 180, TaskBubble);
  ok &= Save(dir, "clean_tool", 200, 200, 200, 200, CleanTool);
  ok &= Save(dir, "target_ring", 200, 200, 200, 200, TargetRing);
  ok &= Save(dir, "drag_card", 300, 300, 300, 300, DragCard);
  ok &= Save(dir, "drag_hint", 200, 140, 200, 140, DragHint);
  ok &= Save(dir, "edit_badge", 96, 96, 100, 100, EditBadge);
  ok &= Save(dir, "strip_bg", 1400, 250, 1400, 250, StripBg);
  ok &= Save(dir, "slot_frame", 220, 220, 220, 220, SlotFrame);
  // The frame around the look a grid shows: a gold rim with a soft glow.
  ok &= Save(dir, "look_frame", 240, 240, 240, 240, [](Svg& s) {
    s.Rect(6, 6, 228, 228, 40, "none", "stroke=\"#ffe9a0\" stroke-width=\"12\" opacity=\"0.55\"");
    s.Rect(14, 14, 212, 212, 34, "none", "stroke=\"#f2a81d\" stroke-width=\"10\"");
    s.Rect(20, 20, 200, 200, 30, "none", "stroke=\"#fff6d8\" stroke-width=\"3\" opacity=\"0.9\"");
  });
  ok &= Save(dir, "tick", 128, 128, 100, 100, Tick);
  ok &= Save(dir, "confetti", 40, 24, 40, 24, Confetti);
  ok &= Save(dir, "sparkle", 64, 64, 64, 64, SparklePiece);
  ok &= Save(dir, "dust_puff", 132, 100, 132, 100, DustPuff);
  ok &= Save(dir, "none", 4, 4, 4, 4, [](Svg&) {});
  ok &= Save(dir, "bonus_coin", 128, 128, 100, 100, BonusCoin);
  ok &= Save(dir, "vibration_on", 128, 128, 100, 100, [](Svg& s) { Vibration(s, true); });
  ok &= Save(dir, "vibration_off", 128, 128, 100, 100, [](Svg& s) { Vibration(s, false); });
  ok &= Save(dir, "no_internet", 128, 128, 100, 100, NoInternet);
  ok &= Save(dir, "no_video", 128, 128, 100, 100, NoVideo);
  ok &= Save(dir, "cursor", 64, 96, 64, 96, Cursor);
  ok &= Save(dir, "exit_door", 128, 128, 100, 100, ExitDoor);
  ok &= Save(dir, "boder", 128, 128, 100, 100, Boder);
  Svg rooms(128, 128, 100, 100);
  RoomsIcon(rooms);
  ok &= room::SavePicture(rooms, dir + "/Sprite/ui/rooms.svg");
  return ok;
}
