/*
 * Finds layout pieces by name, totals a room's prices and checks that its lists and keys agree,
 * returning the faults found as text instead of throwing.
 */
#include "room/RoomDef.h"

#include <climits>
#include <set>

const tn::RoomPiece* RoomDef::Piece(const std::string& name) const {
  for (const tn::RoomPiece& p : pieces)
    if (name == p.name) return &p;
  return nullptr;
}

int RoomDef::Total() const {
  // Summed in a wider type so that a total beyond int is capped at INT_MAX instead of overflowing.
  long long sum = 0;
  for (int p : prices) sum += p;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

std::vector<std::string> RoomDef::Problems() const {
  std::vector<std::string> out;
  // Category 0, the cleaning, has a price and a done key but no item.
  const size_t cats = items.size() + 1;
  if (doneKeys.size() != cats) out.push_back("done keys: " + std::to_string(doneKeys.size()) + " for " + std::to_string(cats) + " categories");
  if (prices.size() != cats) out.push_back("prices: " + std::to_string(prices.size()) + " for " + std::to_string(cats) + " categories");
  for (size_t c = 0; c < prices.size(); ++c)
    if (prices[c] < 0) out.push_back("price of category " + std::to_string(c) + " is negative");
  // Seeded with the room's own two keys, so no task or item key can reuse them.
  std::set<std::string> keys{taskKey, selectedKey};
  auto unique = [&](const std::string& k) {
    if (k.empty() || !keys.insert(k).second) out.push_back("key '" + k + "' is empty or used twice");
  };
  for (const std::string& k : doneKeys) unique(k);
  for (const RoomItemDef& it : items) {
    unique(it.flagKey);
    unique(it.indexKey);
    if (it.variants < 1) out.push_back(it.object + " has no looks");
    if (!pieces.empty() && !Piece(it.object)) out.push_back(it.object + " has no place in the layout");
  }
  return out;
}
