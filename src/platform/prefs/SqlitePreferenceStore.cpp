#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include <stdlib.h>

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

// Resets a statement when a scope ends so it can be run again.
struct StmtReset {
  sqlite3_stmt* stmt;
  ~StmtReset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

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

// Opens and checks the file. On anything but Ok the connection is closed again.
OpenResult TryOpen(const std::string& path, sqlite3** out, std::string* why) {
  *out = nullptr;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Classify(rc);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  // A file the process may only read opens quietly read-only: every write would fail.
  if (sqlite3_db_readonly(db, "main") == 1) {
    *why = "the file is read-only";
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  // A file we may still move aside must keep its log exactly as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto fail = [&](int code) {
    *why = sqlite3_errmsg(db);
    sqlite3_close(db);
    return Classify(code);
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
  // be opened, a read-only mount): ask for the write lock once to find out. Another
  // program holding it is no reason to give up on writing.
  sqlite3_busy_timeout(db, 0);
  rc = sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db, 2000);
  if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN) {
    *why = sqlite3_errmsg(db);
    sqlite3_close(db);
    return OpenResult::Failed;
  }
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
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

std::unique_ptr<PreferenceStore> MemoryFallback(const std::string& path, const std::string& why) {
  std::fprintf(stderr,
               "tilenest: cannot use preference store %s (%s); progress will not be saved this "
               "run\n",
               path.c_str(), why.c_str());
  return std::make_unique<MemoryPreferenceStore>();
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

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const std::string& dir) {
  std::string path = dir + "/" + kFileName;
  // A new data folder is the user's alone.
  if (std::string why = MakePrivateDirs(dir); !why.empty()) return MemoryFallback(path, why);

  sqlite3* db = nullptr;
  std::string why;
  OpenResult result = TryOpen(path, &db, &why);
  if (result == OpenResult::Failed) {
    std::unique_ptr<MemoryPreferenceStore> copy = ReadOnlyCopy(path);
    if (!copy) return MemoryFallback(path, why);
    std::fprintf(stderr,
                 "tilenest: preference store %s cannot be written (%s); showing its progress, but "
                 "changes will not be saved this run\n",
                 path.c_str(), why.c_str());
    copy->SetCopyOf(path);
    return copy;
  }
  if (result == OpenResult::Unusable) {
    std::string aside;
    std::string move_why;
    if (!MoveAside(path, &aside, &move_why)) {
      return MemoryFallback(path, why + "; cannot move it aside: " + move_why);
    }
    std::fprintf(stderr,
                 "tilenest: preference store %s could not be read (%s); kept it as %s and "
                 "starting from defaults\n",
                 path.c_str(), why.c_str(), aside.c_str());
    if (TryOpen(path, &db, &why) != OpenResult::Ok) return MemoryFallback(path, why);
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, path));
  if (!store->Prepare()) return MemoryFallback(path, sqlite3_errmsg(db));
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)) {
  // Replaces SQLite's own automatic checkpoint, which would fold the log after any
  // commit that takes it past kLongLogFrames: the same limit is kept here.
  sqlite3_wal_hook(db_, &SqlitePreferenceStore::AfterCommit, this);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  for (sqlite3_stmt* stmt : {get_, set_, del_, clear_, list_}) sqlite3_finalize(stmt);
  sqlite3_wal_hook(db_, nullptr, nullptr);
  // Closing folds the log into the file and removes it.
  sqlite3_close(db_);
}

bool SqlitePreferenceStore::Prepare() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&set_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&del_, "DELETE FROM prefs WHERE key = ?1"},
      {&clear_, "DELETE FROM prefs"},
      {&list_, "SELECT key, type, value FROM prefs ORDER BY key"},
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

bool SqlitePreferenceStore::SeekRow(const std::string& key) {
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) ReportBadRead(key, sqlite3_errmsg(db_));
  return false;
}

void SqlitePreferenceStore::ReportBadRead(const std::string& key, const char* why) {
  if (!reported_.insert(key).second) return;
  std::fprintf(stderr, "tilenest: preference \"%s\" in %s: %s; using the default\n", key.c_str(),
               path_.c_str(), why);
}

