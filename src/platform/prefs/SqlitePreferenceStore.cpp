#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include <stdlib.h>
#include <sys/statvfs.h>

#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PrefText.h"

namespace tn {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// How an attempt to open the file ended.
enum class OpenResult { Ok, Unusable, Failed };

// A file of garbage or a damaged page says the file must go; anything else (busy, no
// permission, disk trouble) is not the file's fault and must not cost the player it.
OpenResult Classify(int rc) {
  int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::Unusable;
  return OpenResult::Failed;
}

// First column of the first row of a query, as text; empty when there is none.
int QueryText(sqlite3* db, const char* sql, std::string* out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  out->clear();
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    if (text) out->assign(reinterpret_cast<const char*>(text));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Checks the prefs table has exactly our columns; an empty file gets the table.
OpenResult CheckSchema(sqlite3* db, std::string* why) {
  std::string tables;
  int rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", &tables);
  if (rc != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                          &stmt, nullptr);
  if (rc != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  std::string columns;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(stmt, 0);
    columns += name ? reinterpret_cast<const char*>(name) : "";
    columns += sqlite3_column_int(stmt, 1) ? "*," : ",";
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  if (columns.empty() && tables == "0") {
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    *why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  if (columns == "key*,type,value,") return OpenResult::Ok;
  *why = columns.empty() ? "no preference table" : "unexpected preference table layout";
  return OpenResult::Unusable;
}

// SQLite's code for a failure, sharpened by the system's reason where SQLite only says
// "disk I/O error" or "cannot open".
int CodeOf(sqlite3* db, int rc) {
  int err = db ? sqlite3_system_errno(db) : 0;
  if (err == ENOSPC || err == EDQUOT) return SQLITE_FULL;
  if (err == EROFS || err == EACCES || err == EPERM) return SQLITE_READONLY;
  return rc;
}

// Whether the disk under path has too little room left for a commit.
bool DiskFull(const std::string& path) {
  struct statvfs vfs {};
  if (statvfs(path.c_str(), &vfs) != 0) return false;
  return static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize < SqlitePreferenceStore::kMinFreeBytes;
}

// Opens and checks the file. On anything but Ok the connection is closed again and
// *code says why in SQLite's terms.
OpenResult TryOpen(const std::string& path, sqlite3** out, std::string* why, int* code) {
  *out = nullptr;
  *code = SQLITE_OK;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    *code = CodeOf(db, rc);
    sqlite3_close(db);
    return Classify(rc);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, SqlitePreferenceStore::kLockWaitMs);
  // A file the process may only read opens quietly read-only: every write would fail.
  if (sqlite3_db_readonly(db, "main") == 1) {
    *why = "the file is read-only";
    *code = SQLITE_READONLY;
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  // A file we may still move aside must keep its log exactly as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto fail = [&](int rc) {
    *why = sqlite3_errmsg(db);
    *code = CodeOf(db, rc);
    sqlite3_close(db);
    return Classify(rc);
  };
  // Judge the file before changing anything in it (the journal mode is in its header).
  std::string result;
  rc = QueryText(db, "PRAGMA quick_check", &result);
  if (rc != SQLITE_OK) return fail(rc);
  if (result != "ok") {
    *why = "damaged pages";
    sqlite3_close(db);
    return OpenResult::Unusable;
  }
  OpenResult schema = CheckSchema(db, why);
  if (schema != OpenResult::Ok) {
    sqlite3_close(db);
    return schema;
  }
  rc = QueryText(db, "PRAGMA journal_mode=WAL", &result);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // Some places let the file be read but not written (a shared-memory file that cannot
  // be opened, a read-only mount), and another program may hold the write lock past a
  // short wait: ask for the lock once to find out, before the player plays in vain.
  rc = sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    *why = sqlite3_errmsg(db);
    *code = CodeOf(db, rc);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  if (DiskFull(path)) {
    *why = "no room left on its disk";
    *code = SQLITE_FULL;
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  *out = db;
  return OpenResult::Ok;
}

// A name beside the file that nothing holds yet: prefs.sqlite.corrupt-<time>[-n].
std::string AsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

// Renames the file and its log files aside; false when the main file stays in the way.
bool MoveAside(const std::string& path, std::string* aside, std::string* why) {
  *aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, *aside, ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code sec;
    if (!fs::exists(path + suffix, sec)) continue;
    fs::rename(path + suffix, *aside + suffix, sec);
    // A log left beside a fresh store would be replayed into it.
    if (sec && std::string(suffix) == "-wal") {
      *why = "cannot move its log aside: " + sec.message();
      return false;
    }
  }
  return true;
}

std::unique_ptr<PreferenceStore> MemoryFallback(const std::string& path, const std::string& why, int code) {
  std::string problem = SaveProblemOf(code);
  std::fprintf(stderr,
               "tilenest: Progress cannot be saved: %s (preference store %s: %s); progress will not be "
               "saved this run\n",
               problem.c_str(), path.c_str(), why.c_str());
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->SetProblem(problem);
  return store;
}

// Copies every row of an open store into memory; false when the rows cannot be read.
bool CopyRows(sqlite3* db, MemoryPreferenceStore& into, std::string* why) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    auto text = [&](int col) {
      const unsigned char* t = sqlite3_column_text(stmt, col);
      return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
               : std::string();
    };
    std::string key = text(0), type = text(1);
    // Rows the file store would read as the default are left out, so they read the same.
    if (type == "int" && sqlite3_column_type(stmt, 2) == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v >= INT_MIN && v <= INT_MAX) into.SetInt(key, static_cast<int>(v));
    } else if (type == "float") {
      if (std::optional<float> f = TextToFloat(text(2))) into.SetFloat(key, *f);
    } else if (type == "string") {
      into.SetString(key, text(2));
    }
    rc = SQLITE_OK;
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok) *why = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return ok;
}

