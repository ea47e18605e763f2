/*
 * Turns a room's table rows and layout pieces into placed items, and answers questions about the
 * room's prices, stored progress and table errors. AddItems looks each row's picture up through
 * Piece, so pieces must be filled before it runs. Progress is not held here: ItemsDone and
 * Finished read the preference store on each call, and a done key counts only when it reads
 * exactly 1. Problems checks the assembled table and returns its findings as text instead of
 * stopping.
 */
#include "room/core/RoomDef.h"

#include <algorithm>
#include <climits>
#include <set>

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/LoadingScene.h"

const tn::RoomPiece* RoomDef::Piece(const std::string& name) const {
  for (const tn::RoomPiece& p : pieces)
    if (name == p.name) return &p;
  return nullptr;
}

namespace {

// Seen with the camera at rest, below the HUD's buttons and balances along the top.
tn::Vec2 OnScreen(tn::Vec2 p) {
  p.x = std::clamp(p.x, -8.9f, 8.9f);
  // Uses the x clamped just above: (-12, 5) becomes (-8.9, 2.8), while (0, 5) becomes (0, 3.1).
  p.y = std::clamp(p.y, -3.9f, p.x < -6.5f ? 2.8f : 3.1f);
  return p;
}

}  // namespace

void RoomDef::AddItems(const std::vector<RoomItemRow>& rows) {
  for (const RoomItemRow& r : rows) {
    RoomItemDef it;
    it.object = r.object;
    it.spriteList = r.spriteList;
    it.numberField = r.numberField;
    it.operation = r.operation;
    it.flagKey = r.flagKey;
    it.indexKey = r.indexKey;
    it.presentation = r.presentation;
    // Read before the push below, so it holds for the room's first two items even when the rows
    // come in several calls.
    it.surface = items.size() < 2;
    // A row without a piece keeps the defaults of RoomItemDef: position (0, 0), size 1 by 1, three
    // variants, order 60.
    if (const tn::RoomPiece* p = Piece(r.object)) {
      it.spriteFolder = p->folder;
      it.variants = p->looks;
      it.position = {p->x, p->y};
      it.size = {p->w, p->h};
      it.sortingOrder = p->sortingOrder;
      it.worn = p->worn;
    }
    // By default the spot is the item's centre and the badge its top right corner.
    it.target = r.target.value_or(OnScreen(it.position));
    // An item at (2, 1) sized 3 by 2 gets its badge at (3.05, 1.55).
    it.after = r.after.value_or(
        OnScreen({it.position.x + it.size.x / 2 - 0.45f, it.position.y + it.size.y / 2 - 0.45f}));
    items.push_back(it);
  }
}

int RoomDef::Total() const {
  // Summed in a wider type, so large prices cap at INT_MAX instead of overflowing.
  long long sum = 0;
  for (int p : prices) sum += p;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

int RoomDef::ItemsDone() const {
  tn::PreferenceStore& store = tn::Engine::Get().prefs();
  int done = 0;
  // Starts at 1 because category 0 is the cleaning, which is no item.
  for (size_t c = 1; c < doneKeys.size(); ++c) done += store.GetInt(doneKeys[c], 0) == 1 ? 1 : 0;
  return done;
}

bool RoomDef::Finished() const {
  tn::PreferenceStore& store = tn::Engine::Get().prefs();
  // Without this an empty list would pass the loop and count as finished.
  if (doneKeys.empty()) return false;
  for (const std::string& k : doneKeys)
    if (store.GetInt(k, 0) != 1) return false;
  return true;
}

std::vector<std::string> RoomDef::Problems() const {
  std::vector<std::string> out;
  if (scene.empty() || cardObject.empty() || cardTitle.empty()) out.push_back("scene, card object or card title is empty");
  if (!classes.room || !classes.unlock || !classes.draggable) out.push_back("its named classes are not given");
  if (LoadingScene::IsFixedTarget(sceneNumber) || sceneNumber < 0)
    out.push_back("scene number " + std::to_string(sceneNumber) + " is not free");
  if (!lockKey.empty() && lockText.empty()) out.push_back("locked by '" + lockKey + "' without a text");
  // Category 0 needs its own entry: five items take six done keys and six prices.
  const size_t cats = items.size() + 1;
  if (doneKeys.size() != cats) out.push_back("done keys: " + std::to_string(doneKeys.size()) + " for " + std::to_string(cats) + " categories");
  if (prices.size() != cats) out.push_back("prices: " + std::to_string(prices.size()) + " for " + std::to_string(cats) + " categories");
  for (size_t c = 0; c < prices.size(); ++c)
    if (prices[c] < 0) out.push_back("price of category " + std::to_string(c) + " is negative");
  // Seeded with the two room-wide keys, so a done, flag or index key equal to either is reported
  // as well.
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
