#pragma once
#include <string>
#include <utility>
#include <vector>

// Builds one SVG document in the small dialect the game's rasteriser reads:
// shapes, paths, solid fills, gradients declared in <defs> before use, opacity.
class Svg {
 public:
  using Stops = std::vector<std::pair<double, std::string>>;  // offset 0..1, colour

  // Starts a document of a native pixel size with a viewBox of the given units.
  Svg(int pixelW, int pixelH, double viewW, double viewH);

  // Declares a top-to-bottom (or any direction, in percent) linear gradient; returns "url(#id)".
  std::string Linear(const std::string& id, const Stops& stops, double x1 = 0, double y1 = 0,
                     double x2 = 0, double y2 = 100);
  // Declares a radial gradient with centre, radius and focus in percent; returns "url(#id)".
  std::string Radial(const std::string& id, const Stops& stops, double cx = 50, double cy = 50,
                     double r = 50, double fx = -1, double fy = -1);

  // Adds a rounded rectangle; `extra` holds further attributes (stroke, opacity ...).
  void Rect(double x, double y, double w, double h, double r, const std::string& fill,
            const std::string& extra = "");
  // Adds a circle.
  void Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "");
  // Adds an ellipse.
  void Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
               const std::string& extra = "");
  // Adds a path with path data `d`.
  void Path(const std::string& d, const std::string& fill, const std::string& extra = "");
  // Adds a stroked path without fill.
  void Stroke(const std::string& d, const std::string& colour, double width, const std::string& extra = "");
  // Opens a group with the given attributes (transform, opacity); close with End().
  void Group(const std::string& attrs);
  // Closes the last opened group.
  void End();
  // Adds raw markup made by another builder.
  void Raw(const std::string& markup) { body_ += markup; }

  // The whole document.
  std::string Text() const;
  // Writes the document to a file, creating folders; false on failure.
  bool Save(const std::string& path) const;

 private:
  int pixelW_, pixelH_;
  double viewW_, viewH_;
  std::string defs_;
  std::string body_;
};

// Formats a number compactly for path data.
std::string N(double v);
