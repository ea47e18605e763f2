#pragma once
#include <utility>
#include <vector>

#include "shell/Config.h"

class ItemTile;

// Tiles grouped by picture type, the types kept in the order they were first added.
class ItemTilesByType {
 public:
  using Entry = std::pair<Config::ITEM_TYPE, std::vector<ItemTile*>>;

  // The tiles of a type, or null when the type was never added.
  const std::vector<ItemTile*>* Find(Config::ITEM_TYPE type) const {
    for (const Entry& e : entries_)
      if (e.first == type) return &e.second;
    return nullptr;
  }
  // Appends a tile under its type, adding the type at the end when it is new.
  void Add(Config::ITEM_TYPE type, ItemTile* tile) {
    for (Entry& e : entries_)
      if (e.first == type) {
        e.second.push_back(tile);
        return;
      }
    entries_.push_back({type, {tile}});
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};
