#include <gtest/gtest.h>

#include "Program.h"

namespace {

class PrefsCommandTest : public ::testing::Test {
 protected:
  ProgramRun Prefs(std::vector<std::string> args) {
    args.insert(args.begin(), {"prefs", "--data-dir", dir.path()});
    return RunTilenest(args);
  }
  tn::test::TempDir dir;
};

TEST_F(PrefsCommandTest, SetThenGetRoundTripsEachType) {
  struct Case {
    const char *key, *type, *value;
  };
  const Case cases[] = {
      {"currCoin", "int", "-2147483648"},
      {"CameraSize", "float", "5.25"},
      {"levelStar", "string", "[\"1_3\",\"2_2\"]"},
      {"a'); DROP TABLE prefs; --", "string", "it's \"quoted\"; DELETE FROM prefs"},
      {"empty", "string", ""},
  };
  for (const Case& c : cases) {
    ProgramRun set = Prefs({"set", c.key, c.type, c.value});
    EXPECT_EQ(set.status, 0) << c.key << ": " << set.err;
    ProgramRun get = Prefs({"get", c.key});
    EXPECT_EQ(get.status, 0) << c.key;
    EXPECT_EQ(get.out, std::string(c.value) + "\n") << c.key;
  }
  ProgramRun list = Prefs({"list"});
  EXPECT_NE(list.out.find("currCoin\tint\t-2147483648\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("CameraSize\tfloat\t5.25\n"), std::string::npos);
  EXPECT_EQ(Prefs({"delete", "currCoin"}).status, 0);
  ProgramRun gone = Prefs({"get", "currCoin"});
  EXPECT_EQ(gone.status, 1);
  EXPECT_NE(gone.err.find("no key 'currCoin'"), std::string::npos);
  EXPECT_EQ(Prefs({"reset"}).status, 0);
  EXPECT_EQ(Prefs({"list"}).out, "");
}

TEST_F(PrefsCommandTest, BadCommandsChangeNothingAndExitTwo) {
  ASSERT_EQ(Prefs({"set", "k", "int", "7"}).status, 0);
  const std::vector<std::string> bad[] = {
      {"set", "k", "int", "1.5"}, {"set", "k", "int", "99999999999"}, {"set", "k", "float", "abc"}, {"set", "k", "float", "nan"},
      {"set", "k", "bool", "1"},  {"set", "k", "int"},                {"get"},
      {"frobnicate"},             {},
  };
  for (const auto& args : bad) {
    ProgramRun r = Prefs(args);
    EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage: tilenest prefs"), std::string::npos);
  }
  EXPECT_EQ(Prefs({"get", "k"}).out, "7\n");
}

}  // namespace
