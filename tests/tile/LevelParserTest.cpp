/*
 * Pins down how level text becomes LevelData and how bad text is refused, with the exact messages
 * and line numbers. ParseLevel checks syntax and single values, CheckLevelInvariants then checks
 * the level as a whole, and ReadLevelText and LoadLevelFile give the combined result for text and
 * for a file on disk. Tests of the whole-level rules therefore start from text that parses, or
 * damage a parsed level by hand. Failures come back as an empty optional plus an error string.
 */
#include "tile/LevelParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TempDir.h"

namespace {

// Has six cells on floor 0 and two on floor 1. Eight is not a multiple of three, so this text
// suits ParseLevel, which does not check the count, but would not pass CheckLevelInvariants
// unchanged.
const char* kSmallLevel = R"(; a small test level
items 3 1 2
floor 0 offset 0 0 origin 1 1
| # . # |
| # # # |   ; the row of cell y = 0
| . # . |
floor 1 offset 0.6 -0.6 origin 0 0
| # # |
)";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with an empty LevelData, so check the floor count before indexing where that
// matters.
LevelData MustParse(const std::string& text) {
  std::string error;
  std::optional<LevelData> level = ParseLevel(text, "test.txt", &error);
  EXPECT_TRUE(level.has_value()) << error;
  return level.value_or(LevelData{});
}

TEST(LevelParserTest, ReadsCellsBottomRowFirstWithOffsetsAndDefaults) {
  LevelData level = MustParse(kSmallLevel);
  ASSERT_EQ(level.floors.size(), 2u);
  using Cells = std::vector<std::pair<int, int>>;
  // A cell is its column minus the origin x, and its row counted from the bottom minus the origin
  // y. With origin 1 1, the lowest row ". # ." has its tile in column 1 of row 0, which gives (0,
  // -1); the top row "# . #" gives (-1, 1) and (1, 1).
  EXPECT_EQ(level.floors[0].cells, (Cells{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}}));
  EXPECT_EQ(level.floors[1].cells, (Cells{{0, 0}, {1, 0}}));
  EXPECT_FLOAT_EQ(level.floors[1].offsetX, 0.6f);
  EXPECT_FLOAT_EQ(level.floors[1].offsetY, -0.6f);
  EXPECT_EQ(level.items, (std::vector<int>{3, 1, 2}));

  const ConfigLevelGame defaults;
  // The text sets none of the scoring keywords and no scale, so these are the values a level gets
  // when its file leaves them out.
  EXPECT_FLOAT_EQ(level.config.timeA, 5.0f);
  EXPECT_EQ(level.config.listScrore_Stars, (std::vector<float>{0, 25, 50, 75}));
  EXPECT_EQ(level.config.listRewards_CoinValue, (std::vector<int>{2, 1, 2, 3}));
  EXPECT_EQ(level.config.listXReward_Value, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(level.config.listXReward_Percent, (std::vector<int>{50, 20, 20, 10}));
  EXPECT_FLOAT_EQ(level.scale, 1.0f);
  EXPECT_EQ(ConfigLevelGame::scoreInterval_Decrease, 1.0f);
  EXPECT_EQ(ConfigLevelGame::scoreInterval_Increase, 3.0f);
}

// If the byte order mark stayed in the text, the first keyword would not be read as "items"; a
// carriage return left at a line's end would likewise spoil the last number or count as text after
// the grid row.
TEST(LevelParserTest, ReadsWindowsLineEndsAndAByteOrderMark) {
  LevelData level = MustParse("\xEF\xBB\xBFitems 1 2\r\nfloor 0 offset 0 0 origin 0 0\r\n| # # # |\r\n");
  EXPECT_EQ(level.items, (std::vector<int>{1, 2}));
  EXPECT_EQ(level.floors[0].cells.size(), 3u);
}

