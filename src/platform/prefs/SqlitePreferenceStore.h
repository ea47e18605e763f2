#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tn {

// Preference store in an SQLite file: one table of typed key/value rows, read into
// memory when the store opens (one game owns the file while it runs). Writes change the
// memory at once and are committed together by Commit in one transaction (WAL,
// synchronous=FULL), so a process killed at any moment keeps each commit whole or not
// at all. Keys and values only ever travel as bound parameters.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens dir/prefs.sqlite, creating dir and file as needed. A file that is not a
  // readable store of ours is renamed aside (never deleted) and a fresh one started.
  // An intact file that cannot be written (read-only place, a log that cannot be
  // shared, a full disk, another program holding it) is read into an in-memory store:
  // the run shows the stored progress and never writes over the file. When no file can
  // be used at all, the run gets an empty in-memory store instead. Each case is told on
  // stderr and kept as the store's SaveProblem.
  static std::unique_ptr<PreferenceStore> Open(const std::string& dir);
  // File name of the store inside its data dir.
  static constexpr const char* kFileName = "prefs.sqlite";
  // Log length in pages from which a commit folds the log into the file (about 1 MB).
  static constexpr int kFoldFrames = 256;
  // How long a held commit waits for another program's lock, and how many held
  // commits in a row may find it locked before the run gives up on saving. A frame
  // never waits longer than the first; together they are about half a second.
  static constexpr int kHeldLockWaitMs = 20;
  static constexpr int kLockedCommits = 25;
  // How long a commit outside a frame, or the check at open, waits for the lock.
  static constexpr int kLockWaitMs = kHeldLockWaitMs * kLockedCommits;
  // Free space below which the store counts as on a full disk when it opens.
  static constexpr unsigned long long kMinFreeBytes = 64 * 1024;

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int GetInt(const std::string& key, int def = 0) override;
  float GetFloat(const std::string& key, float def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Commits at once unless commits are held.
  void Save() override;
  std::vector<Entry> List() override;
  bool WritesLost() const override { return !problem_.empty(); }
  void HoldCommits(bool hold) override { held_ = hold; }
  bool Commit() override;
  std::string SaveProblem() const override { return problem_; }

  // Called after each durable commit with the number of commits so far (kill points
  // of the crash tests, counts of the benchmarks).
  void SetCommitHook(std::function<void(int)> hook) { commitHook_ = std::move(hook); }
  // Durable commits of this run.
  int commits() const { return commits_; }
  // Full path of the database file.
  const std::string& path() const { return path_; }

 private:
  // One stored row as read: its type name and its value as text, and the whole number
  // an int row holds (absent when the value is not one in range).
  struct Row {
    std::string type;
    std::string text;
    std::optional<int> whole;
  };

  SqlitePreferenceStore(sqlite3* db, std::string path);
  bool Prepare();
  // Reads every row into memory; false with the reason when they cannot be read.
  bool Load(std::string* why);
  // The row under key, or null.
  const Row* Find(const std::string& key) const;
  // Records a new value of key for the next commit.
  void Put(const std::string& key, Row row);
  // Reports a read of key that cannot give a value of the wanted type, once per key.
  void ReportBadRead(const std::string& key, const std::string& why);
  // Writes every changed row in one transaction; the SQLite code of the first failure.
  int WriteChanges();
  // Gives up on saving for the rest of the run: says why once, keeps memory.
  void GiveUp(int code, const std::string& detail);
  // SQLite's hook after each commit: notes the log's length.
  static int AfterCommit(void* self, sqlite3* db, const char* name, int frames);
  // Copies the log's pages into the file without waiting on readers.
  void FoldLog();

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  std::map<std::string, Row> rows_;
  std::set<std::string> changed_;  // keys written since the last commit
  bool cleared_ = false;           // every row deleted since the last commit
  std::set<std::string> reported_;
  bool held_ = false;
  int lockedCommits_ = 0;  // held commits in a row that found the store locked
  std::string problem_;
  std::function<void(int)> commitHook_;
  int commits_ = 0;
  int logFrames_ = 0;  // pages in the log after the last commit
};

// Why a store cannot be saved to, in the player's words, from an SQLite result code.
std::string SaveProblemOf(int code);

}  // namespace tn
