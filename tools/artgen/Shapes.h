#pragma once
#include <string>

// Path data for shapes that several pictures share.
class Shapes {
 public:
  // A star with `points` tips around (cx, cy).
  static std::string Star(double cx, double cy, double outer, double inner, int points = 5,
                          double rotationDeg = -90);
  // A regular polygon around (cx, cy).
  static std::string Polygon(double cx, double cy, double r, int sides, double rotationDeg = -90);
  // A rounded rectangle as path data (so it can join a compound path).
  static std::string RoundRect(double x, double y, double w, double h, double r);
  // A circle as path data.
  static std::string CirclePath(double cx, double cy, double r);
  // A heart whose top dip is at (cx, top) and tip at (cx, top + h).
  static std::string Heart(double cx, double top, double w, double h);
  // A gear with `teeth` teeth.
  static std::string Gear(double cx, double cy, double outer, double inner, int teeth);
  // Sun rays: `rays` wedges from the centre out to radius r, as one path.
  static std::string Rays(double cx, double cy, double r, int rays, double fill = 0.5);
};
