/*
 * Builds SVG path data as text by walking round each outline and formatting its points with N.
 * Nothing is drawn or stored here: callers pass the result to Svg::Path or join several results
 * into one compound path. Angles are in degrees and, because y grows downwards, increase clockwise
 * from east, so -90 points straight up.
 */
#include "Shapes.h"

#include <cmath>

#include "Svg.h"

static constexpr double kPi = 3.14159265358979323846;

static std::string Pt(double x, double y) { return N(x) + " " + N(y); }

// Tips and notches alternate every 180 / points degrees. Five points give ten corners 36 degrees
// apart, even ones on the outer radius.
std::string Shapes::Star(double cx, double cy, double outer, double inner, int points,
                         double rotationDeg) {
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    double a = (rotationDeg + i * 180.0 / points) * kPi / 180.0;
    double r = (i % 2 == 0) ? outer : inner;
    d += (i == 0 ? "M" : "L") + Pt(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

std::string Shapes::Polygon(double cx, double cy, double r, int sides, double rotationDeg) {
  std::string d;
  for (int i = 0; i < sides; ++i) {
    double a = (rotationDeg + i * 360.0 / sides) * kPi / 180.0;
    d += (i == 0 ? "M" : "L") + Pt(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

// Runs clockwise from the top left. Keep r within half of the shorter side, or the straight edges
// double back.
std::string Shapes::RoundRect(double x, double y, double w, double h, double r) {
  return "M" + Pt(x + r, y) + "L" + Pt(x + w - r, y) + "A" + N(r) + " " + N(r) + " 0 0 1 " +
         Pt(x + w, y + r) + "L" + Pt(x + w, y + h - r) + "A" + N(r) + " " + N(r) + " 0 0 1 " +
         Pt(x + w - r, y + h) + "L" + Pt(x + r, y + h) + "A" + N(r) + " " + N(r) + " 0 0 1 " +
         Pt(x, y + h - r) + "L" + Pt(x, y + r) + "A" + N(r) + " " + N(r) + " 0 0 1 " +
         Pt(x + r, y) + "Z";
}

// Two half arcs are needed because an arc that ends where it starts draws nothing. They run
// counter-clockwise, so a circle joined inside a RoundRect path cuts a hole under the default fill
// rule.
std::string Shapes::CirclePath(double cx, double cy, double r) {
  return "M" + Pt(cx - r, cy) + "A" + N(r) + " " + N(r) + " 0 1 0 " + Pt(cx + r, cy) + "A" + N(r) +
         " " + N(r) + " 0 1 0 " + Pt(cx - r, cy) + "Z";
}

// Four curves mirrored about cx. The dip is at top + 0.18 h: with top 10 and h 50 it lies at 19
// and the tip at 60.
std::string Shapes::Heart(double cx, double top, double w, double h) {
  double hw = w / 2;
  return "M" + Pt(cx, top + h * 0.18) + "C" + Pt(cx - hw * 0.2, top - h * 0.08) + " " +
         Pt(cx - hw * 1.05, top - h * 0.02) + " " + Pt(cx - hw, top + h * 0.32) + "C" +
         Pt(cx - hw * 0.95, top + h * 0.6) + " " + Pt(cx - hw * 0.35, top + h * 0.8) + " " +
         Pt(cx, top + h) + "C" + Pt(cx + hw * 0.35, top + h * 0.8) + " " +
         Pt(cx + hw * 0.95, top + h * 0.6) + " " + Pt(cx + hw, top + h * 0.32) + "C" +
         Pt(cx + hw * 1.05, top - h * 0.02) + " " + Pt(cx + hw * 0.2, top - h * 0.08) + " " +
         Pt(cx, top + h * 0.18) + "Z";
}

std::string Shapes::Gear(double cx, double cy, double outer, double inner, int teeth) {
  std::string d;
  int n = teeth * 4;
  for (int i = 0; i < n; ++i) {
    // With 8 teeth the 32 corners are 11.25 degrees apart. The half step puts the first at -95.625
    // on the inner radius, then two outer ones at -84.375 and -73.125.
    double a = (-90 + (i - 0.5) * 360.0 / n) * kPi / 180.0;
    int phase = i % 4;
    double r = (phase == 1 || phase == 2) ? outer : inner;
    d += (i == 0 ? "M" : "L") + Pt(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

std::string Shapes::Rays(double cx, double cy, double r, int rays, double fill) {
  std::string d;
  double step = 360.0 / rays;
  for (int i = 0; i < rays; ++i) {
    // Each wedge is centred on its step: 12 rays at fill 0.5 are 15 degrees wide, the first from
    // -7.5 to 7.5.
    double a0 = (i * step - step * fill / 2) * kPi / 180.0;
    double a1 = (i * step + step * fill / 2) * kPi / 180.0;
    d += "M" + Pt(cx, cy) + "L" + Pt(cx + r * std::cos(a0), cy + r * std::sin(a0)) + "L" +
         Pt(cx + r * std::cos(a1), cy + r * std::sin(a1)) + "Z";
  }
  return d;
}
