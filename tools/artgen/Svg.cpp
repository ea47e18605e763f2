/*
 * Collects SVG markup in two strings, one for gradient definitions and one for shapes, and joins
 * them when the document is asked for. Shapes appear in call order, so later ones cover earlier
 * ones. A gradient call returns the reference to pass as a shape's fill. Strings go in unescaped,
 * so callers must supply valid attribute text.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

// Keeps at most two decimals: 12.50 becomes 12.5 and 3.00 becomes 3. Finer differences are lost,
// which matters for small scale factors.
std::string N(double v) {
  if (std::fabs(v) < 0.0005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  // The format always writes two decimals, so stripping zeros stops at the point and 100.00
  // becomes 100, not 1.
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

Svg::Svg(int pixelW, int pixelH, double viewW, double viewH)
    : pixelW_(pixelW), pixelH_(pixelH), viewW_(viewW), viewH_(viewH) {}

static std::string StopList(const Svg::Stops& stops) {
  std::string s;
  for (const auto& [off, col] : stops) {
    std::string colour = col;
    std::string opacity;
    // "#rrggbb@0.5" carries a stop opacity.
    auto at = col.find('@');
    if (at != std::string::npos) {
      colour = col.substr(0, at);
      opacity = " stop-opacity=\"" + col.substr(at + 1) + "\"";
    }
    s += "<stop offset=\"" + N(off * 100) + "%\" stop-color=\"" + colour + "\"" + opacity + "/>";
  }
  return s;
}

// The id must be unique within the document, since nothing here checks for repeats.
std::string Svg::Linear(const std::string& id, const Stops& stops, double x1, double y1, double x2,
                        double y2) {
  defs_ += "<linearGradient id=\"" + id + "\" x1=\"" + N(x1) + "%\" y1=\"" + N(y1) + "%\" x2=\"" +
           N(x2) + "%\" y2=\"" + N(y2) + "%\">" + StopList(stops) + "</linearGradient>\n";
  return "url(#" + id + ")";
}

std::string Svg::Radial(const std::string& id, const Stops& stops, double cx, double cy, double r,
                        double fx, double fy) {
  // A negative focus means the caller gave none, so it falls back to the centre and the gradient
  // is symmetrical.
  if (fx < 0) fx = cx;
  if (fy < 0) fy = cy;
  defs_ += "<radialGradient id=\"" + id + "\" cx=\"" + N(cx) + "%\" cy=\"" + N(cy) + "%\" r=\"" +
           N(r) + "%\" fx=\"" + N(fx) + "%\" fy=\"" + N(fy) + "%\">" + StopList(stops) +
           "</radialGradient>\n";
  return "url(#" + id + ")";
}

// Supplies the space before further attributes. They must not repeat one the shape already writes,
// such as fill, because duplicate attributes make the XML invalid.
static std::string Extra(const std::string& extra) { return extra.empty() ? "" : " " + extra; }

void Svg::Rect(double x, double y, double w, double h, double r, const std::string& fill,
               const std::string& extra) {
  body_ += "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) +
           "\"" + (r > 0 ? " rx=\"" + N(r) + "\" ry=\"" + N(r) + "\"" : "") + " fill=\"" + fill +
           "\"" + Extra(extra) + "/>\n";
}

void Svg::Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra) {
  body_ += "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\" fill=\"" + fill +
           "\"" + Extra(extra) + "/>\n";
}

void Svg::Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                  const std::string& extra) {
  body_ += "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
           "\" fill=\"" + fill + "\"" + Extra(extra) + "/>\n";
}

void Svg::Path(const std::string& d, const std::string& fill, const std::string& extra) {
  body_ += "<path d=\"" + d + "\" fill=\"" + fill + "\"" + Extra(extra) + "/>\n";
}

void Svg::Stroke(const std::string& d, const std::string& colour, double width,
                 const std::string& extra) {
  body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
           N(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + Extra(extra) + "/>\n";
}

// Open groups are not counted, so each call needs its own End before the document is saved.
void Svg::Group(const std::string& attrs) { body_ += "<g " + attrs + ">\n"; }

void Svg::End() { body_ += "</g>\n"; }

std::string Svg::Text() const {
  // The viewBox maps drawing units to pixels: 100 units on 128 pixels makes one unit 1.28 pixels.
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pixelW_) +
                  "\" height=\"" + std::to_string(pixelH_) + "\" viewBox=\"0 0 " + N(viewW_) + " " +
                  N(viewH_) + "\">\n";
  // Definitions come before all shapes, whatever the order of the calls, because the reader needs
  // gradients declared before use.
  if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
  s += body_;
  s += "</svg>\n";
  return s;
}

bool Svg::Save(const std::string& path) const {
  std::error_code ec;
  // The error code keeps this from throwing. A folder that could not be made shows up as a failed
  // open below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << Text();
  return static_cast<bool>(out);
}
