#pragma once
#include <string>
#include <vector>

#include "Svg.h"

// A sticker-style icon: parts drawn with a shared dark outline and a soft drop shadow,
// so the same icon reads on any coloured button.
class Glyph {
 public:
  // Adds a filled part (path data) in `colour`; `extra` may add fill-rule and such.
  Glyph& Fill(const std::string& d, const std::string& colour = "#ffffff", const std::string& extra = "");
  // Adds a stroked part of the given width in `colour`.
  Glyph& Line(const std::string& d, double width, const std::string& colour = "#ffffff");
  // Draws shadow, outline and parts into `svg`.
  void Draw(Svg& svg, const std::string& outline = "#5a2e12", double outlineW = 7,
            double shadowDy = 4) const;

 private:
  struct Part {
    std::string d;
    bool stroke;
    double width;
    std::string colour;
    std::string extra;
  };
  std::vector<Part> parts_;
  void DrawOutline(Svg& svg, const std::string& colour, double outlineW) const;
};
