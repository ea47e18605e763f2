#pragma once
#include <algorithm>
#include <utility>
#include <vector>

// The suggest booster's choice, written over plain data so that it can be checked
// without a board: the bar's slots and two maps from picture type to tiles.

// One slot of the bar as the rules see it: the identity of its item record (the
// count compares records) and its picture type (the maps are keyed by type).
template <class Type>
struct SuggestSlot {
  const void* item = nullptr;
  Type type{};
};

// The tiles to move into the bar, tried rule by rule; empty when nothing helps.
// free: free tiles by type, all: every tile on the board by type. A map has Entry
// (type, list of tiles), entries() in the order the scan met the types, and Find(type).
template <class Map, class Entry = typename Map::Entry, class Tile = typename Entry::second_type::value_type>
std::vector<Tile> ChooseSuggestion(const std::vector<SuggestSlot<typename Entry::first_type>>& bar, const Map& free,
                                   const Map& all) {
  const int b = static_cast<int>(bar.size());
  auto count = [&](const void* item) {
    return static_cast<int>(std::count_if(bar.begin(), bar.end(), [&](const auto& s) { return s.item == item; }));
  };
  auto sizeOf = [](const std::vector<Tile>* tiles) { return tiles ? static_cast<int>(tiles->size()) : 0; };

  // 1. Complete or extend a group of the bar from free tiles; the walk ends at the
  // first item it meets a second time.
  if (b >= 1) {
    std::vector<const void*> seen;
    for (const auto& s : bar) {
      if (std::find(seen.begin(), seen.end(), s.item) != seen.end()) break;
      seen.push_back(s.item);
      const std::vector<Tile>* f = free.Find(s.type);
      const int c = count(s.item);
      if (c == 2 && b <= 6 && sizeOf(f) >= 1) return {(*f)[0]};
      if (c == 1 && b <= 5 && sizeOf(f) >= 2) return {(*f)[0], (*f)[1]};
    }
  }
  // 2. Three free tiles of one type.
  if (b <= 4)
    for (auto& [type, tiles] : free.entries())
      if (tiles.size() >= 3) return {tiles[0], tiles[1], tiles[2]};
  // 3. Three tiles of one type, covered ones included.
  if (b <= 4)
    for (auto& [type, tiles] : all.entries())
      if (tiles.size() >= 3) return {tiles[0], tiles[1], tiles[2]};
  // 4. Two tiles for a single, the last two the scan met.
  if (b == 5)
    for (const auto& s : bar) {
      const std::vector<Tile>* a = all.Find(s.type);
      if (sizeOf(a) >= 2) return {(*a)[a->size() - 1], (*a)[a->size() - 2]};
    }
  // 5. One tile for a pair, the last the scan met.
  if (b == 6) {
    std::vector<const void*> seen;
    for (const auto& s : bar) {
      if (std::find(seen.begin(), seen.end(), s.item) != seen.end()) break;
      seen.push_back(s.item);
      const std::vector<Tile>* a = all.Find(s.type);
      if (count(s.item) == 2 && sizeOf(a) >= 1) return {a->back()};
    }
  }
  // 6. A full bar gets nothing.
  return {};
}
