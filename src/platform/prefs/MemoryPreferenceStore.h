#pragma once
#include <map>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace tn {

// Placeholder until the stores land.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(const std::string& key, int def = 0) override { return def; }
  float GetFloat(const std::string& key, float def = 0) override { return def; }
  std::string GetString(const std::string& key, const std::string& def = "") override { return def; }
  void SetInt(const std::string&, int) override {}
  void SetFloat(const std::string&, float) override {}
  void SetString(const std::string&, const std::string&) override {}
  bool HasKey(const std::string&) override { return false; }
  void DeleteKey(const std::string&) override {}
  void DeleteAll() override {}
  void Save() override {}
  std::vector<Entry> List() override { return {}; }
};

}  // namespace tn