TEST(LevelParserTest, ReadsOverridesAndTransform) {
  // The settings can go in front of the small level because it repeats none of them; a keyword
  // given twice is an error.
  LevelData level = MustParse(std::string(R"(
timeA 7.5
listScrore_Stars 0 20 40 60
listRewards_CoinValue 1 2 3 4
listXReward_Value 5 6 7 8
listXReward_Percent 25 25 25 25
scale 0.8
position -0.3 1.6
)") + kSmallLevel);
  EXPECT_FLOAT_EQ(level.config.timeA, 7.5f);
  EXPECT_EQ(level.config.listScrore_Stars, (std::vector<float>{0, 20, 40, 60}));
  EXPECT_EQ(level.config.listRewards_CoinValue, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(level.config.listXReward_Value, (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(level.config.listXReward_Percent, (std::vector<int>{25, 25, 25, 25}));
  EXPECT_FLOAT_EQ(level.scale, 0.8f);
  EXPECT_FLOAT_EQ(level.posX, -0.3f);
  EXPECT_FLOAT_EQ(level.posY, 1.6f);
}

struct BadText {
  const char* text;
  const char* expected;  // expected start of the message, file and line included
};

class LevelParserErrorTest : public testing::TestWithParam<BadText> {};

TEST_P(LevelParserErrorTest, NamesFileAndLine) {
  std::string error;
  EXPECT_FALSE(ParseLevel(GetParam().text, "Level9.txt", &error).has_value());
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. Table entries may stop early, as "scale: 1e-45 outside" does.
  EXPECT_EQ(error.rfind(GetParam().expected, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelParserErrorTest,
    testing::Values(BadText{"items 1\nsparkle 3\n", "Level9.txt:2: unknown keyword 'sparkle'"},
                    BadText{"items 1\nfloor 0 offset 0 0 origin 0 0\n| # \x01 # |\n",
                            "Level9.txt:3: unexpected character byte 0x01 in grid row"},
                    BadText{"it\x02ms 1\n", "Level9.txt:1: unknown keyword 'it\\x02ms'"},
                    BadText{"timeA fast\n", "Level9.txt:1: timeA: bad number 'fast'"},
                    BadText{"timeA 5x\n", "Level9.txt:1: timeA: bad number"},
                    BadText{"items 1 two\n", "Level9.txt:1: items: bad whole number 'two'"},
                    BadText{"items\n", "Level9.txt:1: items: at least one item type expected"},
                    BadText{"items 4 2 4\n", "Level9.txt:1: items: type 4 listed twice"},
                    BadText{"items 0\n", "Level9.txt:1: items: type 0 outside 1..20"},
                    BadText{"items 21\n", "Level9.txt:1: items: type 21 outside 1..20"},
                    BadText{"listScrore_Stars 0 25 50\n", "Level9.txt:1: listScrore_Stars expects 4 numbers, got 3"},
                    BadText{"timeA 5\n\ntimeA 6\n", "Level9.txt:3: 'timeA' given twice"},
                    BadText{"scale 0\n", "Level9.txt:1: scale: 0 outside 0.05..20"},
                    // Numbers far out of range would give infinity or NaN in the layout
                    // or a star meter that never ends.
                    BadText{"scale 3e38\n", "Level9.txt:1: scale: 3e38 outside 0.05..20"},
                    BadText{"scale 1e-45\n", "Level9.txt:1: scale: 1e-45 outside"},
                    BadText{"position 0 3e38\n", "Level9.txt:1: position: 3e38 outside -1000..1000"},
                    BadText{"floor 0 offset 3e38 0 origin 0 0\n", "Level9.txt:1: floor offset: 3e38 outside -1000..1000"},
                    BadText{"floor 0 offset 0 -3e38 origin 0 0\n", "Level9.txt:1: floor offset: -3e38 outside"},
                    BadText{"listScrore_Stars 0 25 50 3e38\n", "Level9.txt:1: listScrore_Stars: 3e38 outside 0..100000"},
                    BadText{"listScrore_Stars -3e38 25 50 75\n", "Level9.txt:1: listScrore_Stars: -3e38 outside"},
                    BadText{"timeA -1\n", "Level9.txt:1: timeA: -1 outside 0..3600"},
                    BadText{"listRewards_CoinValue 1 2 3 -4\n", "Level9.txt:1: listRewards_CoinValue: -4 outside 0..100000"},
                    BadText{"listXReward_Percent 50 20 20 101\n", "Level9.txt:1: listXReward_Percent: 101 outside 0..100"},
                    BadText{"floor 0 offset 0 0 origin 0 0\n| # # |\n| # |\n", "Level9.txt:3: grid row has 1 cells, expected 2"},
                    BadText{"floor 0 offset 0 0 origin 0 0\n| # x |\n", "Level9.txt:2: unexpected character 'x'"},
                    BadText{"| # # |\n", "Level9.txt:1: grid row outside a floor"},
                    BadText{"floor 0 offset 0 0 origin 0 0\nitems 1\n| # |\n", "Level9.txt:3: grid row outside a floor"},
                    BadText{"floor 1 offset 0 0 origin 0 0\n| # |\n", "Level9.txt:1: floor 1 out of order"},
                    BadText{"floor 0 offset 0 0 origin 0 0\nfloor 1 offset 0 0 origin 0 0\n| # |\n",
                            "Level9.txt:1: floor 0 has no grid rows"},
                    BadText{"floor 0 offset 0 0\n", "Level9.txt:1: floor line must read"},
                    BadText{"floor 0 offset 0 zero origin 0 0\n", "Level9.txt:1: floor offset: bad number 'zero'"},
                    BadText{"floor 0 offset 0 0 origin 0 0\n| # | #\n", "Level9.txt:2: unexpected text after"},
                    BadText{"floor 0 offset 0 0 origin -2147483648 0\n| # |\n", "Level9.txt:1: floor origin: outside"},
                    BadText{"floor 0 offset 0 0 origin 0 -2147483648\n| # |\n", "Level9.txt:1: floor origin: outside"}));

// Form feeds and vertical tabs are blank space, not a line with an empty keyword.
TEST(LevelParserTest, LinesOfOtherBlankCharactersAreSkipped) {
  LevelData level = MustParse("items 1\n\v\n\f ; page\nfloor 0 offset 0 0 origin 0 0\n| # |\n");
  ASSERT_EQ(level.floors.size(), 1u);
  EXPECT_EQ(level.floors[0].cells.size(), 1u);
}

// The text here must parse, since the test first sends it through MustParse. The expected message
// is the whole one, without file and line, and is compared exactly rather than as a prefix.
struct BadLevel {
  const char* text;
  int levelNumber;
  const char* expected;
  int line;  // the line the message points at
};

class LevelInvariantTest : public testing::TestWithParam<BadLevel> {};

TEST_P(LevelInvariantTest, RefusesAndPointsAtTheLine) {
  LevelData level = MustParse(GetParam().text);
  std::string error;
  // No entry uses line -1, so a check that fails without setting the line is caught.
  int line = -1;
  EXPECT_FALSE(CheckLevelInvariants(level, GetParam().levelNumber, &error, &line));
  EXPECT_EQ(error, GetParam().expected);
  EXPECT_EQ(line, GetParam().line);
  // The same text through the combined call must give the same message, now with the file name and
  // line in front.
  EXPECT_EQ(ReadLevelText(GetParam().text, "Level5.txt", GetParam().levelNumber, &error), std::nullopt);
  EXPECT_EQ(error, "Level5.txt:" + std::to_string(GetParam().line) + ": " + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelInvariantTest,
    testing::Values(
        BadLevel{"items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # # |\n", 5, "Số phần tử phải là x3: 4", 2},
        BadLevel{"items 1\n", 5, "the level has no floor", 1},
        BadLevel{"floor 0 offset 0 0 origin 0 0\n| # # # |\n; end\n", 5,
                 "the level lists no item types (an 'items' line is needed)", 3},
        BadLevel{"items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\n", 1,
                 "level 1 needs at least two floors (tutorial tiles go on floor 1)", 2},
        BadLevel{"items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| . # . |\n", 1,
                 "level 1: floor 1 cell (-1, 0) is kept for a tutorial tile and must be empty", 4},
        // 3 on floor 0 and 1 on floor 1: the three tutorial tiles do not mend the count.
        BadLevel{"items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\nfloor 1 offset 0 0 origin 0 0\n| . # |\n", 1,
                 "Số phần tử phải là x3: 4", 4}));

TEST(LevelInvariantTest, AcceptsLevelOneWithItsTutorialCellsFree) {
  // Floor 1 has origin 2 0, so its empty lower row is y = 0 and its three tiles lie at y = 1.
  // Without that lower row they would drop to y = 0 and cover (-1, 0), which is kept for the
  // tutorial.
  const char* text = "items 1 2\nfloor 0 offset 0 0 origin 2 0\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| # # # . |\n"
                     "| . . . . |\n";
  LevelData level = MustParse(text);
  std::string error;
  EXPECT_TRUE(CheckLevelInvariants(level, 1, &error)) << error;
}

TEST(LevelInvariantTest, RefusesBuiltDataThatTheParserCannotProduce) {
  LevelData level = MustParse(kSmallLevel);
  std::string error;
  // Floor 0 already has (0, 0) as the middle of its full row. A grid has one character per cell,
  // so parsed text cannot repeat one.
  level.floors[0].cells.push_back({0, 0});
  EXPECT_FALSE(CheckLevelInvariants(level, 4, &error));
  EXPECT_EQ(error, "floor 0 paints cell (0, 0) twice");
  // Parsing afresh undoes the previous damage, so each check meets one new fault. The eight cells
  // still break the count rule, so the next two messages also require the item and scoring list
  // checks to come before it.
  level = MustParse(kSmallLevel);
  level.items.push_back(3);
  EXPECT_FALSE(CheckLevelInvariants(level, 4, &error));
  EXPECT_EQ(error, "item type 3 listed twice");
  level = MustParse(kSmallLevel);
  level.config.listXReward_Percent.pop_back();
  EXPECT_FALSE(CheckLevelInvariants(level, 4, &error));
  EXPECT_EQ(error, "each scoring list needs 4 values");
}

TEST(LevelFileTest, MissingAndBrokenFilesAreReportedNotThrown) {
  namespace fs = std::filesystem;
  tn::test::TempDir temp;
  fs::path dir = temp.path();
  std::string error;
  EXPECT_FALSE(LoadLevelFile((dir / "Level999999.txt").string(), 999999, &error).has_value());
  EXPECT_EQ(error, (dir / "Level999999.txt").string() + ": cannot open level file");

  fs::path broken = dir / "Level7.txt";
  std::ofstream(broken) << "items 1\nfloor 0 offset 0 0 origin 0 0\n| # # |\n";
  EXPECT_FALSE(LoadLevelFile(broken.string(), 7, &error).has_value());
  EXPECT_EQ(error, broken.string() + ":2: Số phần tử phải là x3: 2");

  // Opening the stream again truncates the file, so the sound text replaces the broken one, and
  // the same path must now load after its earlier failure.
  std::ofstream(broken) << "items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\n";
  EXPECT_TRUE(LoadLevelFile(broken.string(), 7, &error).has_value()) << error;
}

}  // namespace
