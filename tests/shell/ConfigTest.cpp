/*
 * Checks Config, the game's saved progress and settings, against a preference store kept in
 * memory. Setters write a key and flush it; getters and Reload bring stored values back, holding
 * damaged ones within the range the game can show. The tests therefore look at both sides: the raw
 * text or number in the store, and what Config then reports. Daily limits and the spin wheel
 * depend on the time, which TimeStamps::SetNowForTest pins. Messages about bad stored text go to
 * stderr, so tests that feed such text capture it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "ShellFixture.h"
#include "platform/SnapshotRegistry.h"
#include "shell/ConfigItemShopData.h"
#include "shell/ConfigSnapshot.h"

using IH = Config::ITEMHELP_TYPE;

namespace {

// Unix seconds of a local calendar moment.
int64_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  // std::tm counts years from 1900 and months from 0, hence the two subtractions below.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date; a fixed 0
  // would put summer moments an hour off where clocks change.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace

class ConfigTest : public ShellFixture {};

TEST_F(ConfigTest, FreshInstallDefaults) {
  Reload();
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_TRUE(Config::isSound);
  EXPECT_TRUE(Config::isMusic);
  EXPECT_EQ(Config::currLevel, 1);
  EXPECT_EQ(Config::GetCountStars(), 0);
  // Levels without a result read as 0 stars, whether it is the first level or one far ahead.
  EXPECT_EQ(Config::LevelStar(1), 0);
  EXPECT_EQ(Config::LevelStar(1000), 0);
  EXPECT_EQ(Config::GetChestCountStar(), 0);
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::UNDO), 3);
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::SUGGEST), 4);
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::SHUFFLE), 4);
  EXPECT_TRUE(Config::CheckSpinAvaiable());
  EXPECT_TRUE(Config::CheckDaily_FreeCoin());
  EXPECT_TRUE(Config::CheckDaily_VideoCoin());
  EXPECT_TRUE(Config::CheckDaily_FreeRevive());
  EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 10);
  EXPECT_FALSE(Config::GetTut_1_Finished());
  // Tutorial 2 is the odd one out: with no key stored it counts as finished, while the others
  // count as open.
  EXPECT_TRUE(Config::GetTut_2_Finished());
  EXPECT_FALSE(Config::GetTut_3_Finished());
  EXPECT_FALSE(Config::GetTut_4_Finished());
  EXPECT_FALSE(Config::GetTut_Finished(Config::TUT::TUT_NEXTLEVEL_LEVEL1));
  EXPECT_FALSE(Config::GetRate());
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
  EXPECT_EQ(Config::Name(Config::currTheme), "fruits");
  // Defaults come from the getters' fallbacks. If a getter saved its default, a later change of
  // that default would not reach existing players.
  EXPECT_TRUE(store->values.empty()) << "reading must not write";
}

TEST_F(ConfigTest, SettersWriteTheirKeysAndFlush) {
  Config::SetSound(false);
  Config::SetMusic(false);
  Config::SetCount_ItemHelp(IH::SUGGEST, 7);
  Config::SetTut_Finished(Config::TUT::TUT_TOUCHSPIN_LEVEL5);
  Config::SetTut_3_Finished();
  Config::SetRate();
  Config::SetCurrLevel(4);
  Config::SetSpin_LastTime();
  Config::SetDaily_FreeRevive();
  // Each setter has to flush what it writes, so that progress survives if the process is killed
  // right afterwards.
  EXPECT_TRUE(store->AllFlushed());
  EXPECT_EQ(store->values["sound"].i, 0);
  EXPECT_EQ(store->values["music"].i, 0);
  EXPECT_EQ(store->values["SUGGEST"].i, 7);
  EXPECT_EQ(store->values["TUT_TOUCHSPIN_LEVEL5"].i, 1);
  EXPECT_EQ(store->values["tut_3"].i, 1);
  EXPECT_EQ(store->values["rate"].i, 1);
  EXPECT_EQ(store->values["CURR_LEVEL"].i, 4);
  // Times are stored as decimal text, not as an integer preference, so reading one back involves
  // parsing.
  EXPECT_EQ(store->values["spin_lastTime"].type, tn::PreferenceStore::Type::String);
  // Loading again proves that the values come from the store and not just from the static fields
  // the setters changed.
  Reload();
  EXPECT_FALSE(Config::isSound);
  EXPECT_FALSE(Config::isMusic);
  EXPECT_EQ(Config::currLevel, 4);
}

TEST_F(ConfigTest, FlagsReadTrueOnlyForOne) {
  // Any number other than 1 counts as false. The stored 0 for tut_2 also shows that a stored value
  // beats the default of finished.
  store->SetInt("sound", 2);
  store->SetInt("tut_2", 0);
  store->SetInt("rate", -1);
  // GetSound fills Config::isSound from the store, so it has to run before the field is read.
  Config::GetSound();
  EXPECT_FALSE(Config::isSound);
  EXPECT_FALSE(Config::GetTut_2_Finished());
  EXPECT_FALSE(Config::GetRate());
}

TEST_F(ConfigTest, CoinsAndGrants) {
  Reload();
  std::vector<int> seen;
  auto token = Config::OnChangeCoin.Subscribe([&](int c) { seen.push_back(c); });
  // A fresh store has 100 coins, and 50 granted make 150. The third field is the price, 999 here,
  // and it must not affect the result.
  Config::BuySucces_ItemShop({Config::SHOPITEM::COIN, 50, 999});
  EXPECT_EQ(store->values["coin"].i, 150);
  EXPECT_EQ(Config::currCoin, 150);
  EXPECT_EQ(seen, std::vector<int>{150});

  Config::BuySucces_ItemShop({Config::SHOPITEM::SHUFFLE, 2, 0});
  // The default of 4 shuffles plus the 2 granted.
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::SHUFFLE), 6);
  EXPECT_EQ(Config::currCoin, 150) << "the price is not charged here";

  // The callback writes to a local vector, so it is removed here; the SetCoin that follows must
  // then leave the vector at one element.
  Config::OnChangeCoin.Unsubscribe(token);
  Config::SetCoin(-20);  // no range check on the way in; read back as the least the game shows
  EXPECT_EQ(store->values["coin"].i, -20);
  // The store keeps -20 while the getter reports 0: the limit is applied on reading only.
  EXPECT_EQ(Config::GetCoin(), 0);
  EXPECT_EQ(seen.size(), 1u);

  EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(IH::UNDO), Config::SHOPITEM::UNDO);
  EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(IH::SUGGEST), Config::SHOPITEM::SUGGEST);
  EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(IH::SHUFFLE), Config::SHOPITEM::SHUFFLE);
}

TEST_F(ConfigTest, LevelStarsKeepTheBestAndTheOrderAcrossRestarts) {
  Reload();
  // Each result is saved as "level_stars", so three stars on level 1 become "1_3".
  Config::SetLevelStar(1, 3);
  Config::SetLevelStar(2, 1);
  EXPECT_EQ(store->values["levelStar"].s, R"(["1_3","2_1"])");
  int writes = store->writes;
  // Two stars are fewer than the three already held, so the entry stays as it is although the key
  // is written again.
  Config::SetLevelStar(1, 2);
  EXPECT_EQ(store->values["levelStar"].s, R"(["1_3","2_1"])");
  EXPECT_EQ(store->writes, writes + 1) << "an unchanged result still rewrites the key";
  Config::SetLevelStar(2, 3);
  Config::SetLevelStar(10, 2);
  // Level 2 is raised in its old place and level 10 goes to the end. The list follows the order of
  // first results, not the numbers.
  EXPECT_EQ(store->values["levelStar"].s, R"(["1_3","2_3","10_2"])");
  EXPECT_TRUE(store->AllFlushed());

  Reload();
  EXPECT_EQ(Config::LevelStar(1), 3);
  EXPECT_EQ(Config::LevelStar(2), 3);
  // 3 + 3 + 2 over levels 1, 2 and 10.
  EXPECT_EQ(Config::GetCountStars(), 8);
  Config::SetLevelStar(5, 1);
  Config::SetLevelStar(1, 1);
  // After a restart the order still holds: level 5 lands behind level 10, and one star does not
  // lower level 1.
  EXPECT_EQ(store->values["levelStar"].s, R"(["1_3","2_3","10_2","5_1"])");
}

TEST_F(ConfigTest, LevelStarsReadAcceptsWhitespace) {
  store->SetString("levelStar", " [ \"7_2\" ,\n \"3_1\" ] ");
  Config::GetLevelStar();
  ASSERT_EQ(Config::currDic_LevelStars.Entries().size(), 2u);
  // Level 7 stays ahead of level 3, as in the text; reading does not sort.
  EXPECT_EQ(Config::currDic_LevelStars.Entries()[0], (LevelStars::Entry{7, 2}));
  EXPECT_EQ(Config::currDic_LevelStars.Entries()[1], (LevelStars::Entry{3, 1}));
}

// Stored texts the game never writes: keep what is well formed and say what was not.
TEST_F(ConfigTest, LevelStarsSurviveForeignText) {
  struct Case {
    const char* text;
    std::vector<LevelStars::Entry> kept;
  };
  // Each row spoils the text in one way. A value that is not a list keeps nothing; inside a list,
  // the bad elements are dropped and the good ones stay. Numbers must be plain digits, so signs
  // and overflow are refused, levels run from 1 to 1000, and stars end at 3. A repeated level
  // keeps its first place and its best result: 3_1, 4_2, 3_3, 3_2 gives level 3 with three stars,
  // then level 4 with two.
  const Case cases[] = {
      {"not json at all", {}},
      {R"({"1":"3"})", {}},
      {R"("1_3")", {}},
      {R"(["1_3","nounderscore","2_1"])", {{1, 3}, {2, 1}}},
      {R"(["x_3","4_y","_","5_","4_2"])", {{4, 2}}},
      {R"([12,"1_3",null,["2_2"]])", {{1, 3}}},
      {R"(["3_1","4_2","3_3","3_2"])", {{3, 3}, {4, 2}}},
      {R"(["99999999999999999999_1","6_1"])", {{6, 1}}},
      {R"(["-2_1","2_-1","+3_1","7_2"])", {{7, 2}}},
      {R"(["0_1","1001_3","5_4","1000_3"])", {{1000, 3}}},
  };
  for (const Case& c : cases) {
    store->SetString("levelStar", c.text);
    testing::internal::CaptureStderr();
    Config::GetLevelStar();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Config::currDic_LevelStars.Entries(), c.kept) << c.text;
    EXPECT_NE(err.find("levelStar"), std::string::npos) << c.text;
    // Counting line ends makes sure that a list with several bad elements still gives one message,
    // not one for each.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line per read: " << err;
  }
  // A well-formed text is read silently.
  store->SetString("levelStar", R"(["1_3"])");
  testing::internal::CaptureStderr();
  Config::GetLevelStar();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Values far beyond what the game writes are refused whole, quickly, with one short line
// that names the key: a crash here would repeat at every start.
TEST_F(ConfigTest, LevelStarsRefuseHugeAndDeepValues) {
  // Brackets nested 100,000 deep would exhaust the stack of a parser that calls itself for each
  // level.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string huge = "[";
  // Every element is well formed, so this list of about 1.2 million characters can be refused for
  // its size alone.
  for (int i = 0; i < 200000; ++i) huge += "\"1_3\",";
  huge += "\"2_1\"]";
  for (const std::string* text : {&deep, &huge}) {
    store->SetString("levelStar", *text);
    testing::internal::CaptureStderr();
    Config::GetLevelStar();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Config::currDic_LevelStars.Empty());
    EXPECT_NE(err.find("\"levelStar\""), std::string::npos) << err;
    // Bounds the message so that it cannot quote the stored value back in full.
    EXPECT_LT(err.size(), 300u) << err;
  }
  // Nested elements inside a flat list are skipped by a short description.
  store->SetString("levelStar", "[\"4_2\"," + std::string(12, '[') + std::string(12, ']') + "]");
  testing::internal::CaptureStderr();
  Config::GetLevelStar();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Config::currDic_LevelStars.Entries(), (std::vector<LevelStars::Entry>{{4, 2}}));
  // Twelve lists inside one another are a single element of the outer list, so they count as one
  // malformed entry.
  EXPECT_NE(err.find("1 malformed entry"), std::string::npos) << err;
}

// A long list that repeats levels keeps one entry per level, in first-seen order.
TEST_F(ConfigTest, LevelStarsKeepOneEntryPerLevel) {
  std::string text = "[";
  // The level runs from 1000 down to 1 and repeats 120 times, while the stars go up by one each
  // round: 0, 1, 2, 3, then 0 again. Every level therefore has a best of 3, first reached in the
  // fourth round.
  for (int i = 0; i < 120000; ++i) text += "\"" + std::to_string(1000 - i % 1000) + "_" + std::to_string(i / 1000 % 4) + "\",";
  // Turns the comma after the last element into the closing bracket.
  text.back() = ']';
  store->SetString("levelStar", text);
  testing::internal::CaptureStderr();
  Config::GetLevelStar();
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(Config::currDic_LevelStars.Size(), 1000);
  EXPECT_EQ(Config::currDic_LevelStars.Entries().front(), (LevelStars::Entry{1000, 3}));
  EXPECT_EQ(Config::currDic_LevelStars.Entries().back(), (LevelStars::Entry{1, 3}));
  // 120,000 elements less the 1,000 levels kept. The sum works out only if the zero-star entries
  // of the first round are accepted as results.
  EXPECT_NE(err.find("119000 repeated levels"), std::string::npos) << err.substr(0, 200);
  EXPECT_LT(err.size(), 300u);
}

TEST_F(ConfigTest, ChestIsCappedAboveOnStoreAndHeldInRangeOnRead) {
  const struct {
    // The upper limit of 15 applies when storing and the lower limit of 0 when reading: 20 is
    // saved as 15, but -1 is saved as it is and reads 0.
    int in, stored, read;
  } cases[] = {{20, 15, 15}, {15, 15, 15}, {14, 14, 14}, {0, 0, 0}, {-1, -1, 0}};
  for (auto c : cases) {
    Config::SetChestCountStar(c.in);
    EXPECT_EQ(store->values["chest_countStar"].i, c.stored) << c.in;
    EXPECT_EQ(Config::GetChestCountStar(), c.read) << c.in;
  }
}

// Hand-edited stored values read as the nearest value the game can produce, and the
// stored value is left as it was.
TEST_F(ConfigTest, OutOfRangeStoredValuesReadInRange) {
  store->SetInt("CURR_LEVEL", INT_MIN);
  store->SetInt("coin", -7);
  store->SetInt("UNDO", -7);
  store->SetInt("SUGGEST", INT_MIN);
  store->SetInt("chest_countStar", INT_MAX);
  store->SetInt("daily_videocoin_count", -3);
  // Taken after the test's own writes, so any increase later on would come from the reads.
  int writes = store->writes;
  Reload();
  EXPECT_EQ(Config::currLevel, 1);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Config::GetCoin(), 0);
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::UNDO), 0);
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::SUGGEST), 0);
  EXPECT_EQ(Config::GetChestCountStar(), 15);
  EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 0);
  EXPECT_EQ(store->writes, writes) << "reading must not write";
  EXPECT_EQ(store->values["CURR_LEVEL"].i, INT_MIN);

  store->SetInt("CURR_LEVEL", INT_MAX);
  store->SetInt("daily_videocoin_count", 99);
  Reload();
  // One past the last level is allowed, the state of a player who has finished them all. Larger
  // values come down to it.
  EXPECT_EQ(Config::currLevel, Config::MAX_LEVEL + 1);
  EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 10);
}

TEST_F(ConfigTest, CurrentLevelNeverLowers) {
  Config::SetCurrLevel(5);
  // Compared again after the calls with 3 and 5, neither of which exceeds the stored 5.
  int writes = store->writes;
  Config::SetCurrLevel(3);
  Config::SetCurrLevel(5);
  EXPECT_EQ(Config::currLevel, 5);
  EXPECT_EQ(store->writes, writes) << "a smaller or equal level stores nothing";
  Config::SetCurrLevel(6);
  EXPECT_EQ(store->values["CURR_LEVEL"].i, 6);
}

TEST_F(ConfigTest, SpinAvailableStrictlyAfterOneDay) {
  // The offset from the 2020 epoch is chosen to be easy to recognise: the stored text must be
  // exactly that offset, not the Unix time.
  const int64_t t0 = TimeStamps::kEpoch2020 + 123456789;
  TimeStamps::SetNowForTest(t0);
  int raised = 0;
  Config::OnChangeSpin_LastTime.Subscribe([&] { ++raised; });
  Config::SetSpin_LastTime();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store->values["spin_lastTime"].s, "123456789");
  EXPECT_EQ(Config::GetSpinLastTime(), 123456789);
  // Exactly 86,400 seconds later is still too early; the spin returns one second after that.
  TimeStamps::SetNowForTest(t0 + 86400);
  EXPECT_FALSE(Config::CheckSpinAvaiable());
  TimeStamps::SetNowForTest(t0 + 86401);
  EXPECT_TRUE(Config::CheckSpinAvaiable());
}

// A prize kept by a run that stopped while the wheel turned is credited at the next
// start, once; a kept value that is not a prize is dropped with a message.
TEST_F(ConfigTest, KeptSpinPrizeIsCreditedOnceAtStart) {
  Config::SetCoin(350);
  Config::KeepSpinPrize({Config::SHOPITEM::COIN, 80, 0});
  testing::internal::CaptureStderr();
  // The first load adds the 80 to the 350 and removes the key. The second finds no key, so the
  // prize is not paid twice.
  Config::LoadProgress();
  Config::LoadProgress();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Config::GetCoin(), 430);
  EXPECT_EQ(Config::currCoin, 430);
  EXPECT_FALSE(store->HasKey("spin_prize"));
  EXPECT_NE(err.find("credited now"), std::string::npos) << err;
  // A prize is written as "type_count". The texts include one with no count, one with no type, a
  // type that does not exist, a negative count and one with a trailing letter. Each must be
  // removed from the store, or the message would return at every start.
  for (const char* text : {"", "0", "3_", "_5", "9_5", "1_-2", "1_5x"}) {
    store->SetString("spin_prize", text);
    testing::internal::CaptureStderr();
    Config::LoadProgress();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is not a prize"), std::string::npos) << text;
    EXPECT_FALSE(store->HasKey("spin_prize")) << text;
    EXPECT_EQ(Config::GetCoin(), 430) << text;
  }
  store->SetString("spin_prize", "1_2");
  testing::internal::CaptureStderr();
  Config::LoadProgress();
  testing::internal::GetCapturedStderr();
  // Type 1 is UNDO here, so "1_2" adds two to the default of three.
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), 5);
}

TEST_F(ConfigTest, SpinTimeThatIsNotAnIntegerReadsZero) {
  // The whole text has to be an integer that fits: a leading space, a trailing letter, a decimal
  // point or too many digits all give 0 instead of a partly read number.
  for (const char* text : {"", "abc", "12x", " 12", "1.5", "99999999999999999999999"}) {
    store->SetString("spin_lastTime", text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Config::GetSpinLastTime(), 0) << text;
    testing::internal::GetCapturedStderr();
  }
  store->SetString("spin_lastTime", "-42");
  EXPECT_EQ(Config::GetSpinLastTime(), -42);
}

// Hand-edited values at the int limits: sums hold at the limit instead of overflowing.
TEST_F(ConfigTest, SumsOfHandEditedValuesStayInRange) {
  // Adding a day to the largest 64-bit value, or subtracting the smallest one from the present,
  // would overflow, which is undefined for signed integers. The first must read as not yet due,
  // the second as long overdue.
  store->SetString("spin_lastTime", "9223372036854775807");
  EXPECT_FALSE(Config::CheckSpinAvaiable());
  store->SetString("spin_lastTime", "-9223372036854775808");
  EXPECT_TRUE(Config::CheckSpinAvaiable());

  testing::internal::CaptureStderr();
  store->SetString("levelStar", R"(["1_2147483647","2_3"])");
  Config::GetLevelStar();
  testing::internal::GetCapturedStderr();
  // The entry for level 1 is dropped whole, not cut down to 3, so only the three stars of level 2
  // are left.
  EXPECT_EQ(Config::GetCountStars(), 3) << "more than three stars is not a result";

  store->SetInt("coin", INT_MAX);
  store->SetInt("UNDO", INT_MAX);
  Reload();
  Config::BuySucces_ItemShop({Config::SHOPITEM::COIN, 50, 0});
  // 50 more coins on top of INT_MAX would wrap to a negative number; the sum stays at the limit.
  EXPECT_EQ(Config::GetCoin(), INT_MAX);
  Config::BuySucces_ItemShop({Config::SHOPITEM::UNDO, 2, 0});
  EXPECT_EQ(Config::GetCount_ItemHelp(IH::UNDO), INT_MAX);
  // The lower limit holds in the same way, and an ordinary sum such as 20 - 5 is unaffected.
  EXPECT_EQ(Config::CoinSum(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(Config::CoinSum(20, -5), 15);
}

TEST_F(ConfigTest, TimeStampCountsFrom2020Utc) {
  TimeStamps::SetNowForTest(TimeStamps::kEpoch2020);
  EXPECT_EQ(Config::GetTimeStamp(), 0);
  // An empty optional releases the pinned time and goes back to the system clock.
  TimeStamps::SetNowForTest(std::nullopt);
  int64_t now = Config::GetTimeStamp();
  // Two separate clock readings are compared, so a second may pass between them.
  EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr) - TimeStamps::kEpoch2020), 2.0);
}

TEST_F(ConfigTest, DayStampsOnTheLocalCalendar) {
  // A stamp is the year times 10,000 plus the day of the year, counted from 1. The last day of
  // 2024, a leap year, gives 20240366, and 1 March gives 31 + 29 + 1 = 61, so 20240061.
  EXPECT_EQ(TimeStamps::DayStamp(LocalTime(2024, 12, 31, 12, 0, 0)), 20240366);
  EXPECT_EQ(TimeStamps::DayStamp(LocalTime(2025, 1, 1, 0, 0, 0)), 20250001);
  EXPECT_EQ(TimeStamps::DayStamp(LocalTime(2023, 12, 31, 23, 59, 59)), 20230365);
  EXPECT_EQ(TimeStamps::DayStamp(LocalTime(2024, 3, 1, 8, 0, 0)), 20240061);

  // Claimed at 23:59, available again at local midnight, not a second earlier.
  TimeStamps::SetNowForTest(LocalTime(2024, 12, 31, 23, 59, 0));
  Config::SetDaily_FreeCoin();
  Config::SetDaily_VideoCoin();
  EXPECT_FALSE(Config::CheckDaily_FreeCoin());
  EXPECT_FALSE(Config::CheckDaily_VideoCoin());
  TimeStamps::SetNowForTest(LocalTime(2024, 12, 31, 23, 59, 59));
  EXPECT_FALSE(Config::CheckDaily_FreeCoin());
  TimeStamps::SetNowForTest(LocalTime(2025, 1, 1, 0, 0, 0));
  // One second moves the stamp from 20240366 to 20250001. The comparison is by calendar day, so a
  // claim at 23:59 does not start a 24-hour wait.
  EXPECT_TRUE(Config::CheckDaily_FreeCoin());
  EXPECT_TRUE(Config::CheckDaily_VideoCoin());
  EXPECT_EQ(Config::GetDaily_FreeCoin(), 20240366);
}

TEST_F(ConfigTest, VideoCoinAllowanceStopsAtZero) {
  Config::SetDaily_VideoCoin_Count(1);
  // Despite its name this call takes one off the allowance: 1 becomes 0.
  Config::SetDaily_VideoCoin_AddCount();
  EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 0);
  int writes = store->writes;
  Config::SetDaily_VideoCoin_AddCount();
  EXPECT_EQ(Config::GetDaily_VideoCoin_Count(), 0);
  // At zero the call changes nothing and writes nothing, so the count cannot go negative.
  EXPECT_EQ(store->writes, writes);
}

TEST_F(ConfigTest, TutorialChecksFollowTheRunningLevel) {
  // Config asks this hook for the level being played. A tutorial is due when its level is running
  // and it has not been finished yet.
  Config::runningGameLevel = [] { return 1; };
  EXPECT_TRUE(Config::CheckTutorial_1());
  EXPECT_FALSE(Config::CheckTutorial_3());
  Config::SetTut_1_Finished();
  EXPECT_FALSE(Config::CheckTutorial_1());
  Config::runningGameLevel = [] { return 2; };
  EXPECT_FALSE(Config::CheckTutorial_2()) << "tutorial 2 counts as finished on a fresh install";
  // The hook is static, so it is cleared to keep later tests from seeing level 2.
  Config::runningGameLevel = nullptr;
}

TEST(FormatTime, HoursMinutesSeconds) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours do not wrap at 24 and may take three
  // digits, as 360000 / 3600 = 100 shows.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (auto [in, out] : cases) EXPECT_EQ(Config::FormatTime(in), out) << in;
}

TEST_F(ConfigTest, SnapshotShowsTheInMemoryState) {
  // Registration adds a writer under the name "config"; Write then lets the registered writers
  // fill the JSON object.
  ConfigSnapshot::Register();
  Config::SetCoin(230);
  Config::SetCurrLevel(7);
  Config::SetLevelStar(3, 2);
  Config::gameState = Config::GAME_STATE::LOSE;
  Config::listStartMoveType = {Config::START_MOVE_TYPE::LEFT, Config::START_MOVE_TYPE::BOTTOM};
  nlohmann::json game;
  tn::SnapshotRegistry::Write(game);
  EXPECT_EQ(game["currCoin"], 230);
  EXPECT_EQ(game["currLevel"], 7);
  EXPECT_EQ(game["gameState"], "LOSE");
  EXPECT_EQ(game["currTheme"], "fruits");
  // JSON object keys are text, so level 3 is looked up as "3".
  EXPECT_EQ(game["currDic_LevelStars"]["3"], 2);
  EXPECT_EQ(game["listStartMoveType"], nlohmann::json::parse(R"(["LEFT","BOTTOM"])"));
  EXPECT_EQ(game["isSound"], true);
  // The selected level is separate from the highest one reached: raising currLevel to 7 leaves it
  // at 1.
  EXPECT_EQ(game["currSelectLevel"], 1);
  // The registry outlives this test, so the entry is taken out again by name.
  tn::SnapshotRegistry::Remove("config");
}
