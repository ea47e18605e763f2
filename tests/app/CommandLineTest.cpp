/*
 * These tests start the built program as a child process through RunTilenest and judge it by its
 * exit status and its captured output. A mistake in the options must end with status 2 and a
 * reason on stderr, while an unknown scene name is tolerated and the run still ends with status 0.
 */
#include <gtest/gtest.h>

#include "Program.h"

namespace {

TEST(CommandLineTest, HelpListsEveryOptionAndVersionPrints) {
  ProgramRun help = RunTilenest({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* opt : {"--data-dir DIR", "--headless", "--seed N", "--scene NAME", "--script FILE", "--frames N",
                          "--seconds S", "--dump FILE", "--screenshot FILE", "--monkey N", "--version", "tilenest prefs"})
    EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
  ProgramRun version = RunTilenest({"--version"});
  EXPECT_EQ(version.status, 0);
  // Searching from position 0 backwards can match only at index 0, so this tests that the output
  // starts with the word; the word further on would give npos.
  EXPECT_EQ(version.out.rfind("tilenest ", 0), 0u);
}

TEST(CommandLineTest, BadOptionsExitWithStatusTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // A value may be its own argument or follow an equals sign, and both forms are checked. "1x"
  // shows that a leading digit is not enough.
  const Case cases[] = {
      {{"--headless", "--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "--frames needs N"},
      {{"--frames", "ten"}, "--frames: expects a whole number"},
      {{"--frames=-3"}, "--frames: expects a whole number"},
      {{"--seconds", "nan"}, "--seconds: expects seconds"},
      {{"--seed", "1x"}, "--seed: expects a whole number"},
      {{"--monkey", "-1"}, "--monkey: expects a whole number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--script", "/no/such/script.txt"}, "cannot read script /no/such/script.txt"},
  };
  for (const Case& c : cases) {
    ProgramRun r = RunTilenest(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(CommandLineTest, UnknownSceneFallsBackToTheFirstScene) {
  tn::test::TempDir dir;
  ProgramRun r = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Nowhere", "--dump", dir / "d.json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("no scene 'Nowhere'"), std::string::npos) << r.err;
  // 13 is the length of the searched phrase with its quote, so "starting in 'Demo'" is cut to Demo
  // by this line and the next.
  std::string first = r.err.substr(r.err.find("starting in '") + 13);
  first = first.substr(0, first.find('\''));
  EXPECT_TRUE(first == "Preload" || first == "Demo") << first;
  EXPECT_NE(ReadFile(dir / "d.json").find("\"scene\": \"" + first + "\""), std::string::npos);
}

}  // namespace
