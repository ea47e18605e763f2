/*
 * Checks the polygons that a fill method and amount cut out of a unit square whose y runs from 0
 * at the top to 1 at the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/FillShape.h"

using namespace tn;

namespace {

// Shoelace formula: the modulo closes the outline, and the absolute value makes the result the
// same for either winding.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

}  // namespace

TEST(FillShapeTest, PolygonsCoverTheFilledPart) {
  using P = std::vector<Vec2>;
  EXPECT_EQ(FillPolygon(FillMethod::Horizontal, 0, 0.25f), (P{{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}));
  EXPECT_EQ(FillPolygon(FillMethod::Horizontal, 1, 0.25f), (P{{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}));
  EXPECT_EQ(FillPolygon(FillMethod::Vertical, 0, 0.5f), (P{{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}));
  EXPECT_TRUE(FillPolygon(FillMethod::Radial360, 0, 0).empty());
  // Amounts above 1 count as full, giving the square's four corners.
  EXPECT_EQ(FillPolygon(FillMethod::Radial360, 2, 1.5f).size(), 4u);
  // A quarter clockwise from the top reaches the right edge's middle.
  P q = FillPolygon(FillMethod::Radial360, 2, 0.25f);
  // The sector has four points, not three, because it also needs the square's corner between the
  // two edge points.
  ASSERT_EQ(q.size(), 4u);
  EXPECT_NEAR(q[1].x, 0.5f, 1e-5);
  EXPECT_NEAR(q[1].y, 0, 1e-5);
  EXPECT_NEAR(q[3].x, 1, 1e-5);
  EXPECT_NEAR(q[3].y, 0.5f, 1e-5);
  for (float a : {0.125f, 0.25f, 0.5f, 0.75f}) {
    // These fractions are multiples of 45 degrees, where symmetry makes the area equal the
    // fraction. At 30 degrees it would be about 0.072, not 0.083.
    EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, 0, a)), a, 1e-4) << a;
    EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, 1, a, false)), a, 1e-4) << a;
  }
  // Counter-clockwise from the bottom goes right first.
  P ccw = FillPolygon(FillMethod::Radial360, 0, 0.25f, false);
  // For a counter-clockwise fill the starting edge is the last point and the leading edge comes
  // right after the first.
  EXPECT_NEAR(ccw.back().x, 0.5f, 1e-5);
  EXPECT_NEAR(ccw.back().y, 1, 1e-5);
  EXPECT_NEAR(ccw[1].x, 1, 1e-5);
}
