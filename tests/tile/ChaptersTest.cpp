// Chapters of fifty levels with their own name, picture set and background, and the
// pack's list of hard levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tile/Chapters.h"
#include "tile/HardLevels.h"

namespace {

using Theme = Config::THEME_TYPE;

// The table pins the borders (50 still belongs to chapter 1, 51 opens chapter 2) and the numbers
// outside 1 to 1000: 0 falls to chapter 1 and 1500 to chapter 20, yet neither begins a chapter.
TEST(ChaptersTest, EveryFiftyLevelsFormAChapter) {
  struct Case {
    int level, number, first;
    bool begins;
  } cases[] = {{1, 1, 1, true},     {4, 1, 1, false},     {50, 1, 1, false},   {51, 2, 51, true},
               {60, 2, 51, false},  {300, 6, 251, false}, {951, 20, 951, true}, {1000, 20, 951, false},
               {0, 1, 1, false},    {1500, 20, 951, false}};
  for (const Case& c : cases) {
    const Chapters::Chapter ch = Chapters::Of(c.level);
    EXPECT_EQ(ch.number, c.number) << c.level;
    EXPECT_EQ(ch.firstLevel, c.first) << c.level;
    EXPECT_EQ(ch.lastLevel, c.first + 49) << c.level;
    EXPECT_EQ(Chapters::Begins(c.level), c.begins) << c.level;
  }
}

TEST(ChaptersTest, ChaptersHaveTheirOwnNamesAndTurnThroughTheSets) {
  std::set<std::string> names;
  std::set<Theme> themes;
  for (int n = 1; n <= Chapters::CHAPTER_COUNT; ++n) {
    // The first level of chapter n: for n = 3, 2 * 50 + 1 = 101.
    const Chapters::Chapter ch = Chapters::Of((n - 1) * Chapters::LEVELS_PER_CHAPTER + 1);
    EXPECT_TRUE(names.insert(ch.name).second) << ch.name << " twice";
    EXPECT_NE(ch.theme, Theme::test);
    themes.insert(ch.theme);
    // Neighbouring chapters never look alike.
    const Chapters::Chapter next = Chapters::Of(ch.lastLevel + 1);
    // The last chapter has no neighbour after it: level 1001 is held to chapter 20, which would be
    // compared with itself.
    if (n < Chapters::CHAPTER_COUNT) {
      EXPECT_NE(next.theme, ch.theme) << n;
      EXPECT_NE(next.background, ch.background) << n;
    }
  }
  EXPECT_GE(themes.size(), 5u);
  // Equal counts mean that no set in the rotation is left without a chapter.
  EXPECT_EQ(static_cast<int>(themes.size()), Chapters::ThemeCount());
  // The tutorials of levels 1 to 4 keep their fruit.
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(Chapters::Of(level).theme, Theme::fruits);
}

TEST(ChaptersTest, EveryChapterHasItsPicturesAndBackgroundOnDisk) {
  const std::filesystem::path assets = TN_SOURCE_ASSETS;
  for (int n = 1; n <= Chapters::CHAPTER_COUNT; ++n) {
    const Chapters::Chapter ch = Chapters::Of((n - 1) * Chapters::LEVELS_PER_CHAPTER + 1);
    // The background is a path below the assets folder without its extension, so ".svg" is added
    // here.
    EXPECT_TRUE(std::filesystem::exists(assets / (ch.background + ".svg"))) << ch.background;
    for (int k = 1; k <= 20; ++k) {
      const std::string picture = "Sprite/" + Config::Name(ch.theme) + "/" + std::to_string(k) + ".emoji";
      EXPECT_TRUE(std::filesystem::exists(assets / picture)) << picture;
    }
  }
}

// A bad entry doesn't end the reading: "30 x 40" still yields 40. The error names the first entry
// refused, so "0 1000 1001 -5" reports '0' and keeps only 1000.
TEST(HardLevelsTest, AListReadsLevelNumbersAndSkipsWhatIsNone) {
  struct Case {
    const char* text;
    std::set<int> levels;
    const char* error;  // start of the error, "" for none
  } cases[] = {{"# a comment\n30 40\n50 # more\n", {30, 40, 50}, ""},
               {"30 x 40\n", {30, 40}, "line 1: 'x'"},
               {"0 1000 1001 -5\n", {1000}, "line 1: '0'"},
               {"", {}, ""}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(HardLevels::Parse(c.text, &error), c.levels) << c.text;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// The shipped list is the measured one: the lowest win rate of each ten levels after
// the easy first twenty, about one level in ten.
TEST(HardLevelsTest, TheShippedListFollowsTheMeasuredDifficulty) {
  const std::filesystem::path dir = std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level";
  std::ifstream csv(dir / "difficulty.csv");
  std::string line;
  std::getline(csv, line);
  std::map<int, double> winRate;
  while (std::getline(csv, line)) {
    std::istringstream in(line);
    std::string field;
    std::getline(in, field, ',');
    const int level = std::stoi(field);
    // The level was the first field; four more reads leave the fifth in `field`, the win rate.
    for (int i = 0; i < 4; ++i) std::getline(in, field, ',');
    winRate[level] = std::stod(field);
  }
  // Stops here if a level is missing or listed twice, since winRate[n] below would quietly insert
  // a rate of 0 and make that level the pick.
  ASSERT_EQ(winRate.size(), 1000u);
  std::set<int> expected;
  // Blocks run 21 to 30, 31 to 40, up to 991 to 1000: 98 picks in all. On equal rates the strict
  // comparison keeps the lower level.
  for (int first = 21; first <= 991; first += 10) {
    int pick = first;
    for (int n = first + 1; n < first + 10; ++n)
      if (winRate[n] < winRate[pick]) pick = n;
    expected.insert(pick);
  }
  std::ifstream list(dir / "hard.txt");
  std::stringstream text;
  text << list.rdbuf();
  std::string error;
  EXPECT_EQ(HardLevels::Parse(text.str(), &error), expected);
  EXPECT_EQ(error, "");
}

}  // namespace
