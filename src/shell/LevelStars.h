#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Best stars per level number, kept in the order levels were first recorded. Lookups go
// through an index so that reading a long stored list stays linear.
class LevelStars {
 public:
  using Entry = std::pair<int, int>;  // level, stars

  bool Has(int level) const { return index_.count(level) != 0; }
  // Stars of a level, 0 when it has none.
  int Get(int level) const {
    auto it = index_.find(level);
    return it == index_.end() ? 0 : entries_[it->second].second;
  }
  // Sets a level's stars; a new level goes to the end, a known one keeps its place.
  void Set(int level, int stars) {
    auto [it, added] = index_.try_emplace(level, entries_.size());
    if (!added) {
      entries_[it->second].second = stars;
      return;
    }
    entries_.push_back({level, stars});
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  int Size() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The stored "levelStar" text: a JSON array of "level_stars" strings in table order.
  static std::string Encode(const LevelStars& stars);
  // Reads a stored text; what could not be used (not as the game writes it, a level
  // outside the game, more than three stars, a repeat) is described in `skipped`,
  // empty when everything was well formed. Size and nesting are bounded.
  static LevelStars Decode(const std::string& text, std::string& skipped);

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, size_t> index_;  // level -> place in entries_
};
