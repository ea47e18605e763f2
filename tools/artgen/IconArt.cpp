/*
 * Draws the interface icons and saves them as separate SVG files. Write calls Save once per icon
 * with a file name and a drawing function; Save makes a fresh canvas, runs the function on it and
 * writes the file. Simple icons collect fills and lines in a Glyph and put it on the canvas with
 * Draw, while richer pictures paint straight on the Svg. What is painted later covers what came
 * before, so shadows go first and shine goes last.
 */
#include "IconArt.h"

#include <functional>

#include "Glyph.h"
#include "Shapes.h"
#include "Svg.h"

namespace {

const char* kOutline = "#5a2e12";

// The drawing function works in a 100 x 100 space and runs before Save returns. The name becomes
// the file stem: "undo" gives Sprite/ui/undo.svg under dir. A new Svg per icon lets lock and video
// both name a gradient "body".
bool Save(const std::string& dir, const std::string& name, const std::function<void(Svg&)>& draw) {
  Svg s(128, 128, 100, 100);
  draw(s);
  return s.Save(dir + "/Sprite/ui/" + name + ".svg");
}

// Adds the speaker to g but leaves the drawing to the caller, so sound_on and sound_off can put
// waves or a cross into the same glyph. The shape ends at x 46, which keeps the right side free
// for them.
void Speaker(Glyph& g) {
  g.Fill("M14 40 L28 40 L46 24 L46 76 L28 60 L14 60 Z");
}

// Stems and beam are one bent line, and the two heads lie over its ends at (38, 68) and (76, 60).
void Notes(Glyph& g) {
  g.Line("M38 68 L38 24 L76 16 L76 60", 9);
  g.Line("M38 30 L76 22", 12);
  g.Fill("M24 70 C24 62 34 58 40 62 C46 66 44 78 34 80 C28 81 24 77 24 70 Z");
  g.Fill("M62 62 C62 54 72 50 78 54 C84 58 82 70 72 72 C66 73 62 69 62 62 Z");
}

// A slash that marks a switched-off icon.
void OffSlash(Svg& s) {
  // The slash has a glyph of its own so that it gets its own outline. Call this after the icon's
  // Draw, or the icon would cover the bar.
  Glyph g;
  g.Line("M20 20 L80 80", 10, "#ff5a4e");
  g.Draw(s, kOutline, 5, 0);
}

void StarPicture(Svg& s, bool on) {
  std::string d = Shapes::Star(50, 54, 44, 21);
  if (on) {
    auto fill = s.Radial("sf", {{0, "#fff6a8"}, {0.55, "#ffd23a"}, {1, "#f5a300"}}, 42, 35, 65);
    // The shadow star has both a fill and a wide stroke. Opacity on the group fades them as one
    // shape; set on the path's fill and stroke separately, it would show a darker band where they
    // overlap.
    s.Group("transform=\"translate(0 3)\" opacity=\"0.28\"");
    s.Path(d, "#2a1206", "stroke=\"#2a1206\" stroke-width=\"12\" stroke-linejoin=\"round\"");
    s.End();
    // The next path covers the inner half of this 9-wide stroke and reaches 1.5 outside the edge
    // with its own, so a brown ring 3 wide stays visible, from 1.5 to 4.5 outside the star.
    s.Path(d, fill, "stroke=\"#b86a00\" stroke-width=\"9\" stroke-linejoin=\"round\"");
    s.Path(d, fill, "stroke=\"#ffd84a\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    s.Path(Shapes::Star(50, 54, 26, 12), "#fff3a0", "opacity=\"0.55\" stroke=\"#fff3a0\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    s.Ellipse(38, 34, 7, 4.5, "#ffffff", "opacity=\"0.85\" transform=\"rotate(-35 38 34)\"");
  } else {
    auto fill = s.Linear("sf", {{0, "#c9b59e"}, {1, "#9c8670"}});
    s.Path(d, fill, "stroke=\"#6e5946\" stroke-width=\"9\" stroke-linejoin=\"round\"");
    s.Path(Shapes::Star(50, 56, 26, 12), "#7d6854", "opacity=\"0.35\" stroke=\"#7d6854\" stroke-width=\"4\" stroke-linejoin=\"round\"");
  }
}

}  // namespace

// The &= operator does not short-circuit, so after a failed icon the remaining ones are still
// written, and ok stays false to the end.
bool IconArt::Write(const std::string& dir) {
  bool ok = true;
  ok &= Save(dir, "undo", [](Svg& s) {
    Glyph g;
    g.Line("M74 78 C90 56 78 30 52 30 L38 30", 13);
    g.Fill("M42 12 L16 30 L42 48 Z");
    g.Draw(s);
  });
  ok &= Save(dir, "suggest", [](Svg& s) {
    auto bulb = s.Radial("bulb", {{0, "#ffffff"}, {0.5, "#fff4a6"}, {1, "#ffc928"}}, 40, 32, 70);
    s.Path(Shapes::Rays(50, 40, 48, 10, 0.22), "#fff1a0", "opacity=\"0.55\"");
    Glyph g;
    g.Fill("M50 12 C68 12 78 25 78 39 C78 52 68 58 64 68 L36 68 C32 58 22 52 22 39 C22 25 32 12 50 12 Z", bulb);
    g.Fill(Shapes::RoundRect(35, 68, 30, 18, 5), "#b9c4d0");
    g.Fill(Shapes::RoundRect(41, 84, 18, 8, 4), "#8e9aa8");
    g.Draw(s);
    // The thread line and the shine go straight on the canvas after g.Draw, or the glyph would
    // cover them.
    s.Stroke("M36 76 L64 76", "#7d8896", 3);
    s.Stroke("M38 30 C40 24 44 22 48 21", "#ffffff", 5, "opacity=\"0.9\"");
  });
  // A shopping bag with a coin on it: the menu's shop button.
  ok &= Save(dir, "shop", [](Svg& s) {
    auto bag = s.Linear("bag", {{0, "#ff8a6a"}, {1, "#e8453c"}});
    Glyph g;
    // The handle runs down to y 40, past the bag's top edge at y 36, so no gap opens between the
    // two.
    g.Line("M36 40 L36 30 C36 14 64 14 64 30 L64 40", 8);
    g.Fill("M20 36 L80 36 L86 86 C86 89 84 91 81 91 L19 91 C16 91 14 89 14 86 Z", bag);
    g.Draw(s);
    s.Circle(50, 64, 15, "#ffd23a", "stroke=\"#b86a00\" stroke-width=\"4\"");
    s.Stroke("M24 44 L76 44", "#ffffff", 4, "opacity=\"0.45\"");
  });
  ok &= Save(dir, "shuffle", [](Svg& s) {
    Glyph g;
    g.Line("M14 32 L28 32 C48 32 50 68 70 68 L74 68", 10);
    g.Line("M14 68 L28 68 C48 68 50 32 70 32 L74 32", 10);
    g.Fill("M70 18 L90 32 L70 46 Z");
    g.Fill("M70 54 L90 68 L70 82 Z");
    g.Draw(s);
  });
  ok &= Save(dir, "pause", [](Svg& s) {
    Glyph g;
    g.Fill(Shapes::RoundRect(26, 20, 16, 60, 7));
    g.Fill(Shapes::RoundRect(58, 20, 16, 60, 7));
    g.Draw(s);
  });
  ok &= Save(dir, "play", [](Svg& s) {
    Glyph g;
    g.Fill("M32 18 C32 14 36 12 40 14 L80 46 C83 48 83 52 80 54 L40 86 C36 88 32 86 32 82 Z");
    g.Draw(s);
  });
  ok &= Save(dir, "close", [](Svg& s) {
    Glyph g;
    g.Line("M26 26 L74 74", 15);
    g.Line("M74 26 L26 74", 15);
    g.Draw(s);
  });
  ok &= Save(dir, "settings", [](Svg& s) {
    Glyph g;
    // Gear and circle form one path, and the even-odd rule leaves points inside both outlines
    // unfilled, which cuts the hole. As two separate fills the circle would be painted solid.
    g.Fill(Shapes::Gear(50, 50, 42, 32, 8) + Shapes::CirclePath(50, 50, 13), "#ffffff",
           "fill-rule=\"evenodd\"");
    g.Draw(s);
  });
  ok &= Save(dir, "home", [](Svg& s) {
    Glyph g;
    g.Fill("M50 14 L88 46 L78 46 L78 84 L58 84 L58 62 L42 62 L42 84 L22 84 L22 46 L12 46 Z");
    g.Draw(s);
  });
  ok &= Save(dir, "restart", [](Svg& s) {
    Glyph g;
    // Three quarters of a circle of radius 27 about (50, 53), run from the top round the left to
    // the right side. The arrowhead is centred on its start at y 26 and points into the open
    // quarter.
    g.Line("M50 26 A27 27 0 1 0 77 53", 12);
    g.Fill("M46 12 L66 26 L46 40 Z");
    g.Draw(s);
  });
  ok &= Save(dir, "sound_on", [](Svg& s) {
    Glyph g;
    Speaker(g);
    g.Line("M58 38 C63 44 63 56 58 62", 7);
    g.Line("M68 28 C78 40 78 60 68 72", 7);
    g.Line("M78 20 C92 38 92 62 78 80", 6);
    g.Draw(s);
  });
  ok &= Save(dir, "sound_off", [](Svg& s) {
    Glyph g;
    Speaker(g);
    g.Line("M60 38 L84 62", 8);
    g.Line("M84 38 L60 62", 8);
    g.Draw(s);
  });
  ok &= Save(dir, "music_on", [](Svg& s) {
    Glyph g;
    Notes(g);
    g.Draw(s);
  });
  ok &= Save(dir, "music_off", [](Svg& s) {
    Glyph g;
    Notes(g);
    g.Draw(s);
    OffSlash(s);
  });
  ok &= Save(dir, "plus", [](Svg& s) {
    auto disc = s.Linear("disc", {{0, "#8be35a"}, {1, "#3aa824"}});
    // Three discs stacked upwards form the raised edge: the shadow ends at y 97, the dark green
    // rim at 94 and the bright disc with its stroke at 90.5, so a strip of each shows at the
    // bottom.
    s.Circle(50, 53, 44, "#2a1206", "opacity=\"0.25\"");
    s.Circle(50, 50, 44, "#2e8a1f");
    s.Circle(50, 47, 41, disc, "stroke=\"#ffffff\" stroke-width=\"5\"");
    s.Ellipse(42, 26, 18, 8, "#ffffff", "opacity=\"0.35\"");
    Glyph g;
    g.Line("M50 28 L50 68", 13);
    g.Line("M30 48 L70 48", 13);
    g.Draw(s, "#2a7a18", 4, 0);
  });
  ok &= Save(dir, "coin", [](Svg& s) {
    auto gold = s.Radial("gold", {{0, "#fff3a0"}, {0.5, "#ffcf2e"}, {1, "#f09c00"}}, 40, 35, 70);
    auto inner = s.Linear("inner", {{0, "#f5a800"}, {1, "#ffd84a"}});
    s.Circle(50, 54, 44, "#2a1206", "opacity=\"0.25\"");
    s.Circle(50, 53, 43, "#b86a00");
    s.Circle(50, 49, 42, gold, "stroke=\"#b86a00\" stroke-width=\"4\"");
    s.Circle(50, 49, 30, inner, "stroke=\"#fff1a0\" stroke-width=\"3\" stroke-opacity=\"0.8\"");
    std::string star = Shapes::Star(50, 51, 20, 9);
    s.Path(star, "#fff0a0", "stroke=\"#fff0a0\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    s.Path(star, "none", "stroke=\"#d08400\" stroke-width=\"2\" stroke-linejoin=\"round\" transform=\"translate(0 1.5)\" opacity=\"0.5\"");
    s.Ellipse(34, 27, 11, 6, "#ffffff", "opacity=\"0.7\" transform=\"rotate(-30 34 27)\"");
  });
  ok &= Save(dir, "star_on", [](Svg& s) { StarPicture(s, true); });
  ok &= Save(dir, "star_off", [](Svg& s) { StarPicture(s, false); });
  ok &= Save(dir, "lock", [](Svg& s) {
    auto body = s.Linear("body", {{0, "#ffd54a"}, {1, "#f39a12"}});
    auto shackle = s.Linear("shackle", {{0, "#e4e9ef"}, {1, "#9aa5b3"}});
    s.Group("transform=\"translate(0 3)\" opacity=\"0.28\"");
    // The same curve is stroked 20 wide for the shadow, 20 wide in the outline colour and 11 wide
    // in metal, which leaves an edge of 4.5 on either side. Its feet end at y 48, behind the body
    // that starts at 42.
    s.Stroke("M32 48 L32 34 C32 12 68 12 68 34 L68 48", "#2a1206", 20);
    s.Rect(16, 42, 68, 50, 14, "#2a1206");
    s.End();
    s.Stroke("M32 48 L32 34 C32 12 68 12 68 34 L68 48", kOutline, 20);
    s.Stroke("M32 48 L32 34 C32 12 68 12 68 34 L68 48", shackle, 11);
    s.Rect(16, 42, 68, 50, 14, body, "stroke=\"#8a4a10\" stroke-width=\"5\"");
    s.Rect(22, 47, 56, 10, 5, "#ffffff", "opacity=\"0.35\"");
    s.Path("M50 60 C56 60 58 66 55 69 L57 80 L43 80 L45 69 C42 66 44 60 50 60 Z", "#7a3c0c");
  });
  ok &= Save(dir, "video", [](Svg& s) {
    auto body = s.Linear("body", {{0, "#b88cff"}, {1, "#7a4ee6"}});
    s.Group("transform=\"translate(0 3)\" opacity=\"0.28\"");
    s.Rect(8, 24, 62, 54, 14, "#2a1206", "stroke=\"#2a1206\" stroke-width=\"8\"");
    s.Path("M70 42 L92 28 L92 74 L70 60 Z", "#2a1206", "stroke=\"#2a1206\" stroke-width=\"8\" stroke-linejoin=\"round\"");
    s.End();
    // The lens begins at x 70, exactly where the body ends, and is painted first so that the
    // body's outline closes the seam.
    s.Path("M70 42 L92 28 L92 74 L70 60 Z", body, "stroke=\"#3e2380\" stroke-width=\"5\" stroke-linejoin=\"round\"");
    s.Rect(8, 24, 62, 54, 14, body, "stroke=\"#3e2380\" stroke-width=\"5\"");
    s.Rect(14, 29, 50, 10, 5, "#ffffff", "opacity=\"0.3\"");
    s.Path("M31 38 L55 51 L31 64 Z", "#ffffff", "stroke=\"#ffffff\" stroke-width=\"5\" stroke-linejoin=\"round\"");
  });
  ok &= Save(dir, "heart", [](Svg& s) {
    auto red = s.Radial("red", {{0, "#ff9c9c"}, {0.55, "#ff4f5e"}, {1, "#d92845"}}, 38, 30, 70);
    std::string d = Shapes::Heart(50, 20, 80, 70);
    s.Group("transform=\"translate(0 3)\" opacity=\"0.28\"");
    s.Path(d, "#2a1206", "stroke=\"#2a1206\" stroke-width=\"10\" stroke-linejoin=\"round\"");
    s.End();
    s.Path(d, red, "stroke=\"#8f1730\" stroke-width=\"5\" stroke-linejoin=\"round\"");
    s.Ellipse(32, 34, 9, 6, "#ffffff", "opacity=\"0.75\" transform=\"rotate(-35 32 34)\"");
  });
  return ok;
}
