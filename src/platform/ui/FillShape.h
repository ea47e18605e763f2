#pragma once
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace tn {

// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
// 1 right, 2 top, 3 left.
//
// Outline of the visible part of a filled image in its unit box (u right, v down, as
// texture coordinates), so a backend can use the points both to place and to texture
// it. Empty when nothing shows; a fan from the first point for radial fills.
std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise = true);

}  // namespace tn
