/*
 * Draws one pointing hand and saves it as two SVG pictures, once plain and once pressed down
 * inside a tap ripple. Write1 and Write2 each make their own Svg, open a tilted group, let Hand
 * paint into it and save the result. Later shapes cover earlier ones, so the order of calls
 * decides what lies in front.
 */
#include "HandArt.h"

#include "Svg.h"

namespace {

const char* kLine = "stroke=\"#7a3e1e\" stroke-width=\"5\" stroke-linejoin=\"round\"";

// The hand, fingertip at (82, 16) before the tilt, in a 200 x 240 box.
void Hand(Svg& s) {
  auto skin = s.Linear("skin", {{0, "#ffe0c4"}, {1, "#ffc193"}}, 0, 0, 100, 0);
  auto cuff = s.Linear("cuff", {{0, "#7fd0ff"}, {1, "#3b94e0"}});
  // Soft shadow of the whole hand.
  s.Group("transform=\"translate(6 6)\" opacity=\"0.22\"");
  // The three boxes repeat the pointing finger, palm and cuff painted below, so a size changed
  // there has to change here too. Fading the group as a whole keeps the overlaps from turning
  // darker.
  s.Rect(66, 14, 34, 110, 17, "#2a1206");
  s.Rect(56, 92, 100, 92, 34, "#2a1206");
  s.Rect(58, 176, 96, 40, 12, "#2a1206");
  s.End();
  // Sleeve cuff.
  s.Rect(58, 176, 96, 40, 12, cuff, kLine);
  s.Rect(66, 182, 80, 8, 4, "#ffffff", "opacity=\"0.35\"");
  // Palm and folded fingers.
  s.Rect(56, 92, 100, 92, 34, skin, kLine);
  s.Rect(94, 94, 58, 30, 15, skin, kLine);
  s.Rect(96, 120, 58, 30, 15, skin, kLine);
  s.Rect(94, 146, 54, 30, 15, skin, kLine);
  // Thumb across the palm.
  s.Path("M60 118 C44 122 40 146 58 150 C72 153 92 146 100 136 C104 128 96 122 88 124 C80 126 72 116 60 118 Z",
         skin, kLine);
  // Pointing finger.
  s.Rect(66, 14, 34, 110, 17, skin, kLine);
  s.Path("M72 30 C72 22 76 20 82 20 C88 20 94 22 94 30 L94 36 C88 38 78 38 72 36 Z", "#fff1e6",
         "stroke=\"#e8a47e\" stroke-width=\"2\" stroke-linejoin=\"round\"");
  s.Stroke("M74 100 L92 100", "#d88a62", 3, "opacity=\"0.7\"");
  s.Stroke("M74 76 L74 48", "#ffffff", 5, "opacity=\"0.55\"");
}

bool Write1(const std::string& dir) {
  Svg s(200, 240, 200, 240);
  s.Group("transform=\"rotate(-12 100 130)\"");
  Hand(s);
  s.End();
  return s.Save(dir + "/HandGuide.svg");
}

bool Write2(const std::string& dir) {
  Svg s(200, 240, 200, 240);
  // Tap ripple and motion marks round the fingertip.
  s.Ellipse(80, 40, 40, 16, "none", "stroke=\"#ffffff\" stroke-width=\"5\" opacity=\"0.9\"");
  s.Ellipse(80, 40, 26, 10, "none", "stroke=\"#ffe066\" stroke-width=\"4\" opacity=\"0.9\"");
  const char* mark = "#ffe066";
  s.Stroke("M34 18 L20 8", "#7a3e1e", 11);
  s.Stroke("M34 18 L20 8", mark, 6);
  s.Stroke("M128 18 L142 8", "#7a3e1e", 11);
  s.Stroke("M128 18 L142 8", mark, 6);
  s.Stroke("M26 44 L10 46", "#7a3e1e", 11);
  s.Stroke("M26 44 L10 46", mark, 6);
  s.Stroke("M136 44 L152 46", "#7a3e1e", 11);
  s.Stroke("M136 44 L152 46", mark, 6);
  // The hand pressed down a little.
  s.Group("transform=\"translate(20 20) rotate(-12 100 130) scale(0.92) translate(8 0)\"");
  // The transforms apply right to left and bring the fingertip to the ripple's centre at (80, 40):
  // (82, 16) shifts to (90, 16), scales to (82.8, 14.7), turns to about (59, 21) and moves to
  // about (79, 41).
  Hand(s);
  s.End();
  return s.Save(dir + "/HandGuide2.svg");
}

}  // namespace

// A plain & runs both writers even when one fails, where && could skip the second file.
bool HandArt::Write(const std::string& dir) { return Write1(dir) & Write2(dir); }
