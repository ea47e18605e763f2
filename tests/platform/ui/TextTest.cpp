/*
 * Checks the font size that best fit picks for a text and a box, using plain Text objects with no
 * engine or scene. Each case gives a range, and all share bold type and limits of 28 to 50.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

struct FitCase {
  const char* what;
  const char* text;
  Vec2 rect;
  float expectAtLeast;
  float expectAtMost;
};

// Sizes come from the estimated glyph widths (0.6 of the size, bold) and 1.2 line height.
TEST(TextTest, BestFitShrinksOrWrapsOnlyWhereItHelps) {
  const FitCase cases[] = {
      {"fits as it is", "Play", {400, 100}, 50, 50},
      {"a short label shrinks on one line", "Claim x2 now", {300, 100}, 41, 42},
      {"a sentence in a tall box wraps bigger than one line allows", "Tap to recall the first tile in the Display Bar",
       {790, 150}, 45, 50},
      {"a box one line high cannot wrap", "Tap to recall the first tile in the Display Bar", {790, 60}, 28, 28.1f},
      {"a word longer than a line never wraps", "Congratulations!!!!!", {300, 200}, 28, 28},
      {"explicit lines count", "one\ntwo\nthree", {400, 120}, 28, 33.4f},
  };
  for (const FitCase& c : cases) {
    Text t;
    t.text = c.text;
    t.bold = true;
    t.bestFit = true;
    // The maximum equals the font size, so fitting can shrink a text but not enlarge it.
    t.fontSize = t.maxSize = 50;
    t.minSize = 28;
    float size = t.FittedSize(c.rect);
    EXPECT_GE(size, c.expectAtLeast) << c.what;
    EXPECT_LE(size, c.expectAtMost) << c.what;
  }
}

}  // namespace
}  // namespace tn
