#pragma once
#include <string>
#include <vector>

namespace tn {

// Typed key/value store for progress and settings. Every write is durable when the
// call returns. A read of an absent key, or of a key holding another type, yields the
// default.
class PreferenceStore {
 public:
  enum class Type { Int, Float, String };
  struct Entry {
    std::string key;
    Type type;
    std::string value;  // decimal text for numbers
  };

  virtual ~PreferenceStore() = default;
  virtual int GetInt(const std::string& key, int def = 0) = 0;
  virtual float GetFloat(const std::string& key, float def = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write so far durable (writes already are; kept for callers that ask).
  virtual void Save() = 0;
  // Every entry, sorted by key.
  virtual std::vector<Entry> List() = 0;
  // Whether a write of this run failed to reach the disk (the change is lost).
  virtual bool WritesLost() const { return false; }
};

}  // namespace tn
