#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace tn {

// Preference store held in memory only: what the engine starts with, and what tests use.
// Same rules as the persistent store: absent key or other type gives the default.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(const std::string& key, int def = 0) override;
  float GetFloat(const std::string& key, float def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Nothing to flush in memory.
  void Save() override {}
  std::vector<Entry> List() override;
  // A store that stands in for a file it cannot save to loses every write.
  bool WritesLost() const override { return !problem_.empty() && written_; }
  std::string SaveProblem() const override { return problem_; }

  // Marks this store as the in-memory copy of a file that cannot be written.
  void SetCopyOf(std::string path) { copyOf_ = std::move(path); }
  // The file this store was copied from, empty for a plain memory store.
  const std::string& copyOf() const { return copyOf_; }
  // Marks this store as standing in for a file that cannot be saved to, and why.
  void SetProblem(std::string why) { problem_ = std::move(why); }

 private:
  using Value = std::variant<int, float, std::string>;
  // The value under key when it has type T; reports a type mismatch once per key.
  template <typename T>
  const T* Find(const std::string& key, Type wanted);

  std::map<std::string, Value> values_;
  std::set<std::string> reported_;
  std::string copyOf_;
  std::string problem_;
  bool written_ = false;
};

}  // namespace tn
