/*
 * Carries out the boosters by changing the board's own lists and model. The undo operations empty
 * slots through TakeBackFromSlot, then tell the freed tile to return. A shuffle collects the tiles
 * on the board, asks ProvenShuffle for one picture per tile and hands them out by position. A
 * suggestion sorts the tiles by type, chooses from them and the bar, and feeds the choice into the
 * bar from a coroutine. Revive chains undo all and shuffle with short waits.
 */
#include "tile/BoardBoosters.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/ProvenDeal.h"
#include "tile/SuggestRules.h"

namespace {

// Makes the slot's tile a child of its floor again and forgets the slot.
ItemTile* TakeBackFromSlot(GameLevelManager& board, ItemTileSlot* slot) {
  // The tile is read before the slot is emptied, and the slot leaves both lists before it is
  // destroyed, so neither list keeps a pointer to a dead slot. A tile without a valid floor gives
  // null, yet its slot is still removed.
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
  // A touchable tile lands in both maps, a covered one only in the all-tiles map, and one without
  // data in neither.
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
    ItemTile* t = *it;
    if (!t->itemData) continue;
    board.dicItemTiles_ALL.Add(t->itemData->itemType, t);
    if (t->GetTouch_Avaiable()) board.dicItemTiles.Add(t->itemData->itemType, t);
  }
}

bool OnAFloor(const GameLevelManager& board, const ItemTile* tile) {
  const tn::GameObject* parent = tile->gameObject()->parent();
  return std::find(board.listFloors.begin(), board.listFloors.end(), parent) != board.listFloors.end();
}

// Takes the suggested tiles into the bar one by one, 0.1 s apart.
tn::Routine SuggestHandOver(GameLevelManager* board, std::vector<tn::Ref<ItemTile>> tiles) {
  co_await tn::WaitSeconds(0.02f);
  for (tn::Ref<ItemTile>& ref : tiles) {
    // Tiles can be destroyed during the waits, so each is looked up through its Ref again on its
    // turn. A skipped tile still costs its 0.1 s.
    ItemTile* t = ref.get();
    // The player may have picked it meanwhile, or filled the bar: then it stays.
    if (t && OnAFloor(*board, t) && board->IsItemTileMoveToSlot()) board->SetItemTileSuggest(t);
    co_await tn::WaitSeconds(0.1f);
  }
}

// The undo comes first so that the returned tiles are dealt new pictures too.
tn::Routine ReviveRoutine(GameLevelManager* board) {
  co_await tn::WaitSeconds(0.1f);
  board->SetUndoAll();
  co_await tn::WaitSeconds(0.1f);
  board->SetShuffle();
}

// Makes a copy of the board's model its position for the solver: every tile on a floor
// container on the board (one flying back by undo too) and the bar's pictures; false
// when a tile is not one of the model's.
bool Position(const GameLevelManager& board, const std::vector<ItemTile*>& tiles, BoardModel* position,
              std::vector<int>* indices) {
  // Everything is removed first, so model tiles that have left the floors stay out. indices[k]
  // belongs to tiles[k]. After a false return the position is only partly filled and must not be
  // used.
  for (int i = 0; i < position->Size(); ++i) position->Remove(i);
  indices->clear();
  for (ItemTile* t : tiles) {
    const int i = t->indexShowTile;
    if (i < 0 || i >= position->Size() || !t->itemData) return false;
    position->Restore(i);
    position->SetType(i, t->itemData->Number());
    indices->push_back(i);
  }
  std::vector<int> bar;
  for (ItemTileSlot* s : board.listItemSlots)
    if (ItemTile* t = s->itemTile.get(); t && t->itemData) bar.push_back(t->itemData->Number());
  position->SetBar(bar);
  return true;
}

}  // namespace

void BoardBoosters::Undo(GameLevelManager& board) {
  if (board.listCheckUndo_ItemTileSlots.empty()) return;
  // The back of the undo list is the latest pick still in the bar.
  ItemTile* tile = TakeBackFromSlot(board, board.listCheckUndo_ItemTileSlots.back());
  if (tile) tile->SetItemTile_Undo();
  board.Invoke([b = &board] { b->SetListItemSlot_ResetPosition_Now(); }, 0.01f);
}

