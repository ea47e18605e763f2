#pragma once
#include <utility>
#include <vector>

// Best stars per level number, kept in the order levels were first recorded.
class LevelStars {
 public:
  using Entry = std::pair<int, int>;  // level, stars

  bool Has(int level) const { return Find(level) != nullptr; }
  // Stars of a level, 0 when it has none.
  int Get(int level) const {
    const Entry* e = Find(level);
    return e ? e->second : 0;
  }
  // Sets a level's stars; a new level goes to the end, a known one keeps its place.
  void Set(int level, int stars) {
    if (Entry* e = Find(level)) {
      e->second = stars;
      return;
    }
    entries_.push_back({level, stars});
  }
  void Clear() { entries_.clear(); }
  int Size() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  Entry* Find(int level) {
    for (Entry& e : entries_)
      if (e.first == level) return &e;
    return nullptr;
  }
  const Entry* Find(int level) const {
    for (const Entry& e : entries_)
      if (e.first == level) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
};
