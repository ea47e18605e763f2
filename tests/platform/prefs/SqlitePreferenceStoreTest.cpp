// What only the SQLite store does: survive bad files and killed processes.
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/TempDir.h"

namespace tn {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// Runs SQL on a file directly, as another program (or a hand edit) would.
void RunSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Names in dir that start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Store files moved aside in dir, without their -wal and -shm companions.
std::vector<std::string> AsideStores(const std::string& dir) {
  std::vector<std::string> out;
  for (const std::string& name : FilesStartingWith(dir, "prefs.sqlite.corrupt-")) {
    std::string end = name.substr(name.size() - 4);
    if (end != "-wal" && end != "-shm") out.push_back(name);
  }
  return out;
}

// A store file that does not read as ours: how to make it, and what it is.
struct BadStore {
  const char* what;
  std::function<void(const std::string& file)> make;
};

class UnreadableStoreTest : public ::testing::TestWithParam<BadStore> {};

TEST_P(UnreadableStoreTest, IsKeptAsideAndAFreshStoreStarts) {
  test::TempDir dir;
  const std::string file = dir / SqlitePreferenceStore::kFileName;
  GetParam().make(file);
  std::map<std::string, std::string> before;  // suffix ("", "-wal") -> bytes
  for (const std::string& name : FilesStartingWith(dir.path(), "prefs.sqlite")) {
    before[name.substr(std::string("prefs.sqlite").size())] = ReadFile(dir / name);
  }
  ASSERT_FALSE(before[""].empty());

  testing::internal::CaptureStderr();
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
  std::string err = testing::internal::GetCapturedStderr();

  ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr) << err;
  EXPECT_TRUE(store->List().empty());
  // The file and its log moved together, each byte for byte as found.
  std::vector<std::string> aside = AsideStores(dir.path());
  ASSERT_EQ(aside.size(), 1u) << err;
  const std::string moved = aside[0];
  for (const auto& [suffix, bytes] : before) EXPECT_EQ(ReadFile(dir / (moved + suffix)), bytes);
  // One line that says where the old file went.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(dir / moved), std::string::npos) << err;

  store->SetInt("level", 3);
  store.reset();
  testing::internal::CaptureStderr();
  store = SqlitePreferenceStore::Open(dir.path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store->GetInt("level"), 3);
  EXPECT_EQ(AsideStores(dir.path()), aside);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, UnreadableStoreTest,
    ::testing::Values(
        BadStore{"TextWithLog",
                 [](const std::string& f) {
                   WriteFile(f, "not a database at all\n");
                   WriteFile(f + "-wal", "nor a log");
                 }},
        BadStore{"RandomBytes",
                 [](const std::string& f) {
                   std::mt19937 gen(7);
                   std::string bytes(8192, '\0');
                   for (char& c : bytes) c = static_cast<char>(gen());
                   WriteFile(f, bytes);
                 }},
        BadStore{"OtherDatabase",
                 [](const std::string& f) { RunSql(f, "CREATE TABLE notes (id INTEGER, body TEXT)"); }},
        BadStore{"OtherPrefsLayout",
                 [](const std::string& f) { RunSql(f, "CREATE TABLE prefs (name TEXT, v INT)"); }},
        BadStore{"DamagedPages",
                 [](const std::string& f) {
                   RunSql(f,
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL,"
                          " value);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                          " WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, 'int', i FROM n;");
                   std::string bytes = ReadFile(f);
                   ASSERT_GT(bytes.size(), 16384u);
                   for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
                   WriteFile(f, bytes);
                 }}),
    [](const ::testing::TestParamInfo<BadStore>& info) { return std::string(info.param.what); });

TEST(SqlitePreferenceStoreTest, HandEditedRowsGiveDefaults) {
  test::TempDir dir;
  SqlitePreferenceStore::Open(dir.path())->SetInt("ok", 1);
  RunSql(dir / SqlitePreferenceStore::kFileName,
         "INSERT INTO prefs VALUES ('i.text', 'int', 'abc'), ('i.huge', 'int', 99999999999),"
         " ('f.text', 'float', 'fast'), ('odd', 'bool', 1), ('s.null', 'string', NULL)");

  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
  testing::internal::CaptureStderr();
  EXPECT_EQ(store->GetInt("i.text", 5), 5);
  EXPECT_EQ(store->GetInt("i.huge", 5), 5);
  EXPECT_EQ(store->GetFloat("f.text", 0.5f), 0.5f);
  EXPECT_EQ(store->GetInt("odd", 5), 5);
  EXPECT_EQ(store->GetString("s.null", "d"), "");
  std::vector<PreferenceStore::Entry> list = store->List();
  testing::internal::GetCapturedStderr();
  // The row of unknown type is left out of the listing, the rest stays readable.
  EXPECT_EQ(list.size(), 5u);
  EXPECT_EQ(store->GetInt("ok"), 1);
}

TEST(SqlitePreferenceStoreTest, DirThatCannotBeMadeGivesAWorkingMemoryStore) {
  test::TempDir dir;
  WriteFile(dir / "file", "x");
  testing::internal::CaptureStderr();
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir / "file/sub");
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(store, nullptr);
  EXPECT_NE(err.find("will not be saved"), std::string::npos) << err;
  store->SetInt("k", 4);
  EXPECT_EQ(store->GetInt("k"), 4);
  EXPECT_EQ(ReadFile(dir / "file"), "x");
}

