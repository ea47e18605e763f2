// The boosters' work on the board: undo, undo all, shuffle, suggest, and the continue
// after a loss.
#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/SuggestRules.h"

namespace {

// Makes the slot's tile a child of its floor again and forgets the slot.
ItemTile* TakeBackFromSlot(GameLevelManager& board, ItemTileSlot* slot) {
  ItemTile* tile = slot->itemTile.get();
  auto& undo = board.listCheckUndo_ItemTileSlots;
  auto& bar = board.listItemSlots;
  undo.erase(std::remove(undo.begin(), undo.end(), slot), undo.end());
  bar.erase(std::remove(bar.begin(), bar.end(), slot), bar.end());
  if (tile && tile->floorIndex >= 0 && tile->floorIndex < static_cast<int>(board.listFloors.size()))
    tile->gameObject()->SetParent(board.listFloors[static_cast<size_t>(tile->floorIndex)], true);
  else
    tile = nullptr;
  slot->itemTile = nullptr;
  tn::GameObject::Destroy(slot->gameObject());
  return tile;
}

// Fills the free and all-tiles maps from the board's tiles, last attached first.
void SplitSuggestTiles(GameLevelManager& board) {
  board.dicItemTiles.clear();
  board.dicItemTiles_ALL.clear();
  const auto& tiles = board.listSuggest_ItemTiles;
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
    ItemTile* t = *it;
    if (!t->itemData) continue;
    board.dicItemTiles_ALL.Add(t->itemData->itemType, t);
    if (t->GetTouch_Avaiable()) board.dicItemTiles.Add(t->itemData->itemType, t);
  }
}

// The suggestion for the board as it stands now (rebuilds the working lists).
std::vector<ItemTile*> FindSuggestion(GameLevelManager& board) {
  board.listSuggest_ItemTiles = board.TilesOnBoard();
  SplitSuggestTiles(board);
  std::vector<SuggestSlot<Config::ITEM_TYPE>> bar;
  for (ItemTileSlot* slot : board.listItemSlots) {
    ItemTile* t = slot->itemTile.get();
    if (t && t->itemData) bar.push_back({t->itemData, t->itemData->itemType});
  }
  return ChooseSuggestion(bar, board.dicItemTiles, board.dicItemTiles_ALL);
}

bool OnAFloor(const GameLevelManager& board, const ItemTile* tile) {
  const tn::GameObject* parent = tile->gameObject()->parent();
  return std::find(board.listFloors.begin(), board.listFloors.end(), parent) != board.listFloors.end();
}

// Takes the suggested tiles into the bar one by one, 0.1 s apart.
tn::Routine SuggestHandOver(GameLevelManager* board, std::vector<tn::Ref<ItemTile>> tiles) {
  co_await tn::WaitSeconds(0.02f);
  for (tn::Ref<ItemTile>& ref : tiles) {
    ItemTile* t = ref.get();
    // The player may have picked it meanwhile, or filled the bar: then it stays.
    if (t && OnAFloor(*board, t) && board->IsItemTileMoveToSlot()) board->SetItemTileSuggest(t);
    co_await tn::WaitSeconds(0.1f);
  }
}

tn::Routine ReviveRoutine(GameLevelManager* board) {
  co_await tn::WaitSeconds(0.1f);
  board->SetUndoAll();
  co_await tn::WaitSeconds(0.1f);
  board->SetShuffle();
}

}  // namespace

void GameLevelManager::SetUndo() {
  if (listCheckUndo_ItemTileSlots.empty()) return;
  ItemTile* tile = TakeBackFromSlot(*this, listCheckUndo_ItemTileSlots.back());
  if (tile) tile->SetItemTile_Undo();
  Invoke([this] { SetListItemSlot_ResetPosition_Now(); }, 0.01f);
}

void GameLevelManager::SetUndoAll() {
  for (size_t n = listCheckUndo_ItemTileSlots.size(); n > 0; --n) {
    ItemTile* tile = TakeBackFromSlot(*this, listCheckUndo_ItemTileSlots.back());
    if (tile) tile->SetItemTile_Undo_Now();
  }
}

void GameLevelManager::SetShuffle() {
  listShuffle_ItemTiles = TilesOnBoard();
  std::vector<ItemTile*> rest = listShuffle_ItemTiles;
  std::vector<const ItemData*> items;
  tn::Random& random = tn::Engine::Get().random();
  while (!rest.empty()) {
    const int r = random.Range(0, static_cast<int>(rest.size()));
    items.push_back(rest[static_cast<size_t>(r)]->itemData);
    rest.erase(rest.begin() + r);
  }
  for (size_t i = 0; i < listShuffle_ItemTiles.size(); ++i) listShuffle_ItemTiles[i]->SetItemTile_Shuffle(items[i]);
}

void GameLevelManager::SetSuggest() {
  std::vector<ItemTile*> found = FindSuggestion(*this);
  if (found.empty()) return;
  if (controller) controller->SetSuggestSuccess();
  StartRoutine(SuggestHandOver(this, std::vector<tn::Ref<ItemTile>>(found.begin(), found.end())));
}

bool GameLevelManager::CheckSuggestAvaiable() { return !FindSuggestion(*this).empty(); }

void GameLevelManager::Revive() { StartRoutine(ReviveRoutine(this)); }