// Reads a store file that must not change: checks it and copies its rows.
bool ReadStoreFile(const std::string& path, int flags, MemoryPreferenceStore& into, std::string* why) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::string check;
  if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA quick_check", &check);
  bool ok = rc == SQLITE_OK && check == "ok";
  if (ok) {
    std::string columns;
    rc = QueryText(db, "SELECT group_concat(name) FROM pragma_table_info('prefs')", &columns);
    ok = rc == SQLITE_OK && columns == "key,type,value";
  }
  ok = ok && CopyRows(db, into, why);
  if (!ok && why->empty()) *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close(db);
  return ok;
}

// The rows of an intact store that cannot be opened for writing, or null. The file is
// read in place when it can be; otherwise a private copy of it and its log is read,
// so a log that cannot be shared (or a place we may not write to) still gives them.
std::unique_ptr<MemoryPreferenceStore> ReadOnlyCopy(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return nullptr;
  auto store = std::make_unique<MemoryPreferenceStore>();
  std::string why;
  if (ReadStoreFile(path, SQLITE_OPEN_READONLY, *store, &why)) return store;
  std::string pattern = (fs::temp_directory_path(ec) / "tilenest-store-XXXXXX").string();
  if (ec || !mkdtemp(pattern.data())) return nullptr;
  fs::path copy = fs::path(pattern) / SqlitePreferenceStore::kFileName;
  bool ok = fs::copy_file(path, copy, ec) && !ec;
  if (ok && fs::is_regular_file(path + "-wal", ec)) ok = fs::copy_file(path + "-wal", copy.string() + "-wal", ec);
  store = std::make_unique<MemoryPreferenceStore>();
  why.clear();
  ok = ok && ReadStoreFile(copy.string(), SQLITE_OPEN_READWRITE, *store, &why);
  fs::remove_all(pattern, ec);
  return ok ? std::move(store) : nullptr;
}

}  // namespace

