/*
 * Checks the command line from two sides: the help and manual texts against the program's own
 * tables of options and script commands, and the program's exit status and output for good, bad
 * and unknown arguments. The text checks read the tables directly, while the others run the
 * program and look at what it printed or dumped. ManualText strips the manual's markup first,
 * because Mentions matches whole words and markup letters would stick to them.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "Program.h"
#include "app/CommandLine.h"
#include "app/Script.h"

namespace {

// The manual page as a reader sees its words: roff's escaped minus signs and font
// changes undone.
std::string ManualText() {
  std::string text = ReadFile(TN_MANUAL_PAGE), out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\-") == 0) {
      out += '-';
      ++i;
    } else if (text.compare(i, 2, "\\f") == 0 && i + 2 < text.size()) {
      // With the loop's own step this passes three characters: the backslash, the f and a
      // one-letter font name, so \fB\-\-seed\fR comes out as --seed. Left in, the B would touch
      // the dashes and Mentions would refuse the word.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Whether text holds word standing alone ("--seed" is not in "--seeds").
bool Mentions(const std::string& text, const std::string& word) {
  // A dash counts as part of a word, so -h is not found inside --help: the match at index 1 has a
  // dash before it. The cast is needed because isalnum is undefined for negative char values.
  auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    bool before = at == 0 || !part(text[at - 1]);
    bool after = at + word.size() >= text.size() || !part(text[at + word.size()]);
    if (before && after) return true;
  }
  return false;
}

TEST(CommandLineTest, EveryOptionAndScriptCommandIsInTheHelpAndTheManual) {
  const std::string help = HelpText(), manual = ManualText();
  ASSERT_FALSE(manual.empty()) << TN_MANUAL_PAGE;
  std::vector<std::string> words;
  for (const OptionSpec& o : CommandLineOptions()) {
    words.push_back(o.name);
    // An option may have no alias; the pointer is then null, and a string cannot be built from it.
    if (o.alias) words.push_back(o.alias);
  }
  for (const std::string& c : ScriptCommandNames()) words.push_back(c);
  for (const char* verb : {"list", "get", "set", "delete", "reset", "@PATH"}) words.push_back(verb);
  for (const std::string& w : words) {
    EXPECT_TRUE(Mentions(help, w)) << w << " is not in --help";
    EXPECT_TRUE(Mentions(manual, w)) << w << " is not in the manual page";
  }
  for (const char* section : {".SH EXIT STATUS", ".SH SEE ALSO", ".SH SCRIPTS"})
    EXPECT_NE(manual.find(section), std::string::npos) << section;
  // The spaces on both sides keep a digit inside a longer number from passing as a status.
  for (const char* status : {"  0 ", "  1 ", "  2 "}) EXPECT_NE(help.find(status), std::string::npos) << status;
  EXPECT_EQ(help.find("README"), std::string::npos) << "the help stands on its own";
}

TEST(CommandLineTest, HelpListsEveryOptionAndVersionPrints) {
  ProgramRun help = RunTilenest({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* opt : {"--data-dir DIR", "--headless", "--seed N", "--scene NAME", "--script FILE", "--frames N",
                          "--seconds S", "--dump FILE", "--screenshot FILE", "--monkey N", "--version", "tilenest prefs"})
    EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
  ProgramRun version = RunTilenest({"--version"});
  EXPECT_EQ(version.status, 0);
  // rfind from position 0 can match only at the very start, so this is a starts-with test.
  EXPECT_EQ(version.out.rfind("tilenest ", 0), 0u);
  // The short spellings say the same.
  EXPECT_EQ(RunTilenest({"-h"}).out, help.out);
  ProgramRun shortVersion = RunTilenest({"-V"});
  EXPECT_EQ(shortVersion.status, 0);
  EXPECT_EQ(shortVersion.out, version.out);
}

TEST(CommandLineTest, BadOptionsExitWithStatusTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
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
  // 13 is the length of the search phrase, so the text begins at the scene's name; the next line
  // cuts it at the closing quote.
  std::string first = r.err.substr(r.err.find("starting in '") + 13);
  first = first.substr(0, first.find('\''));
  EXPECT_TRUE(first == "Preload" || first == "Demo") << first;
  EXPECT_NE(ReadFile(dir / "d.json").find("\"scene\": \"" + first + "\""), std::string::npos);
}

}  // namespace
