/*
 * Collects filled and stroked parts, then paints them in passes: a shifted shadow, the outline of
 * every part, and the coloured parts on top. Since no part is coloured before all outlines are
 * down, touching parts merge into one shape with no dark line between them.
 */
#include "Glyph.h"

Glyph& Glyph::Fill(const std::string& d, const std::string& colour, const std::string& extra) {
  parts_.push_back({d, false, 0, colour, extra});
  return *this;
}

Glyph& Glyph::Line(const std::string& d, double width, const std::string& colour) {
  parts_.push_back({d, true, width, colour, ""});
  return *this;
}

void Glyph::DrawOutline(Svg& svg, const std::string& colour, double outlineW) const {
  for (const auto& p : parts_) {
    if (p.stroke) {
      // A stroke is centred on its path, so twice outlineW is added: width 9 with outline 4 gives
      // 17, leaving 4 visible on each side.
      svg.Stroke(p.d, colour, p.width + outlineW * 2);
    } else {
      svg.Path(p.d, colour,
               "stroke=\"" + colour + "\" stroke-width=\"" + N(outlineW * 2) +
                   "\" stroke-linejoin=\"round\"" + (p.extra.empty() ? "" : " " + p.extra));
    }
  }
}

void Glyph::Draw(Svg& svg, const std::string& outline, double outlineW, double shadowDy) const {
  if (shadowDy > 0) {
    // The opacity is on the group, so overlapping parts do not darken the shadow.
    svg.Group("transform=\"translate(0 " + N(shadowDy) + ")\" opacity=\"0.28\"");
    DrawOutline(svg, "#2a1206", outlineW);
    svg.End();
  }
  DrawOutline(svg, outline, outlineW);
  for (const auto& p : parts_) {
    if (p.stroke) {
      svg.Stroke(p.d, p.colour, p.width);
    } else {
      // A thin stroke of the same colour rounds the corners.
      svg.Path(p.d, p.colour,
               "stroke=\"" + p.colour + "\" stroke-width=\"2\" stroke-linejoin=\"round\"" +
                   (p.extra.empty() ? "" : " " + p.extra));
    }
  }
}