std::string SaveProblemOf(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
      return {};
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return "the save folder is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the save file";
    case SQLITE_IOERR:
      return "the disk reports an error";
    default:
      return sqlite3_errstr(code);
  }
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const std::string& dir) {
  std::string path = dir + "/" + kFileName;
  // A new data folder is the user's alone.
  if (std::string why = MakePrivateDirs(dir); !why.empty()) return MemoryFallback(path, why, SQLITE_CANTOPEN);

  sqlite3* db = nullptr;
  std::string why;
  int code = SQLITE_OK;
  OpenResult result = TryOpen(path, &db, &why, &code);
  if (result == OpenResult::Failed) {
    std::unique_ptr<MemoryPreferenceStore> copy = ReadOnlyCopy(path);
    if (!copy) return MemoryFallback(path, why, code);
    std::string problem = SaveProblemOf(code);
    std::fprintf(stderr,
                 "tilenest: Progress cannot be saved: %s (preference store %s cannot be written: %s); "
                 "showing its progress, but changes will not be saved this run\n",
                 problem.c_str(), path.c_str(), why.c_str());
    copy->SetCopyOf(path);
    copy->SetProblem(problem);
    return copy;
  }
  if (result == OpenResult::Unusable) {
    std::string aside;
    std::string move_why;
    if (!MoveAside(path, &aside, &move_why)) {
      return MemoryFallback(path, why + "; cannot move it aside: " + move_why, SQLITE_CANTOPEN);
    }
    std::fprintf(stderr,
                 "tilenest: preference store %s could not be read (%s); kept it as %s and "
                 "starting from defaults\n",
                 path.c_str(), why.c_str(), aside.c_str());
    if (TryOpen(path, &db, &why, &code) != OpenResult::Ok) return MemoryFallback(path, why, code);
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, path));
  if (!store->Prepare()) return MemoryFallback(path, sqlite3_errmsg(db), sqlite3_errcode(db));
  if (!store->Load(&why)) return MemoryFallback(path, why, sqlite3_errcode(db));
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)) {
  // Replaces SQLite's own automatic checkpoint: Commit folds a long log itself.
  sqlite3_wal_hook(db_, &SqlitePreferenceStore::AfterCommit, this);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // The run's last writes (exit, a test's store going away) are committed too.
  held_ = false;
  Commit();
  for (sqlite3_stmt* stmt : {set_, del_, clear_}) sqlite3_finalize(stmt);
  sqlite3_wal_hook(db_, nullptr, nullptr);
  // Closing folds the log into the file and removes it; a store that gave up on
  // saving must not touch the file at all.
  if (!problem_.empty()) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db_);
}

bool SqlitePreferenceStore::Prepare() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&set_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&del_, "DELETE FROM prefs WHERE key = ?1"},
      {&clear_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) !=
        SQLITE_OK) {
      return false;
    }
  }
  return true;
}

namespace {

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
}

}  // namespace

bool SqlitePreferenceStore::Load(std::string* why) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    Row row{ColumnText(stmt, 1), {}, std::nullopt};
    bool whole = sqlite3_column_type(stmt, 2) == SQLITE_INTEGER;
    sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    if (whole && v >= INT_MIN && v <= INT_MAX) row.whole = static_cast<int>(v);
    row.text = ColumnText(stmt, 2);
    rows_[ColumnText(stmt, 0)] = std::move(row);
    rc = SQLITE_OK;
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok) *why = sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  return ok;
}

const SqlitePreferenceStore::Row* SqlitePreferenceStore::Find(const std::string& key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

void SqlitePreferenceStore::ReportBadRead(const std::string& key, const std::string& why) {
  if (!reported_.insert(key).second) return;
  std::fprintf(stderr, "tilenest: preference \"%s\" in %s: %s; using the default\n", key.c_str(),
               path_.c_str(), why.c_str());
}

int SqlitePreferenceStore::GetInt(const std::string& key, int def) {
  const Row* row = Find(key);
  if (!row) return def;
  if (row->type != "int") {
    ReportBadRead(key, "holds a " + row->type + ", read as int");
    return def;
  }
  if (!row->whole) {
    ReportBadRead(key, "int row without a whole number in range");
    return def;
  }
  return *row->whole;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float def) {
  const Row* row = Find(key);
  if (!row) return def;
  if (row->type != "float") {
    ReportBadRead(key, "holds a " + row->type + ", read as float");
    return def;
  }
  std::optional<float> v = TextToFloat(row->text);
  if (!v) {
    ReportBadRead(key, "float row without a number");
    return def;
  }
  return *v;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& def) {
  const Row* row = Find(key);
  if (!row) return def;
  if (row->type != "string") {
    ReportBadRead(key, "holds a " + row->type + ", read as string");
    return def;
  }
  return row->text;
}

void SqlitePreferenceStore::Put(const std::string& key, Row row) {
  rows_[key] = std::move(row);
  changed_.insert(key);
  reported_.erase(key);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
  Put(key, {"int", std::to_string(value), value});
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
  Put(key, {"float", FloatToText(value), std::nullopt});
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  Put(key, {"string", value, std::nullopt});
}

bool SqlitePreferenceStore::HasKey(const std::string& key) { return Find(key) != nullptr; }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  rows_.erase(key);
  changed_.insert(key);
  reported_.erase(key);
}

