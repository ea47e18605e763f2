#include <gtest/gtest.h>

#include <filesystem>

#include "tile/LevelFit.h"
#include "tile/LevelParser.h"

namespace {

// The shipped pack: what the board needs of every level, and the shape the generator
// promises (floors, types, a screen fit that no scene setting can undo).
TEST(LevelPackTest, EveryShippedLevelLoadsFitsAndKeepsThePacksShape) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TN_SOURCE_ASSETS) / "DM_Level";
  for (int n = 1; n <= 1000; ++n) {
    const std::string path = (dir / LevelFileName(n)).string();
    std::string error;
    std::optional<LevelData> level = LoadLevelFile(path, n, &error);
    ASSERT_TRUE(level.has_value()) << error;
    EXPECT_TRUE(CheckBoardFitOnEveryScreen(*level, n, &error)) << path << ": " << error;
    EXPECT_LT(TallestColumnSpan(*level), 9) << path;
    EXPECT_GE(level->floors.size(), 2u) << path;
    EXPECT_LE(level->floors.size(), 8u) << path;
    EXPECT_GE(level->items.size(), 3u) << path;
  }
}

TEST(LevelPackTest, LevelOneLeavesTheTutorialRowFreeOnFloorOne) {
  std::string error;
  std::optional<LevelData> level = LoadLevelFile((std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level" / "Level1.txt").string(), 1, &error);
  ASSERT_TRUE(level.has_value()) << error;
  ASSERT_GE(level->floors.size(), 2u);
  for (const auto& cell : level->floors[TUTORIAL_FLOOR].cells)
    for (const auto& t : TUTORIAL_CELLS) EXPECT_NE(cell, t);
  size_t cells = 0;
  for (const LevelFloor& f : level->floors) cells += f.cells.size();
  EXPECT_EQ((cells + 3) % 3, 0u);
}

}  // namespace
