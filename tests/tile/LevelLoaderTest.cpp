/*
 * Checks the two outcomes of LoadLevel: a level with nothing printed, or no level and one exact
 * message on stderr. The fixture points a Resources object at a temporary folder, tests write
 * numbered level files there, and Load captures stderr around the call so that the message can be
 * compared as a whole.
 */
#include "tile/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Resources.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A private assets folder with a DM_Level folder to write level files into.
class LevelLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.path();
    fs::create_directories(root_ / "DM_Level");
    resources_.SetRoot(root_.string());
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // Load reads it.
  void Write(int n, const std::string& text) { std::ofstream(root_ / "DM_Level" / ("Level" + std::to_string(n) + ".txt")) << text; }
  // Loads level n and returns what it printed on stderr.
  std::string Load(int n, std::optional<LevelData>* level) {
    testing::internal::CaptureStderr();
    *level = LoadLevel(resources_, n);
    return testing::internal::GetCapturedStderr();
  }

  tn::test::TempDir dir_;
  fs::path root_;
  tn::Resources resources_;
};

TEST_F(LevelLoaderTest, LoadsASoundLevelQuietly) {
  Write(4, "items 2 5\nfloor 0 offset 0 0 origin 0 0\n| # # # |\n");
  std::optional<LevelData> level;
  EXPECT_EQ(Load(4, &level), "");
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->items, (std::vector<int>{2, 5}));
  EXPECT_EQ(level->floors[0].cells.size(), 3u);
}

TEST_F(LevelLoaderTest, ReportsFileAndLineAndGivesNothing) {
  struct Case {
    int level;
    const char* text;  // null: no file at all
    std::string expected;
  };
  const std::string dir = (root_ / "DM_Level").string();
  const Case cases[] = {
      {7, "items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # # |\n",
       "tilenest: " + dir + "/Level7.txt:2: Số phần tử phải là x3: 4\n"},
      {8, "items 1\nfloor 0 offset 0 0 origin 0 0\n| # ? # |\n",
       "tilenest: " + dir + "/Level8.txt:3: unexpected character '?' in grid row (use '#' or '.')\n"},
      {1, "items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\n",
       "tilenest: " + dir + "/Level1.txt:2: level 1 needs at least two floors (tutorial tiles go on floor 1)\n"},
      {9, nullptr, "tilenest: " + root_.string() + "/DM_Level/Level9.txt: level 9 has no level file; the level does not start\n"},
  };
  for (const Case& c : cases) {
    if (c.text) Write(c.level, c.text);
    std::optional<LevelData> level;
    EXPECT_EQ(Load(c.level, &level), c.expected);
    EXPECT_FALSE(level.has_value()) << c.expected;
  }
}

}  // namespace
