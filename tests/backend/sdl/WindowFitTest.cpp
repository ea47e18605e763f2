#include "backend/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

using Rect = WindowFit::Rect;

TEST(WindowFitTest, ShrinksKeepingTheAspectAndPutsTheFrameOnTheUsableArea) {
  const WindowFit::Frame frame{24, 5, 5, 5};
  struct Case {
    const char* what;
    Rect usable;
    int w, h;
    std::optional<Rect> place;
    Rect want;
  };
  const Case cases[] = {
      // 1366 × 768 with a 26 px panel: 742 less 29 of frame leaves 713 of height.
      {"too tall, centred", {0, 0, 1366, 742}, 540, 960, std::nullopt, {482, 24, 401, 713}},
      {"fits, centred", {0, 0, 1920, 1050}, 540, 960, std::nullopt, {690, 54, 540, 960}},
      // A panel at the top moves the usable area down.
      {"panel on top", {0, 30, 1024, 570}, 540, 960, std::nullopt, {360, 54, 304, 541}},
      {"remembered place kept", {0, 0, 1920, 1050}, 540, 960, Rect{100, 50, 0, 0}, {100, 50, 540, 960}},
      // Above the screen (its title bar out of reach) and off the right side.
      {"place slid on", {0, 0, 1366, 742}, 300, 500, Rect{1200, -76, 0, 0}, {1061, 24, 300, 500}},
      // A second display to the right: the area's own origin counts.
      {"second display", {1920, 0, 1366, 742}, 300, 500, Rect{1800, 100, 0, 0}, {1925, 100, 300, 500}},
      {"landscape too wide", {0, 0, 800, 600}, 960, 540, std::nullopt, {5, 87, 790, 444}},
  };
  for (const Case& c : cases) {
    Rect r = WindowFit::Fit(c.usable, frame, c.w, c.h, c.place);
    EXPECT_EQ(r.x, c.want.x) << c.what;
    EXPECT_EQ(r.y, c.want.y) << c.what;
    EXPECT_EQ(r.w, c.want.w) << c.what;
    EXPECT_EQ(r.h, c.want.h) << c.what;
    EXPECT_TRUE(WindowFit::Fits(c.usable, frame, r)) << c.what;
    // The aspect stays within a pixel's rounding.
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, static_cast<double>(c.w) / c.h, 1.0 / r.h) << c.what;
  }
}

TEST(WindowFitTest, AWindowThatMustShrinkTakesTheGivenShapeAndOneThatFitsKeepsItsOwn) {
  const WindowFit::Frame frame{24, 5, 5, 5};
  // A remembered 1024 × 1280 from a larger screen becomes 9:16 on 1366 × 768.
  Rect shrunk = WindowFit::Fit({0, 0, 1366, 742}, frame, 1024, 1280, std::nullopt, 9.0 / 16.0);
  EXPECT_EQ(shrunk.h, 713);
  EXPECT_EQ(shrunk.w, 401);
  // The player's own wide window that fits stays as it is.
  Rect kept = WindowFit::Fit({0, 0, 1920, 1050}, frame, 800, 900, std::nullopt, 9.0 / 16.0);
  EXPECT_EQ(kept.w, 800);
  EXPECT_EQ(kept.h, 900);
}

TEST(WindowFitTest, FitsCountsTheFrame) {
  const WindowFit::Frame frame{24, 5, 5, 5};
  const Rect usable{0, 0, 1366, 742};
  EXPECT_TRUE(WindowFit::Fits(usable, frame, {5, 24, 1356, 713}));
  EXPECT_FALSE(WindowFit::Fits(usable, frame, {5, 23, 300, 500})) << "title bar above the area";
  EXPECT_FALSE(WindowFit::Fits(usable, frame, {5, 24, 300, 714})) << "bottom border under the panel";
  EXPECT_FALSE(WindowFit::Fits(usable, frame, {1062, 24, 300, 500})) << "right border off";
}

}  // namespace
}  // namespace tn