void SqlitePreferenceStore::DeleteAll() {
  rows_.clear();
  changed_.clear();
  cleared_ = true;
  reported_.clear();
}

void SqlitePreferenceStore::Save() {
  if (!held_) Commit();
}

int SqlitePreferenceStore::WriteChanges() {
  auto run = [](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };
  int rc = cleared_ ? run(clear_) : SQLITE_OK;
  for (auto it = changed_.begin(); rc == SQLITE_OK && it != changed_.end(); ++it) {
    const Row* row = Find(*it);
    sqlite3_stmt* stmt = row ? set_ : del_;
    BindText(stmt, 1, *it);
    if (row) {
      BindText(stmt, 2, row->type);
      if (row->type == "int" && row->whole)
        sqlite3_bind_int64(stmt, 3, *row->whole);
      else
        BindText(stmt, 3, row->text);
    }
    rc = run(stmt);
  }
  return rc;
}

bool SqlitePreferenceStore::Commit() {
  if (changed_.empty() && !cleared_) return problem_.empty();
  // After one lost write no later one may land: the file keeps the last whole commit.
  if (!problem_.empty()) return false;
  sqlite3_busy_timeout(db_, held_ ? kHeldLockWaitMs : kLockWaitMs);
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if ((rc & 0xff) == SQLITE_BUSY && held_ && ++lockedCommits_ < kLockedCommits) return false;
  if (rc != SQLITE_OK) {
    GiveUp(CodeOf(db_, rc), sqlite3_errmsg(db_));
    return false;
  }
  lockedCommits_ = 0;
  rc = WriteChanges();
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    std::string detail = sqlite3_errmsg(db_);
    int code = CodeOf(db_, rc);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    GiveUp(code, detail);
    return false;
  }
  changed_.clear();
  cleared_ = false;
  ++commits_;
  // A checkpoint costs two disk syncs; every commit is already durable in the log, so
  // the log is folded into the file only once it is long (and when the store closes).
  if (logFrames_ >= kFoldFrames) FoldLog();
  if (commitHook_) commitHook_(commits_);
  return true;
}

void SqlitePreferenceStore::GiveUp(int code, const std::string& detail) {
  problem_ = SaveProblemOf(code);
  std::fprintf(stderr,
               "tilenest: Progress cannot be saved: %s (cannot save preferences in %s: %s); the run "
               "goes on, but its changes are lost\n",
               problem_.c_str(), path_.c_str(), detail.c_str());
}

int SqlitePreferenceStore::AfterCommit(void* self, sqlite3*, const char*, int frames) {
  static_cast<SqlitePreferenceStore*>(self)->logFrames_ = frames;
  return SQLITE_OK;
}

void SqlitePreferenceStore::FoldLog() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // The next commit tells the log's length again (short once the log could restart).
  logFrames_ = 0;
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::List() {
  std::vector<Entry> out;
  for (const auto& [key, row] : rows_) {
    std::optional<Type> type = TypeFromName(row.type);
    if (!type) {
      ReportBadRead(key, "row of unknown type");
      continue;
    }
    out.push_back({key, *type, row.text});
  }
  return out;
}

}  // namespace tn
