/*
 * Builds the outline of a partly filled image in its unit box. Full and empty amounts are answered
 * first; linear fills cut the box at the amount, and radial fills make a fan from the centre that
 * picks up the box corners inside the sweep.
 */
#include "platform/ui/FillShape.h"

#include <algorithm>
#include <cmath>

namespace tn {

namespace {

// Where a ray from the centre at angle deg (clockwise from 12 o'clock) leaves the box.
Vec2 Edge(float deg) {
  float r = deg * kPi / 180.0f;
  Vec2 d{std::sin(r), -std::cos(r)};
  // Stretches the ray until its larger component reaches 0.5, the box's half side. At 45 degrees
  // both are 0.707, so the point is the corner (1, 0).
  float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + d.x * t, 0.5f + d.y * t};
}

}  // namespace

std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  const std::vector<Vec2> full{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (method == FillMethod::None || amount >= 1) return full;
  if (amount <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == 1) return {{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}};
      return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    case FillMethod::Vertical:
      if (origin == 1) return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
      return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
    default:
      break;
  }
  static const float kStart[4] = {180, 90, 0, 270};  // bottom, right, top, left
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = amount * 360;
  // An anticlockwise fill starts earlier instead of running backwards, so the points come out in
  // the same turning order either way.
  float from = clockwise ? start : start - sweep;
  float to = from + sweep;
  // A clockwise quarter from the bottom runs from 180 to 270 degrees and gives the centre, (0.5,
  // 1), the corner (0, 1) at 225 and (0, 0.5).
  std::vector<Vec2> poly{{0.5f, 0.5f}, Edge(from)};
  // Corners sit at 45 + 90k degrees.
  for (float corner = std::floor((from - 45) / 90) * 90 + 135; corner < to; corner += 90)
    if (corner > from) poly.push_back(Edge(corner));
  poly.push_back(Edge(to));
  return poly;
}

}  // namespace tn
