/*
 * Draws the shared interface pictures, such as buttons, the popup panel, bars and glows, each as
 * its own SVG under Sprite/ui. Each function declares its gradients, stacks shapes from back to
 * front (shadow or rim, face, then highlights) and saves. Write runs them in turn and combines
 * their results. Some pictures must fit each other: the list fade repeats the panel's geometry,
 * and the light track repeats the outline of the dark bar track.
 */
#include "UiArt.h"

#include "Shapes.h"
#include "Svg.h"

namespace {

// The colours of one pill: the face's gradient ends, the lip showing below the face, and the
// outline around both. Write fills them by position, so the field order matters.
struct Tint {
  const char* top;
  const char* bottom;
  const char* rim;
  const char* line;
};

bool Pill(const std::string& dir, const std::string& name, const Tint& t) {
  Svg s(300, 104, 300, 104);
  auto face = s.Linear("face", {{0, t.top}, {1, t.bottom}});
  // The rim ends at y = 101 and the face at 91, so 10 units show as a raised lower edge. The
  // outline adds 2 more, reaching 103 of the 104 available.
  s.Rect(3, 10, 294, 91, 42, t.rim, std::string("stroke=\"") + t.line + "\" stroke-width=\"4\"");
  s.Rect(3, 3, 294, 88, 42, face, std::string("stroke=\"") + t.line + "\" stroke-width=\"4\"");
  s.Rect(18, 10, 264, 32, 16, "#ffffff", "opacity=\"0.32\"");
  s.Ellipse(34, 22, 9, 5, "#ffffff", "opacity=\"0.7\"");
  return s.Save(dir + "/Sprite/ui/" + name + ".svg");
}

bool RoundButton(const std::string& dir) {
  Svg s(128, 128, 100, 100);
  auto face = s.Linear("face", {{0, "#ffd65c"}, {1, "#ff9a1f"}});
  // The base disc ends at y = 99 and the face at 93, leaving a 6-unit lip that gives the button
  // its thickness.
  s.Circle(50, 54, 45, "#c8620c", "stroke=\"#7a3a08\" stroke-width=\"3\"");
  s.Circle(50, 49, 44, face, "stroke=\"#7a3a08\" stroke-width=\"3\"");
  s.Circle(50, 49, 38, "none", "stroke=\"#fff1b0\" stroke-width=\"2.5\" stroke-opacity=\"0.7\"");
  s.Ellipse(50, 28, 26, 12, "#ffffff", "opacity=\"0.35\"");
  return s.Save(dir + "/Sprite/ui/btn_round.svg");
}

bool Panel(const std::string& dir) {
  Svg s(800, 900, 800, 900);
  auto frame = s.Linear("frame", {{0, "#ffb45e"}, {1, "#e07c34"}});
  auto body = s.Linear("body", {{0, "#fffaf0"}, {1, "#fbe8c6"}});
  s.Rect(6, 14, 788, 880, 64, "#a4521e");
  s.Rect(6, 6, 788, 876, 64, frame, "stroke=\"#8a4416\" stroke-width=\"6\"");
  s.Rect(20, 14, 760, 28, 14, "#ffffff", "opacity=\"0.3\"");
  s.Rect(34, 40, 732, 814, 44, "#c9773a", "opacity=\"0.6\"");
  // This body spans 34 to 766 across and 34 to 848 down with corners of 44. ListFade copies those
  // numbers and the inner line's below, so change them together.
  s.Rect(34, 34, 732, 814, 44, body);
  s.Rect(46, 46, 708, 790, 36, "none", "stroke=\"#f4d7a4\" stroke-width=\"4\"");
  return s.Save(dir + "/Sprite/ui/panel.svg");
}

// The level list's lower edge: the panel's body (as Panel draws it, stretched to the
// level popup's 980 x 1560) fading in over the last rows, with the body's rounded
// bottom corners and its inner line, so the list melts into the frame.
bool ListFade(const std::string& dir) {
  constexpr double kW = 980, kH = 1560, kFade = 150;
  // The panel is stretched by 1.225 across and about 1.733 down. Keeping the two scales apart
  // makes the corners here the same stretched ovals as on the popup.
  const double sx = kW / 800, sy = kH / 900;
  // 848 is the body's bottom edge in panel units: 848 * 1.733 is about 1469.9, so the fade starts
  // near 1319.9 and ends exactly on that edge.
  const double top = 848 * sy - kFade;  // the fade's top edge, in popup units from the panel's top
  Svg s(static_cast<int>(kW), static_cast<int>(kFade), kW, kFade);
  // Opacity rises from 0 to 1 over the upper half, 75 units, and stays full below, where the
  // colour equals the lower end of the panel body's gradient.
  auto fade = s.Linear("fade", {{0, "#fbe9c8@0"}, {0.5, "#fbe8c6@1"}, {1, "#fbe8c6@1"}});
  s.Group("transform=\"translate(0 " + N(-top) + ") scale(" + N(sx) + " " + N(sy) + ")\"");
  // Back in panel units, about 761.5. It must stay above 800, where the inner line's corners
  // begin, so kFade has to exceed 48 * 1.733, about 83.
  const double y0 = top / sy;
  s.Path("M34 " + N(y0) + " L766 " + N(y0) + " L766 804 A44 44 0 0 1 722 848 L78 848 A44 44 0 0 1 34 804 Z", fade);
  // The path is left open at the top, so no line is drawn across the list where the fade begins.
  s.Path("M46 " + N(y0) + " L46 800 A36 36 0 0 0 82 836 L718 836 A36 36 0 0 0 754 800 L754 " + N(y0), "none",
         "stroke=\"#f4d7a4\" stroke-width=\"4\"");
  s.End();
  return s.Save(dir + "/Sprite/ui/list_fade.svg");
}

bool Header(const std::string& dir) {
  Svg s(800, 200, 800, 200);
  auto band = s.Linear("band", {{0, "#ff8f6b"}, {1, "#e4473a"}});
  auto tail = s.Linear("tail", {{0, "#d24236"}, {1, "#a82a26"}});
  const char* line = "stroke=\"#7c1f1c\" stroke-width=\"5\" stroke-linejoin=\"round\"";
  // Tails folded behind the band.
  s.Path("M110 70 L10 78 L48 122 L14 168 L130 160 Z", tail, line);
  s.Path("M690 70 L790 78 L752 122 L786 168 L670 160 Z", tail, line);
  s.Path("M110 160 L150 140 L150 176 Z", "#7c1f1c");
  s.Path("M690 160 L650 140 L650 176 Z", "#7c1f1c");
  // Band with a gentle arch.
  s.Path("M90 40 Q400 0 710 40 L710 150 Q400 110 90 150 Z", band, line);
  s.Path("M110 52 Q400 16 690 52 L690 74 Q400 38 110 74 Z", "#ffffff", "opacity=\"0.28\"");
  s.Path("M100 136 Q400 98 700 136", "none", "stroke=\"#b8302b\" stroke-width=\"4\" opacity=\"0.6\"");
  return s.Save(dir + "/Sprite/ui/panel_header.svg");
}

bool Badge(const std::string& dir) {
  Svg s(64, 64, 64, 64);
  auto red = s.Linear("red", {{0, "#ff7a6a"}, {1, "#e0302c"}});
  s.Circle(32, 34, 28, "#2a1206", "opacity=\"0.25\"");
  // The white disc reaches 28 and the red one 23.5, which leaves a white ring around the red.
  s.Circle(32, 32, 28, "#ffffff");
  s.Circle(32, 32, 23.5, red, "stroke=\"#a51f1d\" stroke-width=\"1.5\"");
  s.Ellipse(27, 20, 10, 5, "#ffffff", "opacity=\"0.4\"");
  return s.Save(dir + "/Sprite/ui/badge.svg");
}

// Writes a track and its fill as two pictures of the same w x h, so the fill sits correctly when
// laid over the track at the same size.
bool Bars(const std::string& dir, const std::string& prefix, int w, int h, const char* fillTop,
          const char* fillBottom, const char* fillLine) {
  // Half the track's height of h - 4, giving fully round ends. The fill's r - 3 is likewise half
  // of h - 10: for h = 60 the radii are 28 and 25.
  double r = h / 2.0 - 2;
  Svg bg(w, h, w, h);
  auto track = bg.Linear("track", {{0, "#6b3818"}, {1, "#8c5028"}});
  bg.Rect(2, 2, w - 4, h - 4, r, track, "stroke=\"#4a240c\" stroke-width=\"3\"");
  bg.Rect(8, h - 14, w - 16, 6, 3, "#ffffff", "opacity=\"0.15\"");
  bool ok = bg.Save(dir + "/Sprite/ui/" + prefix + "_bg.svg");
  Svg fill(w, h, w, h);
  auto f = fill.Linear("fill", {{0, fillTop}, {1, fillBottom}});
  fill.Rect(5, 5, w - 10, h - 10, r - 3, f, std::string("stroke=\"") + fillLine + "\" stroke-width=\"2\"");
  fill.Rect(14, 9, w - 28, (h - 10) * 0.32, (h - 10) * 0.16, "#ffffff", "opacity=\"0.45\"");
  // The single & still evaluates the second save when the first failed, so both files are
  // attempted.
  return ok & fill.Save(dir + "/Sprite/ui/" + prefix + "_fill.svg");
}

// A light track, for counts written in dark letters on their bar.
bool LightTrack(const std::string& dir) {
  Svg s(600, 60, 600, 60);
  auto track = s.Linear("track", {{0, "#fff6e4"}, {1, "#f1d9b4"}});
  // The same rectangle and radius that Bars gives a 600 x 60 track, so the "bar" fill fits this
  // one too.
  s.Rect(2, 2, 596, 56, 28, track, "stroke=\"#8c5028\" stroke-width=\"3\"");
  return s.Save(dir + "/Sprite/ui/bar_bg_light.svg");
}

bool Glow(const std::string& dir) {
  Svg s(512, 512, 512, 512);
  // The outer stop is fully transparent, so the rays, which reach the picture's edge, fade out
  // instead of ending in a hard cut.
  auto rays = s.Radial("rays", {{0, "#ffffff@0.95"}, {0.35, "#fff4b0@0.6"}, {1, "#ffd36a@0"}});
  auto core = s.Radial("core", {{0, "#ffffff@0.9"}, {0.5, "#fff3b0@0.45"}, {1, "#ffe28a@0"}});
  s.Path(Shapes::Rays(256, 256, 256, 16, 0.45), rays);
  s.Circle(256, 256, 150, core);
  return s.Save(dir + "/Sprite/ui/glow.svg");
}

bool Toast(const std::string& dir) {
  Svg s(700, 120, 700, 120);
  s.Rect(4, 8, 692, 108, 54, "#1e0f06", "opacity=\"0.3\"");
  s.Rect(4, 4, 692, 108, 54, "#3d2414", "opacity=\"0.88\" stroke=\"#ffd9a0\" stroke-width=\"3\" stroke-opacity=\"0.6\"");
  s.Rect(30, 12, 640, 26, 13, "#ffffff", "opacity=\"0.1\"");
  return s.Save(dir + "/Sprite/ui/toast.svg");
}

bool LoadingMarker(const std::string& dir) {
  Svg s(96, 96, 96, 96);
  auto halo = s.Radial("halo", {{0, "#fffbe0@1"}, {0.5, "#ffe680@0.6"}, {1, "#ffc84a@0"}});
  auto gold = s.Radial("gold", {{0, "#fff6a8"}, {0.6, "#ffd23a"}, {1, "#f5a300"}}, 40, 35, 65);
  s.Circle(48, 48, 47, halo);
  // A five-tipped star pointing up reaches 28 above its centre but only about 22.7 below. Centring
  // it at 50 rather than 48 makes it look centred in the halo.
  std::string star = Shapes::Star(48, 50, 28, 13);
  s.Path(star, gold, "stroke=\"#b86a00\" stroke-width=\"6\" stroke-linejoin=\"round\"");
  s.Ellipse(41, 36, 5, 3, "#ffffff", "opacity=\"0.85\" transform=\"rotate(-35 41 36)\"");
  return s.Save(dir + "/Sprite/ui/loading_marker.svg");
}

}  // namespace

