/*
 * Checks the arithmetic that decides whether a level's board fits between the HUD and the slot
 * bar. Levels are parsed from short texts, given a scale and position, and measured against the
 * play area of a screen's aspect ratio. The tests also cover the replacement transform for tall
 * boards and the extra cells that level 1 reserves.
 */
#include "tile/LevelFit.h"

#include <gtest/gtest.h>

#include "tile/LevelParser.h"

namespace {

// A parse error is recorded as a failure with its message, and an empty level is returned so that
// the test can go on.
LevelData Parse(const std::string& text) {
  std::string error;
  std::optional<LevelData> level = ParseLevel(text, "test.txt", &error);
  EXPECT_TRUE(level.has_value()) << error;
  return level.value_or(LevelData{});
}

// A floor of `rows` rows of `cols` cells, centred on the origin.
LevelData Block(int cols, int rows) {
  // Origin rows count from the bottom, so nine rows give y -4..4, while eight give -4..3 and sit
  // half a cell low.
  std::string text = "items 1\nfloor 0 offset 0 0 origin " + std::to_string(cols / 2) + " " + std::to_string(rows / 2) + "\n";
  for (int r = 0; r < rows; ++r) {
    text += "|";
    for (int c = 0; c < cols; ++c) text += " #";
    text += " |\n";
  }
  return Parse(text);
}

TEST(LevelFitTest, MeasuresTheScaledBoardAgainstThePlayArea) {
  LevelData level = Parse("items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # # # # # # # |\n");
  std::string error;
  EXPECT_FALSE(CheckBoardFit(level, 5, 9.0f / 16, false, &error)) << "10.8 wide at x 0..10.8";
  level.posX = -4.8f;  // centres cells 0..8 (centres 0..9.6) on x = 0
  EXPECT_FALSE(CheckBoardFit(level, 5, 9.0f / 16, false, &error)) << "10.8 wide > 10.2";
  EXPECT_EQ(error, "board x -5.40..5.40 y -0.60..0.60 leaves the play area x -5.10..5.10 y -3.80..7.00");
  // At 0.9 the row is 9.72 wide, and the shift scales along, -4.8 * 0.9 = -4.32, so the board
  // spans -4.86..4.86, within 5.10.
  level.scale = 0.9f;
  level.posX = -4.32f;
  EXPECT_TRUE(CheckBoardFit(level, 5, 9.0f / 16, false, &error)) << error;
  EXPECT_TRUE(CheckBoardFit(level, 5, 3.0f / 4, false, &error)) << error;
  // Half the row's height is 0.54, so its lower edge falls to -4.04, below the limit of -3.80.
  level.posY = -3.5f;
  EXPECT_FALSE(CheckBoardFit(level, 5, 3.0f / 4, false, &error)) << "reaches into the slot bar";
}

TEST(LevelFitTest, ThePlayAreaKeepsItsHeightOnWiderScreensAndShrinksOnNarrowerOnes) {
  const PlayArea phone = PlayAreaForAspect(9.0f / 16), tablet = PlayAreaForAspect(3.0f / 4);
  EXPECT_FLOAT_EQ(phone.maxY, 7.0f);
  EXPECT_FLOAT_EQ(phone.minY, -3.8f);
  EXPECT_FLOAT_EQ(phone.maxX, 5.1f);
  EXPECT_FLOAT_EQ(tablet.maxY, phone.maxY);
  EXPECT_FLOAT_EQ(tablet.minY, phone.minY);
  EXPECT_FLOAT_EQ(tablet.maxX, phone.maxX) << "the board stays within the slot bar's width";
  const PlayArea tall = PlayAreaForAspect(9.0f / 19.5f);
  // A narrower screen loses width but gains height: the result must lie between the phone's 10.8
  // and 19.2.
  EXPECT_LT(tall.maxX, phone.maxX);
  EXPECT_LT(tall.maxY - tall.minY, 9.6f * 2) << "still inside the screen";
  EXPECT_GT(tall.maxY - tall.minY, phone.maxY - phone.minY) << "the HUD and the bar shrink with the width";
}

TEST(LevelFitTest, TheTallBoardFitAppliesFromANineRowColumnAndOnlyWithIsPlayTest) {
  LevelData eight = Block(3, 8), nine = Block(3, 9);
  // Values unlike those of the tall-board fit show which transform was chosen.
  for (LevelData* l : {&eight, &nine}) {
    l->scale = 0.8f;
    l->posX = 0.1f;
    l->posY = 1.6f;
  }
  EXPECT_EQ(TallestColumnSpan(eight), 8);
  EXPECT_EQ(TallestColumnSpan(nine), 9);
  // Columns count per floor and per column: a gap inside a column still counts.
  EXPECT_EQ(TallestColumnSpan(Parse("items 1\nfloor 0 offset 0 0 origin 0 0\n| # . |\n| . # |\n| # . |\n")), 3);

  LevelTransform t = TransformOnScreen(nine, true);
  EXPECT_FLOAT_EQ(t.scale, 1);
  EXPECT_FLOAT_EQ(t.posX, 0);
  EXPECT_FLOAT_EQ(t.posY, -0.5f);
  t = TransformOnScreen(nine, false);
  EXPECT_FLOAT_EQ(t.scale, 0.8f);
  EXPECT_FLOAT_EQ(t.posY, 1.6f);
  t = TransformOnScreen(eight, true);
  EXPECT_FLOAT_EQ(t.scale, 0.8f);

  // Nine rows of 1.2 at scale 1 cannot sit between the HUD and the slot bar.
  std::string error;
  // At 0.8 the nine rows span y -2.72..5.92 and fit. The tall-board fit puts them at -5.9..4.9,
  // past the lower limit, so the check on every screen refuses them.
  EXPECT_TRUE(CheckBoardFit(nine, 5, 9.0f / 16, false, &error)) << error;
  EXPECT_FALSE(CheckBoardFitOnEveryScreen(nine, 5, &error));
  EXPECT_EQ(error.rfind("does not fit the screen at 9:16 with the tall-board fit: ", 0), 0u) << error;
  EXPECT_TRUE(CheckBoardFitOnEveryScreen(eight, 5, &error)) << error;
}

TEST(LevelFitTest, LevelOneCountsItsTutorialCells) {
  // The tutorial cells run to x = -2 on floor 1: a board at the left edge loses room.
  LevelData level = Parse("items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\nfloor 1 offset 0 0 origin 0 0\n| . |\n");
  // Floor 1 is empty, so only the reserved cells can widen the board: x = -2 has its centre at
  // -2.4 and its edge at -3.0.
  const BoardBounds five = ComputeBoardBounds(level, 5), one = ComputeBoardBounds(level, 1);
  EXPECT_FLOAT_EQ(five.minX, -0.6f);
  EXPECT_FLOAT_EQ(one.minX, -3.0f);
  EXPECT_FLOAT_EQ(one.maxX, five.maxX);
}

}  // namespace
