/*
 * Runs the `prefs` command of the built program as a shell would and checks its exit status, its
 * output and what it leaves in the store. Each command is a process of its own, so a later command
 * can see an earlier change only through the file in the fixture's temporary directory. Status 0
 * stands for work done, 1 for a missing key or a store that cannot be changed, 2 for a malformed
 * command. After refused changes, a `get` shows that the old value is still there.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "Program.h"

namespace {

class PrefsCommandTest : public ::testing::Test {
 protected:
  // Takes the arguments by value so the common prefix can go in front: {"get", "k"} runs `prefs
  // --data-dir <dir> get k`, and an empty list runs `prefs` with no subcommand.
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
  // The smallest 32-bit int, a float that binary holds exactly, and text full of quotes and SQL,
  // which would break a statement pasted together from strings.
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
    // The newline is always added, so an empty value prints as "\n", while a missing key exits 1.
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

// A change that did not reach the disk is a failure, not a success with a message.
TEST_F(PrefsCommandTest, ChangesThatCannotBeWrittenExitOne) {
  ASSERT_EQ(Prefs({"set", "k", "int", "7"}).status, 0);
  const std::string file = dir / "prefs.sqlite";
  {
    // Another program holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first write, and the
    // commands below would get through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const std::vector<std::string>& change : {std::vector<std::string>{"set", "k", "int", "8"}, {"delete", "k"}}) {
      ProgramRun run = Prefs(change);
      EXPECT_EQ(run.status, 1) << change[0] << ": " << run.err;
      EXPECT_NE(run.err.find("another program holds the save file"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  // The store's shared-memory file is in the way: it can be read, not changed.
  std::filesystem::create_directory(file + "-shm");
  ProgramRun get = Prefs({"get", "k"});
  EXPECT_EQ(get.status, 0) << get.err;
  EXPECT_EQ(get.out, "7\n");
  for (const std::vector<std::string>& change :
       {std::vector<std::string>{"set", "k", "int", "9"}, {"delete", "k"}, {"reset"}}) {
    ProgramRun run = Prefs(change);
    EXPECT_EQ(run.status, 1) << change[0] << ": " << run.err;
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
  }
  std::filesystem::remove(file + "-shm");
  // Still 7, so neither the set, the delete nor the reset took effect.
  EXPECT_EQ(Prefs({"get", "k"}).out, "7\n");
}

TEST_F(PrefsCommandTest, BadCommandsChangeNothingAndExitTwo) {
  ASSERT_EQ(Prefs({"set", "k", "int", "7"}).status, 0);
  // A fraction and an overflow for an int, text and nan for a float, an unknown type, missing
  // arguments, an unknown command and none at all.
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
