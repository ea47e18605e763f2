#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tn {

// Preference store in an SQLite file: one table of typed key/value rows. Every write is
// committed (WAL, synchronous=FULL) before the call returns, so killing the process
// loses no finished write. Keys and values only ever travel as bound parameters.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens dir/prefs.sqlite, creating dir and file as needed. A file that is not a
  // readable store of ours is renamed aside (never deleted) and a fresh one started.
  // An intact file that cannot be opened for writing (read-only place, a log that
  // cannot be shared, a full disk) is read into an in-memory store: the run shows the
  // stored progress and never writes over the file. When no file can be used at all,
  // the run gets an empty in-memory store instead. Each case is told on stderr.
  static std::unique_ptr<PreferenceStore> Open(const std::string& dir);
  // File name of the store inside its data dir.
  static constexpr const char* kFileName = "prefs.sqlite";
  // Log length in pages from which Save folds the log into the file (about 1 MB).
  static constexpr int kFoldFrames = 256;
  // Log length in pages from which a commit folds it without waiting for Save
  // (SQLite's usual automatic checkpoint).
  static constexpr int kLongLogFrames = 1000;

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
  // Writes are already durable; this folds the log back into the main file once it
  // holds kFoldFrames pages or more (closing the store folds it too).
  void Save() override;
  std::vector<Entry> List() override;
  bool WritesLost() const override { return writes_lost_; }

  // Full path of the database file.
  const std::string& path() const { return path_; }

 private:
  SqlitePreferenceStore(sqlite3* db, std::string path);
  bool Prepare();
  // Steps the statement to its row for key; false when absent or unreadable.
  bool SeekRow(const std::string& key);
  // Reports a read of key that cannot give a value of the wanted type, once per key.
  void ReportBadRead(const std::string& key, const char* why);
  // Runs a bound write statement to completion; reports failures on stderr.
  void RunWrite(sqlite3_stmt* stmt, const char* what);
  // SQLite's hook after each commit: notes the log's length, folds a long log.
  static int AfterCommit(void* self, sqlite3* db, const char* name, int frames);
  // Copies the log's pages into the file without waiting on readers.
  void FoldLog();

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* list_ = nullptr;
  std::set<std::string> reported_;
  bool writes_failing_ = false;
  bool writes_lost_ = false;
  int logFrames_ = 0;  // pages in the log after the last commit
};

}  // namespace tn
