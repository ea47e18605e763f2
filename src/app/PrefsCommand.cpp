/*
 * Carries out one preference command from the shell. The words are checked in full first, then the
 * data directory is locked and the store opened, and only then is anything read or changed. Edits
 * go to the store object and are finished by Commit, whose result becomes the exit status. Data
 * goes to stdout and messages to stderr, so output can be piped.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PrefText.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/StoreLock.h"

namespace {

using tn::PreferenceStore;

constexpr const char* kUsage =
    "usage: tilenest prefs [--data-dir DIR] list | get KEY | set KEY int|float|string VALUE | delete KEY | reset\n";

// Returns the status for a bad command line, so callers can write "return Usage(...)".
int Usage(const std::string& why) {
  std::fprintf(stderr, "tilenest prefs: %s\n%s", why.c_str(), kUsage);
  return 2;
}

std::optional<PreferenceStore::Entry> FindEntry(PreferenceStore& store, const std::string& key) {
  for (auto& e : store.List())
    if (e.key == key) return e;
  return std::nullopt;
}

// Checks the value before storing it, so a non-zero status means the store was not touched.
// Committing is left to the caller.
int Set(PreferenceStore& store, const std::string& key, const std::string& type, const std::string& value) {
  auto t = tn::TypeFromName(type);
  if (!t) return Usage("unknown type '" + type + "' (int, float or string)");
  if (*t == PreferenceStore::Type::Int) {
    int n = 0;
    auto res = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text must be consumed: "12x" stops at the x, and an empty text or a number too
    // large for an int sets ec.
    if (res.ec != std::errc() || res.ptr != value.data() + value.size())
      return Usage("'" + value + "' is not an int");
    store.SetInt(key, n);
  } else if (*t == PreferenceStore::Type::Float) {
    auto f = tn::TextToFloat(value);
    // By hand only finite numbers: no setting of the game takes NaN or infinity.
    if (!f || !std::isfinite(*f)) return Usage("'" + value + "' is not a finite float");
    store.SetFloat(key, *f);
  } else {
    store.SetString(key, value);
  }
  return 0;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args) {
  std::string dir;
  size_t i = 0;
  // A prefix test that catches both spellings; something like "--data-dirs" also enters here and
  // is refused by the last branch. The option is accepted only before the action.
  if (i < args.size() && args[i].rfind("--data-dir", 0) == 0) {
    // "--data-dir" has 10 characters, so index 10 is where "=" may stand and the directory starts
    // at 11. "--data-dir=" leaves dir empty and is refused below.
    if (args[i].size() > 10 && args[i][10] == '=') {
      dir = args[i].substr(11);
      i += 1;
    } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
      dir = args[i + 1];
      i += 2;
    } else {
      return Usage("--data-dir needs DIR");
    }
    if (dir.empty()) return Usage("--data-dir needs DIR");
  }
  if (i >= args.size()) return Usage("no action given");
  std::string action = args[i];
  std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
  struct Arity {
    const char* action;
    size_t words;
  };
  static const Arity kActions[] = {{"list", 0}, {"get", 1}, {"set", 3}, {"delete", 1}, {"reset", 0}};
  const Arity* arity = nullptr;
  for (const Arity& a : kActions)
    if (action == a.action) arity = &a;
  if (!arity) return Usage("unknown action '" + action + "'");
  // The exact count is what makes rest[0] to rest[2] valid further down: "set KEY int" has two
  // words, not three, and stops here.
  if (rest.size() != arity->words) return Usage(action + " takes " + std::to_string(arity->words) + " argument(s)");

  if (dir.empty()) dir = tn::DefaultDataDir();
  bool changes = action == "set" || action == "delete" || action == "reset";
  // A running game keeps its progress in memory and saves it whole: a change made
  // under it would be overwritten, or mix with what it saves.
  tn::StoreLock lock(dir);
  if (lock.state() == tn::StoreLock::State::InUse) {
    // Reading goes on with a warning, while a change is refused before the store is opened.
    if (changes) {
      std::fprintf(stderr, "tilenest prefs: the game is open on %s; close it first (nothing changed)\n", dir.c_str());
      return 1;
    }
    std::fprintf(stderr, "tilenest prefs: the game is open on %s; this is what it has saved so far\n", dir.c_str());
  }
  // Declared after the lock, so it is destroyed before the lock on every return.
  std::unique_ptr<PreferenceStore> store = tn::SqlitePreferenceStore::Open(dir);
  // A store that could not be opened falls back to memory: editing that would be a
  // change reported as done and then lost. A read-only copy can still be looked at.
  bool writable = dynamic_cast<tn::SqlitePreferenceStore*>(store.get()) != nullptr;
  auto* memory = dynamic_cast<tn::MemoryPreferenceStore*>(store.get());
  // A memory store that names what it is a copy of holds real data; one that names nothing would
  // show an empty list as if it were the saved one.
  bool readable = writable || (memory && !memory->copyOf().empty());
  if (!readable) {
    std::fprintf(stderr, "tilenest prefs: cannot open the preference store in %s\n", dir.c_str());
    return 1;
  }
  if (changes && !writable) {
    std::fprintf(stderr, "tilenest prefs: the preference store in %s cannot be written; nothing changed\n",
                 dir.c_str());
    return 1;
  }
  if (action == "list") {
    for (const auto& e : store->List()) std::printf("%s\t%s\t%s\n", e.key.c_str(), tn::TypeName(e.type), e.value.c_str());
    return 0;
  }
  if (action == "get") {
    auto e = FindEntry(*store, rest[0]);
    if (!e) {
      std::fprintf(stderr, "tilenest prefs: no key '%s'\n", rest[0].c_str());
      return 1;
    }
    std::printf("%s\n", e->value.c_str());
    return 0;
  }
  if (action == "set") {
    int status = Set(*store, rest[0], rest[1], rest[2]);
    // A refused value returns before Commit.
    if (status != 0) return status;
    return store->Commit() ? 0 : 1;
  }
  // The action was matched against the table, so what remains is delete or reset. Unlike get,
  // delete does not look first whether the key exists.
  if (action == "delete") {
    store->DeleteKey(rest[0]);
  } else {
    store->DeleteAll();
  }
  // The store has said on stderr why the change is lost.
  return store->Commit() ? 0 : 1;
}
