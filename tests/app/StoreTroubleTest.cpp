// The real program on a store it may not or cannot use: a second game on the same
// folder, a read-only folder, a disk that fills. Each ends with status 1 and says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "Program.h"

namespace {

namespace fs = std::filesystem;

std::string Bin() { return std::string(TN_TEST_BINARY_DIR) + "/tilenest"; }

// Runs a shell script in a mount namespace of its own (mounts vanish with it), or
// reports that this machine cannot (not root, no namespaces).
bool CanMount() {
  if (geteuid() != 0) return false;
  return RunProgram({"/usr/bin/unshare", "-m", "/bin/sh", "-c", "mount -t tmpfs -o size=64k tmpfs /mnt"}).status == 0;
}

ProgramRun InOwnMounts(const std::string& script) { return RunProgram({"/usr/bin/unshare", "-m", "/bin/sh", "-c", script}); }

}  // namespace

// A second game on a folder another game holds says so and ends; `prefs` refuses to
// change it but still reads it. Once the first game is gone, the folder is free.
TEST(StoreTroubleTest, OneGamePerStore) {
  tn::test::TempDir dir;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "321"}).status, 0);
  pid_t first = fork();
  if (first == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(Bin().c_str(), Bin().c_str(), "--headless", "--data-dir", dir.path().c_str(), "--scene", "Menu",
          "--frames", "100000000", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(first, 0);
  // Wait for the first game to have its store open, which it does once it holds the
  // folder (however long its start takes).
  while (!fs::exists(dir / "prefs.sqlite-wal")) {
    ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first game ended early";
    usleep(10000);
  }
  ProgramRun second = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Menu"});
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("the game is already open on " + dir.path()), std::string::npos) << second.err;
  ProgramRun set = RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "5"});
  EXPECT_EQ(set.status, 1);
  EXPECT_NE(set.err.find("the game is open on"), std::string::npos) << set.err;
  EXPECT_NE(set.err.find("nothing changed"), std::string::npos) << set.err;
  ProgramRun get = RunTilenest({"prefs", "--data-dir", dir.path(), "get", "coin"});
  EXPECT_EQ(get.status, 0) << get.err;
  EXPECT_EQ(get.out, "321\n");
  EXPECT_NE(get.err.find("the game is open on"), std::string::npos) << get.err;

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  ProgramRun after = RunTilenest({"--headless", "--data-dir", dir.path(), "--scene", "Menu"});
  EXPECT_EQ(after.status, 0) << after.err;
}

// A folder mounted read-only: the stored progress shows, the run's purchase stays in
// memory, the notice says why, the run ends with 1 and the store is as it was.
TEST(StoreTroubleTest, ReadOnlyFolder) {
  if (!CanMount()) GTEST_SKIP() << "needs root and mount namespaces for a read-only mount";
  tn::test::TempDir dir, io;
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "CURR_LEVEL", "int", "10"}).status, 0);
  ASSERT_EQ(RunTilenest({"prefs", "--data-dir", dir.path(), "set", "coin", "int", "500"}).status, 0);
  WriteFile(io / "buy.txt",
            "wait 1\ntap @Canvas/Menu/btnShop\nwait 1\n"
            "tap @PopupCanvas/ShopPopup2/popup/scrollView/Content/ItemShop_Undo3/btnBuy\nwait 1\n");
  const std::string d = dir.path(), i = io.path();
  ProgramRun run = InOwnMounts("mount --bind " + d + " " + d + " && mount -o remount,bind,ro " + d + " && " + Bin() +
                               " --headless --data-dir " + d + " --scene Menu --script " + i + "/buy.txt --dump " + i +
                               "/end.json");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("Progress cannot be saved: the save folder is read-only"), std::string::npos) << run.err;
  const std::string dump = ReadFile(io / "end.json");
  EXPECT_NE(dump.find("Progress cannot be saved: the save folder is read-only"), std::string::npos) << "on screen";
  EXPECT_EQ(dump.find("\"currCoin\":500"), std::string::npos) << "the purchase was made in memory";
  EXPECT_EQ(RunTilenest({"prefs", "--data-dir", d, "get", "coin"}).out, "500\n");
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
}

// A disk that fills during play: commits go on until the first that fails, that one
// is told (once, on stderr and on screen), no later one lands, the run ends with 1, and
// the store on the full disk still opens with the last whole commit. A disk already
// full at start is told at start.
TEST(StoreTroubleTest, FullDisk) {
  if (!CanMount()) GTEST_SKIP() << "needs root and mount namespaces for a small tmpfs";
  tn::test::TempDir mnt, io;
  std::string toggles = "wait 1\ntap @Canvas/Menu/Top/btnSetting\nwait 1\n";
  for (int k = 0; k < 60; ++k) toggles += "tap @PopupCanvas/SettingPopup/popup/btnSound\nwait 0.1\n";
  WriteFile(io / "toggles.txt", toggles);
  const std::string m = mnt.path(), i = io.path(), bin = Bin();
  // 150 KB left: room for the log, its index and a score of commits, not for sixty.
  const std::string fill = "head -c $(( $(df -B1 --output=avail " + m + " | tail -1) - 150000 )) /dev/zero > " + m +
                           "/filler 2>/dev/null; ";
  ProgramRun run = InOwnMounts("mount -t tmpfs -o size=1m tmpfs " + m + " && " + bin + " prefs --data-dir " + m +
                               " set CURR_LEVEL int 10 && " + fill + bin + " --headless --data-dir " + m +
                               " --scene Menu --script " + i + "/toggles.txt --dump " + i + "/end.json 2> " + i +
                               "/err; echo $? > " + i + "/status; " + bin + " prefs --data-dir " + m +
                               " get CURR_LEVEL > " + i + "/level 2>/dev/null");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string err = ReadFile(io / "err");
  EXPECT_EQ(ReadFile(io / "status"), "1\n") << err;
  const std::string told = "Progress cannot be saved: the disk is full";
  size_t first = err.find(told);
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find(told, first + 1), std::string::npos) << "told once: " << err;
  EXPECT_NE(err.find("cannot save preferences in"), std::string::npos) << "found at a commit, not at start: " << err;
  EXPECT_NE(ReadFile(io / "end.json").find(told), std::string::npos) << "on screen";
  EXPECT_EQ(ReadFile(io / "level"), "10\n") << "the store opens after the failed commit";

  run = InOwnMounts("mount -t tmpfs -o size=1m tmpfs " + m + " && " + bin + " prefs --data-dir " + m +
                    " set CURR_LEVEL int 10 && head -c 2000000 /dev/zero > " + m + "/filler 2>/dev/null; " + bin +
                    " --headless --data-dir " + m + " --scene Menu");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
}