void BoardBoosters::UndoAll(GameLevelManager& board) {
  // Each pass shortens the undo list, so the count is taken once up front; slots A, B, C are
  // emptied as C, B, A.
  for (size_t n = board.listCheckUndo_ItemTileSlots.size(); n > 0; --n) {
    ItemTile* tile = TakeBackFromSlot(board, board.listCheckUndo_ItemTileSlots.back());
    if (tile) tile->SetItemTile_Undo_Now();
  }
}

std::vector<const ItemData*> BoardBoosters::ProvenShuffle(GameLevelManager& board, const std::vector<ItemTile*>& tiles) {
  tn::Random& random = tn::Engine::Get().random();
  const TripleDeal::DrawBelow draw = [&random](int below) { return random.Range(0, below); };
  std::vector<const ItemData*> items;
  // The solver works on a copy, so the live model keeps its state until a deal is chosen.
  std::optional<BoardModel> position = board.model;
  std::vector<int> indices, types;
  if (!position || !Position(board, tiles, &*position, &indices)) {
    // Tiles the model does not know: a plain random order.
    std::vector<ItemTile*> rest = tiles;
    // Drawing without putting back uses every picture exactly once, so the number of each type
    // stays the same. With A, B, C and draws 1, 0, 0 the order is B, A, C.
    while (!rest.empty()) {
      const int r = draw(static_cast<int>(rest.size()));
      items.push_back(rest[static_cast<size_t>(r)]->itemData);
      rest.erase(rest.begin() + r);
    }
    return items;
  }
  board.shuffleProof = ProvenDeal::Shuffle(*position, indices, draw, &types);
  if (!board.shuffleProof.Playable() && GameLevelManager::debugLog)
    std::fprintf(stderr, "tilenest: no winnable shuffle in %d tries\n", board.shuffleProof.tries);
  // The deal is used even when no try was winnable. The live model gets the same types as the
  // tiles, so the two agree.
  for (size_t k = 0; k < indices.size(); ++k) {
    items.push_back(ItemData::Get(types[k]));
    board.model->SetType(indices[k], types[k]);
  }
  return items;
}

void BoardBoosters::Shuffle(GameLevelManager& board) {
  board.listShuffle_ItemTiles = board.TilesOnBoard();
  const std::vector<const ItemData*> items = ProvenShuffle(board, board.listShuffle_ItemTiles);
  // Relies on items having the same length and order as the tile list.
  for (size_t i = 0; i < board.listShuffle_ItemTiles.size(); ++i) board.listShuffle_ItemTiles[i]->SetItemTile_Shuffle(items[i]);
}

std::vector<ItemTile*> BoardBoosters::FindSuggestion(GameLevelManager& board) {
  board.listSuggest_ItemTiles = board.TilesOnBoard();
  // Reads the list filled just above, so the order of these two calls matters.
  SplitSuggestTiles(board);
  std::vector<SuggestSlot<Config::ITEM_TYPE>> bar;
  for (ItemTileSlot* slot : board.listItemSlots) {
    ItemTile* t = slot->itemTile.get();
    if (t && t->itemData) bar.push_back({t->itemData, t->itemData->itemType});
  }
  return ChooseSuggestion(bar, board.dicItemTiles, board.dicItemTiles_ALL);
}

void BoardBoosters::Suggest(GameLevelManager& board) {
  std::vector<ItemTile*> found = FindSuggestion(board);
  if (found.empty()) return;
  if (board.controller) board.controller->SetSuggestSuccess();
  // The routine outlives this call, so it gets its own list of Refs instead of the local vector.
  board.StartRoutine(SuggestHandOver(&board, std::vector<tn::Ref<ItemTile>>(found.begin(), found.end())));
}

void BoardBoosters::Revive(GameLevelManager& board) { board.StartRoutine(ReviveRoutine(&board)); }