int SqlitePreferenceStore::GetInt(const std::string& key, int def) {
  StmtReset reset{get_};
  if (!SeekRow(key)) return def;
  std::string type = ColumnText(get_, 0);
  if (type != "int") {
    ReportBadRead(key, ("holds a " + type + ", read as int").c_str());
    return def;
  }
  bool whole = sqlite3_column_type(get_, 1) == SQLITE_INTEGER;
  sqlite3_int64 v = sqlite3_column_int64(get_, 1);
  if (!whole || v < INT_MIN || v > INT_MAX) {
    ReportBadRead(key, "int row without a whole number in range");
    return def;
  }
  return static_cast<int>(v);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float def) {
  StmtReset reset{get_};
  if (!SeekRow(key)) return def;
  std::string type = ColumnText(get_, 0);
  if (type != "float") {
    ReportBadRead(key, ("holds a " + type + ", read as float").c_str());
    return def;
  }
  std::optional<float> v = TextToFloat(ColumnText(get_, 1));
  if (!v) {
    ReportBadRead(key, "float row without a number");
    return def;
  }
  return *v;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& def) {
  StmtReset reset{get_};
  if (!SeekRow(key)) return def;
  std::string type = ColumnText(get_, 0);
  if (type != "string") {
    ReportBadRead(key, ("holds a " + type + ", read as string").c_str());
    return def;
  }
  return ColumnText(get_, 1);
}

void SqlitePreferenceStore::RunWrite(sqlite3_stmt* stmt, const char* what) {
  StmtReset reset{stmt};
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    if (writes_failing_) std::fprintf(stderr, "tilenest: preference writes work again\n");
    writes_failing_ = false;
    return;
  }
  writes_lost_ = true;
  // Report once per run of failures: a full disk would otherwise flood the log.
  if (writes_failing_) return;
  writes_failing_ = true;
  std::fprintf(stderr, "tilenest: cannot %s in %s (%s); the change is lost\n", what,
               path_.c_str(), sqlite3_errmsg(db_));
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
  BindText(set_, 1, key);
  BindText(set_, 2, "int");
  sqlite3_bind_int64(set_, 3, value);
  reported_.erase(key);
  RunWrite(set_, "save a preference");
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
  BindText(set_, 1, key);
  BindText(set_, 2, "float");
  BindText(set_, 3, FloatToText(value));
  reported_.erase(key);
  RunWrite(set_, "save a preference");
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  BindText(set_, 1, key);
  BindText(set_, 2, "string");
  BindText(set_, 3, value);
  reported_.erase(key);
  RunWrite(set_, "save a preference");
}

bool SqlitePreferenceStore::HasKey(const std::string& key) {
  StmtReset reset{get_};
  return SeekRow(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  BindText(del_, 1, key);
  reported_.erase(key);
  RunWrite(del_, "delete a preference");
}

void SqlitePreferenceStore::DeleteAll() {
  reported_.clear();
  RunWrite(clear_, "delete all preferences");
}

int SqlitePreferenceStore::AfterCommit(void* self, sqlite3*, const char*, int frames) {
  auto* store = static_cast<SqlitePreferenceStore*>(self);
  store->logFrames_ = frames;
  if (frames >= kLongLogFrames) store->FoldLog();
  return SQLITE_OK;
}

void SqlitePreferenceStore::FoldLog() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // The next commit tells the log's length again (short once the log could restart).
  logFrames_ = 0;
}

void SqlitePreferenceStore::Save() {
  // A checkpoint costs two disk syncs; every commit is already durable in the log,
  // so the log is folded into the file only once it is long (and when the store closes).
  if (logFrames_ >= kFoldFrames) FoldLog();
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::List() {
  std::vector<Entry> out;
  StmtReset reset{list_};
  int rc;
  while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
    std::string key = ColumnText(list_, 0);
    std::optional<Type> type = TypeFromName(ColumnText(list_, 1));
    if (!type) {
      ReportBadRead(key, "row of unknown type");
      continue;
    }
    out.push_back({std::move(key), *type, ColumnText(list_, 2)});
  }
  if (rc != SQLITE_DONE) {
    std::fprintf(stderr, "tilenest: cannot list preferences in %s (%s)\n", path_.c_str(),
                 sqlite3_errmsg(db_));
  }
  return out;
}

}  // namespace tn
