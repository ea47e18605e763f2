#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Program.h"

namespace {

// A run started on the Play scene, without the boot loader, still plays on the stored
// progress: it shows the stored balance, and so a win adds to it instead of replacing it.
TEST(StoredProgressTest, AStartOnPlayUsesTheStoredBalance) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "500"}).status, 0);
  const std::string dump = dir.path() + "/play.json";
  ProgramRun play = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--seconds", "0.5",
                                 "--dump", dump});
  ASSERT_EQ(play.status, 0) << play.err;
  std::ifstream in(dump);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(json.find("\"currCoin\":500"), std::string::npos) << json.substr(0, 200);
}

// A store that can be read but not written: the run shows the stored progress, says
// once that changes will not be saved, leaves the file as it was and ends with 1.
TEST(StoredProgressTest, AStoreThatCannotBeWrittenStillShowsItsProgress) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "500"}).status, 0);
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "CURR_LEVEL", "int", "7"}).status, 0);
  const std::string file = dir.path() + "/prefs.sqlite";
  std::filesystem::create_directory(file + "-shm");
  const std::string before = ReadFile(file);
  const std::string dump = dir.path() + "/play.json";
  ProgramRun play = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Play", "--seconds", "0.5",
                                 "--dump", dump});
  EXPECT_EQ(play.status, 1) << play.err;
  EXPECT_NE(play.err.find("Progress cannot be saved: the save folder is read-only"), std::string::npos) << play.err;
  const std::string json = ReadFile(dump);
  EXPECT_NE(json.find("\"Progress cannot be saved: the save folder is read-only\""), std::string::npos) << "on screen";
  EXPECT_NE(json.find("\"currCoin\":500"), std::string::npos) << json.substr(0, 200);
  EXPECT_NE(json.find("\"currLevel\":7"), std::string::npos) << json.substr(0, 200);
  EXPECT_EQ(ReadFile(file), before);
}

// A store another program holds past a short wait is found out at start, told once on
// stderr, and the run plays on in memory and ends with a failure.
TEST(StoredProgressTest, AWriteThatFailsEndsTheRunWithAFailure) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "CURR_LEVEL", "int", "3"}).status, 0);
  const std::string script = dir.path() + "/sound.txt";
  WriteFile(script, "wait 0.5\ntap @Canvas/Menu/Top/btnSetting\nwait 1\ntap @PopupCanvas/SettingPopup/popup/btnSound\nwait 0.2\n");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() + "/prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ProgramRun run = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Menu", "--script", script});
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string told = "Progress cannot be saved: another program holds the save file";
  size_t first = run.err.find(told);
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(told, first + 1), std::string::npos) << "told once: " << run.err;
}

// A screenshot that cannot be written in full (a full disk) is a failed run.
TEST(ScreenshotTest, AFullDiskFailsTheRun) {
  tn::test::TempDir dir;
  ProgramRun full = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--screenshot", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("cannot write screenshot /dev/full"), std::string::npos) << full.err;
  const std::string png = dir.path() + "/shot.png";
  ProgramRun ok = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Demo", "--screenshot", png});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
}

// Autoplay with no level to play ends soon with a failure instead of running forever.
TEST(AutoplayGiveUpTest, NoLevelInPlayEndsWithAFailure) {
  tn::test::TempDir dir;
  ProgramRun run = RunTilenest({"--headless", "--data-dir", dir.path(), "--autoplay", "--scene", "Demo"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("autoplay: giving up"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