// Each &= runs its call whatever came before, so one failed file doesn't stop the others but still
// makes the result false.
bool UiArt::Write(const std::string& dir) {
  bool ok = true;
  ok &= Pill(dir, "btn_green", {"#9ded5c", "#45b42a", "#2f8a1c", "#22631a"});
  ok &= Pill(dir, "btn_blue", {"#6fd3ff", "#2f8ee8", "#1f64b0", "#174a85"});
  ok &= Pill(dir, "btn_orange", {"#ffd04a", "#ff8f1f", "#d0620e", "#8f400a"});
  ok &= Pill(dir, "btn_red", {"#ff8a78", "#e8443a", "#b02a25", "#7e1d1a"});
  // The plate of the longest combos, after green, blue, orange and red.
  ok &= Pill(dir, "combo_top", {"#e89bff", "#a24be8", "#7a2cc0", "#501c85"});
  ok &= RoundButton(dir);
  ok &= Panel(dir);
  ok &= ListFade(dir);
  ok &= Header(dir);
  ok &= Badge(dir);
  ok &= Bars(dir, "bar", 600, 60, "#ffe66a", "#ffa21f", "#d07a00");
  ok &= Bars(dir, "loading_bar", 800, 64, "#ff9ed0", "#f0568f", "#b8336a");
  ok &= LightTrack(dir);
  ok &= Glow(dir);
  ok &= Toast(dir);
  ok &= LoadingMarker(dir);
  return ok;
}