// An intact store that cannot be opened for writing (here its shared-memory file is in
// the way, as a directory) shows the stored values, latest log included, keeps the
// run's changes in memory and never writes over the file.
TEST(SqlitePreferenceStoreTest, IntactStoreThatCannotBeWrittenIsReadNotReplaced) {
  test::TempDir dir, live;
  const std::string file = dir / SqlitePreferenceStore::kFileName;
  SqlitePreferenceStore::Open(dir.path())->SetInt("coin", 900);
  // A writer that died with its last write still in the log.
  fs::copy_file(file, live / SqlitePreferenceStore::kFileName);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((live / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           " INSERT OR REPLACE INTO prefs VALUES ('CURR_LEVEL', 'int', 57)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(fs::exists(live / "prefs.sqlite-wal"));
    fs::copy_file(live / "prefs.sqlite-wal", file + "-wal", fs::copy_options::overwrite_existing);
    sqlite3_close(db);
  }
  fs::remove(file + "-shm");
  fs::create_directory(file + "-shm");
  const std::string before = ReadFile(file) + ReadFile(file + "-wal");

  testing::internal::CaptureStderr();
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot be written"), std::string::npos) << err;
  EXPECT_NE(err.find("will not be saved"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(store->GetInt("coin"), 900);
  EXPECT_EQ(store->GetInt("CURR_LEVEL"), 57);
  store->SetInt("coin", 5);
  store->DeleteAll();
  EXPECT_EQ(store->GetInt("coin", -1), -1) << "the run goes on in memory";
  EXPECT_TRUE(store->WritesLost()) << "the run's changes cannot reach the file";
  EXPECT_NE(store->SaveProblem(), "");
  store.reset();
  EXPECT_EQ(ReadFile(file) + ReadFile(file + "-wal"), before);
  EXPECT_TRUE(AsideStores(dir.path()).empty()) << "an intact store is never moved aside";

  fs::remove(file + "-shm");
  EXPECT_EQ(SqlitePreferenceStore::Open(dir.path())->GetInt("CURR_LEVEL"), 57);
}

// Another program holding the write lock past the wait: the commit is given up, said
// once, and the run goes on in memory. No later commit lands after the lost one, even
// once the lock is gone: the file keeps the last whole commit.
TEST(SqlitePreferenceStoreTest, LostCommitStopsEveryLaterOne) {
  test::TempDir dir;
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
  store->SetInt("k", 1);
  store->Save();
  EXPECT_FALSE(store->WritesLost());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / SqlitePreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  testing::internal::CaptureStderr();
  store->SetInt("k", 2);
  store->SetInt("j", 2);
  EXPECT_FALSE(store->Commit());
  std::string err = testing::internal::GetCapturedStderr();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_NE(err.find("Progress cannot be saved: another program holds the save file"), std::string::npos) << err;
  EXPECT_TRUE(store->WritesLost());
  EXPECT_EQ(store->GetInt("k"), 2) << "play goes on with the run's values";

  testing::internal::CaptureStderr();
  store->SetInt("later", 3);
  EXPECT_FALSE(store->Commit());
  store.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
  store = SqlitePreferenceStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("k"), 1);
  EXPECT_FALSE(store->HasKey("j"));
  EXPECT_FALSE(store->HasKey("later"));
}

// Within a frame writes and saves only gather; the commit makes them durable together
// in one transaction, and the file shows none of them before it.
TEST(SqlitePreferenceStoreTest, HeldWritesCommitTogether) {
  test::TempDir dir;
  auto opened = SqlitePreferenceStore::Open(dir.path());
  auto* store = dynamic_cast<SqlitePreferenceStore*>(opened.get());
  ASSERT_NE(store, nullptr);
  store->SetInt("coin", 100);
  store->SetString("gone", "x");
  store->Save();
  ASSERT_EQ(store->commits(), 1);

  store->HoldCommits(true);
  store->SetInt("coin", 70);
  store->Save();
  store->SetInt("GuestTask1", 1);
  store->DeleteKey("gone");
  store->Save();
  EXPECT_EQ(store->GetInt("coin"), 70) << "reads see the latest write";
  EXPECT_FALSE(store->HasKey("gone"));
  {
    // Another reader of the file still sees the last commit only.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "coin=100,gone=x");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  EXPECT_EQ(store->commits(), 1);
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->commits(), 2);
  EXPECT_TRUE(store->Commit()) << "nothing new: no commit";
  EXPECT_EQ(store->commits(), 2);
  store->HoldCommits(false);
  opened.reset();
  opened = SqlitePreferenceStore::Open(dir.path());
  EXPECT_EQ(opened->GetInt("coin"), 70);
  EXPECT_EQ(opened->GetInt("GuestTask1"), 1);
  EXPECT_FALSE(opened->HasKey("gone"));
}

// A frame that finds the store locked keeps its writes for the next frame's commit and
// waits only briefly; after a run of locked frames the run gives up on saving.
TEST(SqlitePreferenceStoreTest, LockedFramesRetryThenGiveUp) {
  for (bool released : {true, false}) {
    test::TempDir dir;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / SqlitePreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->HoldCommits(true);
    testing::internal::CaptureStderr();
    for (int frame = 1; frame < SqlitePreferenceStore::kLockedCommits; ++frame) {
      store->SetInt("frame", frame);
      ASSERT_FALSE(store->Commit());
      ASSERT_EQ(store->SaveProblem(), "") << frame;
    }
    if (released) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    store->SetInt("last", 1);
    EXPECT_EQ(store->Commit(), released);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.empty(), released) << err;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    store = SqlitePreferenceStore::Open(dir.path());
    EXPECT_EQ(store->GetInt("frame"), released ? SqlitePreferenceStore::kLockedCommits - 1 : 0);
    EXPECT_EQ(store->HasKey("last"), released);
  }
}

TEST(SqlitePreferenceStoreTest, CreatesNestedDataDir) {
  test::TempDir dir;
  SqlitePreferenceStore::Open(dir / "a/b/c")->SetString("k", "v");
  EXPECT_TRUE(fs::is_regular_file(dir / "a/b/c/prefs.sqlite"));
  EXPECT_EQ(SqlitePreferenceStore::Open(dir / "a/b/c")->GetString("k"), "v");
}

// Commits fold the log into the file once it is long, and closing folds the rest: the
// log stays short, and a closed store's file alone holds every value.
TEST(SqlitePreferenceStoreTest, LogIsFoldedIntoTheFileWhenLongAndOnClose) {
  test::TempDir dir;
  const std::string file = dir / SqlitePreferenceStore::kFileName;
  const std::string big(3000, 'x');
  constexpr int kWrites = 400;
  uintmax_t longest = 0;
  {
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    for (int i = 0; i < kWrites; ++i) {
      store->SetString("k" + std::to_string(i % 150), big + std::to_string(i));
      store->Save();
      longest = std::max(longest, fs::file_size(file + "-wal"));
    }
  }
  // A log page is a 24-byte header and a 4 KB page; a commit here writes a few pages.
  EXPECT_LE(longest, (SqlitePreferenceStore::kFoldFrames + 16) * (24 + 4096) + 32);
  EXPECT_FALSE(fs::exists(file + "-wal"));
  test::TempDir copy;
  fs::copy_file(file, copy / SqlitePreferenceStore::kFileName);
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(copy.path());
  for (int i = kWrites - 150; i < kWrites; ++i)
    ASSERT_EQ(store->GetString("k" + std::to_string(i % 150)), big + std::to_string(i)) << i;
}

// A child writes k = 1, 2, 3, ... and reports each value once it is saved (in every
// other round two keys a commit, as a frame writes them); it is killed at a random
// moment. Every reported value must be in the reopened store, both keys alike.
TEST(SqlitePreferenceStoreTest, KilledWriterLosesNoFinishedWrite) {
  std::mt19937 gen(20240611);
  for (int round = 0; round < 50; ++round) {
    test::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
      store->HoldCommits(round % 2 == 1);
      for (int i = 1;; ++i) {
        store->SetInt("k", i);
        if (round % 2) store->SetInt("pair", i);
        store->Save();
        store->Commit();
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    close(fds[1]);
    const int wanted = std::uniform_int_distribution<int>(1, 12)(gen);
    int last = 0;
    int got = 0;
    while (got < wanted && read(fds[0], &last, sizeof last) == sizeof last) ++got;
    usleep(std::uniform_int_distribution<int>(0, 3000)(gen));
    kill(pid, SIGKILL);
    int value = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own, status " << status;
    ASSERT_EQ(got, wanted);

    testing::internal::CaptureStderr();
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(dir.path());
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(err, "") << "round " << round;
    int stored = store->GetInt("k");
    if (round % 2) {
      ASSERT_EQ(store->GetInt("pair"), stored) << "round " << round;
    }
    // At most one write can be finished but not yet reported.
    ASSERT_GE(stored, last) << "round " << round;
    ASSERT_LE(stored, last + 1) << "round " << round;
  }
}

}  // namespace
}  // namespace tn
