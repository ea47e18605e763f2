#pragma once
#include <string>
#include <vector>

namespace tn {

// Typed key/value store for progress and settings. Writes are gathered and made durable
// together by Commit, so what one frame writes is saved whole or not at all. A read of
// an absent key, or of a key holding another type, yields the default; a read always
// sees the latest write, committed or not.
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
  // Asks for the writes so far to be made durable: at once outside a frame, with the
  // rest of the frame's writes while commits are held.
  virtual void Save() = 0;
  // Every entry, sorted by key.
  virtual std::vector<Entry> List() = 0;
  // Whether a write of this run failed to reach the disk (the change is lost).
  virtual bool WritesLost() const { return false; }

  // While held, Save only marks: the engine holds commits for the length of a frame.
  virtual void HoldCommits(bool /*hold*/) {}
  // Makes every write since the last commit durable as one transaction; false when
  // they could not be (they stay readable in memory, see SaveProblem).
  virtual bool Commit() { return true; }
  // Why this run's progress cannot be saved (said once the store knows), empty while
  // it can be.
  virtual std::string SaveProblem() const { return {}; }
};

}  // namespace tn
