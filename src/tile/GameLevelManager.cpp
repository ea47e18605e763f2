/*
 * Runs one level's board from its creation to the verdict. Start draws the floors' entry sides,
 * builds the model, deals types onto its cells and makes the tiles; a delayed hand-over then tells
 * the controller that play may begin. A pick moves a tile from its floor to a new slot, and its
 * landing calls SetMoveItemSlot_Finished, which either clears a triple and checks for a win or
 * starts the check for a loss. listItemSlots holds the bar in order from left to right, and the
 * rules for places, triples and a full bar come from BoardModel.
 */
#include "tile/GameLevelManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SnapshotRegistry.h"
#include "shell/SoundManager.h"
#include "tile/BoardBoosters.h"
#include "tile/BoardCovering.h"
#include "tile/BoardGeometry.h"
#include "tile/BoardSnapshot.h"
#include "tile/BoardTutorial.h"
#include "tile/ComboCounter.h"
#include "tile/GameBoardListener.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileCheckCollision.h"
#include "tile/ItemTileSlot.h"
#include "tile/LevelObject.h"
#include "tile/LevelLoader.h"
#include "tile/LevelParser.h"
#include "tile/MatchBurst.h"
#include "tile/StarGroup.h"
#include "tile/FloorEntrance.h"
#include "tile/TileSprites.h"

namespace {

SoundManager* Sound() { return SoundManager::instance; }

void Report(const std::string& what) { std::fprintf(stderr, "tilenest: %s\n", what.c_str()); }

// The bar's picture types, left to right (0 for a slot without a tile).
std::vector<int> BarTypes(const std::vector<ItemTileSlot*>& slots) {
  // Each slot gives one entry, even without a tile, so a place that BoardModel returns for this
  // list is also an index into the slots.
  std::vector<int> types;
  for (ItemTileSlot* s : slots) {
    ItemTile* t = s->itemTile.get();
    types.push_back(t && t->itemData ? t->itemData->Number() : 0);
  }
  return types;
}

}  // namespace

// ---- Creation ----

GameLevelManager* GameLevelManager::CreateLevel(int levelNumber, tn::GameObject* parent) {
  // A missing or broken level has been reported; the level does not start.
  std::optional<LevelData> data = LoadLevel(tn::Engine::Get().resources(), levelNumber);
  if (!data) return nullptr;
  return CreateLevel(*data, levelNumber, parent);
}

GameLevelManager* GameLevelManager::CreateLevel(const LevelData& data, int levelNumber, tn::GameObject* parent) {
  return LevelObject::Build(data, levelNumber, parent);
}

void GameLevelManager::Awake() {
  // The board made last becomes the current one. The snapshot callback looks up instance when it
  // is called and keeps no pointer to this board.
  instance = this;
  tn::SnapshotRegistry::Set("board", [](nlohmann::json& game) {
    if (instance) BoardSnapshot::Write(*instance, game);
  });
}

void GameLevelManager::OnDestroy() {
  // A board that has already been replaced must not clear its successor's instance or snapshot
  // entry.
  if (instance != this) return;
  instance = nullptr;
  tn::SnapshotRegistry::Remove("board");
}

void GameLevelManager::InitSlotPosition(tn::Vec3 pos) {
  posSlotBG = pos;
  // Moves the bar's parent in height alone: its x and z go to 0, while posSlotBG keeps the whole
  // position.
  if (slotBG && slotBG->parent()) slotBG->parent()->transform().SetPosition({0, pos.y, 0});
}

// ---- Board generation ----

void GameLevelManager::Start() {
  if (slotBG) {
    slotBG->SetActive(false);
    if (Config::CheckTutorial_1()) TileSprites::SetLayer(TileSprites::Renderer(slotBG), "TutUI");
  }
  // Must come before ReadDataTileMap, which goes on to plan the floors' entrances from the sides
  // drawn here.
  InitListMoveType();
  ReadDataTileMap();
  FloorEntrance::StartSlotBar(*this);
}

void GameLevelManager::InitListMoveType() {
  Config::listStartMoveType.clear();
  using S = Config::START_MOVE_TYPE;
  std::vector<S> rest{S::TOP, S::BOTTOM, S::RIGHT, S::LEFT};
  std::vector<S> order;
  tn::Random& rng = tn::Engine::Get().random();
  // Draws without putting back, so four floors get four different sides; a fifth floor repeats the
  // first one's.
  for (int k = 0; k < 4; ++k) {
    int r = rng.Range(0, static_cast<int>(rest.size()));
    order.push_back(rest[static_cast<size_t>(r)]);
    rest.erase(rest.begin() + r);
  }
  for (size_t i = 0; i < listFloors.size(); ++i) Config::listStartMoveType.push_back(order[i % 4]);
}

void GameLevelManager::ReadDataTileMap() {
  listItemTileDatas.clear();
  // Level data put together from this board's own fields, so the model works on the same floors
  // and types as the scene.
  LevelData data;
  data.config = configLevelGame;
  for (const ItemData* d : listItemDataOnMaps) data.items.push_back(d->Number());
  data.floors = listTileMaps;
  model.emplace(data, level);
  // The model's cells in reading order; level 1's tutorial cells come with the deal.
  const int cells = model->Size() - (model->HasTutorialCells() ? 3 : 0);
  for (int i = 0; i < cells; ++i) {
    const BoardTile& t = model->Tiles()[static_cast<size_t>(i)];
    listItemTileDatas.emplace_back(t.floor, t.indexOnMap, std::pair{t.x, t.y});
  }
  if (isPlayTest) {
    // Tall boards: the tallest column over all floors decides.
    const int height = BoardGeometry::TallestColumn(listTileMaps);
    if (height >= 9 && boardRoot) {
      boardRoot->transform().SetLocalScale(1.0f);
      boardRoot->transform().SetLocalPosition({0, -0.5f, 0});
      // Sets the bar's height in world space again after the root has been scaled and moved.
      InitSlotPosition({posSlotBG.x, posSlotBG.y, 0});
    }
  }
  if (tileMapGroup) tileMapGroup->SetActive(false);
  GenerateItemData();
}

// Checks the cells, deals and makes the tiles. Each early return leaves the board without tiles
// and without the hand-over, so the controller is not told to start. At level 1 the tutorial cells
// are not in the count yet; being three, they keep it a multiple of three.
void GameLevelManager::GenerateItemData() {
  const int n = static_cast<int>(listItemTileDatas.size());
  if (n % 3 != 0) {
    Report("Số phần tử phải là x3: " + std::to_string(n));
    return;
  }
  // Needs its own check, because 0 passes the test for multiples of three.
  if (n == 0) {
    // An empty board could never be won: play must not start on it.
    Report("level " + std::to_string(level) + " has no tiles");
    return;
  }
  if (listItemDataOnMaps.empty()) {
    Report("level " + std::to_string(level) + " lists no item types");
    return;
  }
  if (level == 1 && listFloors.size() < 2) {
    Report("level 1 needs a second floor for its tutorial tiles");
    return;
  }
  DealModel();
  if (level == 1) {
    // The three tutorial cells, the last of the model's.
    for (size_t j = listItemTileDatas.size(); j < model->Tiles().size(); ++j)
      listItemTileDatas.emplace_back(model->Tiles()[j].floor, model->Tiles()[j].indexOnMap, std::pair{model->Tiles()[j].x, model->Tiles()[j].y});
    listItemTile_Tutorials.clear();
  }
  // Relies on both lists having the same order: cell j takes the type the model dealt to its tile
  // j, so reordering either list would make the pictures disagree with the model.
  for (size_t j = 0; j < listItemTileDatas.size(); ++j)
    listItemTileDatas[j].itemData = ItemData::Get(model->Tiles()[j].type);
  FloorGenerateItemTileDatas();
}

// Gives the model's cells their types. Other levels than the first go through ProvenDeal; if that
// finds no playable deal, the level is still played and the failure only reported.
void GameLevelManager::DealModel() {
  tn::Random& rng = tn::Engine::Get().random();
  const TripleDeal::DrawBelow draw = [&rng](int below) { return rng.Range(0, below); };
  if (level == 1) {
    // The tutorial's deal stays as it is: its three tiles go first whatever lies below.
    model->Deal(draw);
    // Records one try without a verdict, since the solver is not asked about this deal.
    dealProof = ProvenDeal{1, BoardSolver::Answer::Unknown, 0};
    return;
  }
  dealProof = ProvenDeal::Deal(*model, draw);
  if (!dealProof.Playable())
    Report("level " + std::to_string(level) + ": no deal in " + std::to_string(dealProof.tries) +
           " tries can be won; playing the last one");
}

// Makes one tile per cell, wires its callbacks to this board, then shades the covered ones and
// starts the sounds and the hand-over. Without a tile template nothing starts.
void GameLevelManager::FloorGenerateItemTileDatas() {
  const bool tutorial = Config::CheckTutorial_1();
  const int n = static_cast<int>(listItemTileDatas.size());
  if (!itemTilePrefab) {
    Report("level " + std::to_string(level) + ": no tile template");
    return;
  }
  // Must run before the loop, which copies each floor's offset to its tiles.
  PlanFloorEntrances();
  // Filled with nulls to full size first, so a cell skipped below leaves a gap and the later tiles
  // keep their cell's number as index.
  tilesByIndex_.assign(static_cast<size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    const ItemTileData& cell = listItemTileDatas[static_cast<size_t>(i)];
    if (cell.floorIndex < 0 || cell.floorIndex >= static_cast<int>(listFloors.size())) continue;
    ItemTile* tile = itemTilePrefab(listFloors[static_cast<size_t>(cell.floorIndex)], std::to_string(i));
    if (static_cast<size_t>(cell.floorIndex) < listStartOffsets.size())
      tile->startOffset = listStartOffsets[static_cast<size_t>(cell.floorIndex)];
    // The callbacks hold a reference and test it when called, so a tile that outlives the board
    // does nothing.
    tile->pickHandler = [board = tn::Ref<GameLevelManager>(this)](ItemTile* t) {
      if (board) board->PickTile(t);
    };
    if (tile->itemTileCheckCollision)
      tile->itemTileCheckCollision->onResting = [board = tn::Ref<GameLevelManager>(this)](ItemTile* t, bool resting) {
        if (board) board->OnTileResting(t, resting);
      };
    tilesByIndex_[static_cast<size_t>(i)] = tn::Ref<ItemTile>(tile);
    tile->InitTile(i, cell.indexOnMap, cell.floorIndex, cell.posTile, cell.itemData);
    // The tutorial cells were appended last: with 21 cells they are 18, 19 and 20.
    if (tutorial && i >= n - 3) {
      listItemTile_Tutorials.push_back(tile);
      tile->SetItemTileTut();
    }
  }
  // A tile that will rest under another is shaded from its first frame, not all at once
  // when the floors land.
  for (int i = 0; i < n; ++i) BoardCovering::Show(*this, i);
  FloorEntrance::PlaySounds(*this);
  boardCreated = true;
  StartRoutine(HandOverRoutine(HandOverDelay()));
}

void GameLevelManager::PlanFloorEntrances() { FloorEntrance::Plan(*this); }

// Three floors give 3 * 0.04 + 1.05 = 1.17 s.
float GameLevelManager::HandOverDelay() const { return static_cast<float>(listFloors.size()) * 0.04f + 1.05f; }

tn::Routine GameLevelManager::HandOverRoutine(float delay) {
  co_await tn::WaitSeconds(delay);
  // The controller is read after the wait, so one attached during the fly-in is told too.
  if (controller) controller->SetStartPlayingGame();
}

// Reads the scene and not tilesByIndex_: a picked tile becomes a child of its slot and so drops
// out here. Children already marked destroyed are skipped, as they can still hang under a floor.
std::vector<ItemTile*> GameLevelManager::TilesOnBoard() const {
  std::vector<ItemTile*> out;
  for (tn::GameObject* floor : listFloors)
    for (tn::GameObject* child : floor->children())
      if (auto* t = child->GetComponent<ItemTile>(); t && !child->destroyed()) out.push_back(t);
  return out;
}

// ---- Covering ----

ItemTile* GameLevelManager::TileByIndex(int i) const {
  // Callers must expect null: for an index out of range, a cell that was skipped and a tile since
  // destroyed.
  if (i < 0 || i >= static_cast<int>(tilesByIndex_.size())) return nullptr;
  return tilesByIndex_[static_cast<size_t>(i)].get();
}

void GameLevelManager::OnTileResting(ItemTile* tile, bool resting) { BoardCovering::OnResting(*this, tile, resting); }

// ---- Picking and the slot bar ----

void GameLevelManager::PickTile(ItemTile* itemTile) {
  if (!itemTile) return;
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  // A tile standing in the bar is in the SLOT state, so a tap on it does nothing.
  if (itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
  if (Config::CheckTutorial_1() && !itemTile->isTileTutorial) return;
  if (itemTile->isTileTutorial) SetNextTut1(itemTile);
  if (ItemTile::TutorialPointerShown()) return;
  // The room must be checked before LeaveBoard: AddItemSlot does nothing on a full bar, and the
  // tile would have left the board without getting a slot.
  if (!IsItemTileMoveToSlot()) {
    if (debugLog) std::fprintf(stderr, "Chua the chuyen xuong slot\n");
    return;
  }
  if (controller) controller->HideTut_HandGuide();
  if (SoundManager* s = Sound()) s->PlaySound_BlockClick();
  itemTile->LeaveBoard();
  AddItemSlot(itemTile);
}

// Skips the checks that PickTile makes on game state, tile state, tutorial and room. The caller
// must make sure of a free slot, since the tile leaves the board before AddItemSlot looks for one.
void GameLevelManager::SetItemTileSuggest(ItemTile* itemTile) {
  if (!itemTile) return;
  itemTile->LeaveBoard();
  AddItemSlot(itemTile);
}

bool GameLevelManager::IsItemTileMoveToSlot() const {
  // A slot is inserted at the pick, not at the landing, so tiles still flying count as well and
  // quick picks cannot overfill the bar.
  return static_cast<int>(listItemSlots.size()) < BoardGeometry::SLOT_COUNT;
}

int GameLevelManager::FindIndexAddItemTileSlot(const ItemTile* itemTile) const {
  // A tile without a type goes to the right end; for the others the model decides, so the bar on
  // screen fills by the model's rule.
  if (!itemTile->itemData) return static_cast<int>(listItemSlots.size());
  return BoardModel::FindPlace(BarTypes(listItemSlots), itemTile->itemData->Number());
}

// Makes a slot at the tile's place, hangs the tile under it and starts its flight; the landing
// continues in SetMoveItemSlot_Finished. The bar's list changes at once, so a pick made during the
// flight already sees this tile.
void GameLevelManager::AddItemSlot(ItemTile* itemTile) {
  if (itemTile && IsItemTileMoveToSlot() && slotParentTranform && itemTileSlotPrefab) {
    const int i = FindIndexAddItemTileSlot(itemTile);
    ItemTileSlot* slot = itemTileSlotPrefab(slotParentTranform);
    slot->transform().SetLocalPosition({BoardGeometry::SlotX(i), 0, 0});
    // Takes the tile out of its floor's children, which is what TilesOnBoard and CheckGameFinished
    // go by.
    itemTile->gameObject()->SetParent(slot->gameObject(), true);
    slot->SetItemTile(itemTile);
    itemTile->SetMoveToSlot(i, [board = tn::Ref<GameLevelManager>(this), tile = tn::Ref<ItemTile>(itemTile)] {
      if (board && tile) board->SetMoveItemSlot_Finished(tile.get());
    });
    // This list grows in the order of the picks, while listItemSlots below is ordered by place in
    // the bar.
    listCheckUndo_ItemTileSlots.push_back(slot);
    listItemSlots.insert(listItemSlots.begin() + i, slot);
    // The insertion moved every slot from place i on one place to the right; this gives them the
    // positions that go with their new indices.
    Invoke([this] { SetListItemSlot_ResetPosition_Now(); }, 0.01f);
  }
  if (Config::CheckTutorial_2() && controller) controller->ShowTut2();
}

std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(const ItemTile* _itemTile) const {
  std::vector<ItemTileSlot*> out;
  if (!_itemTile || !_itemTile->itemData) return out;
  // The places found are turned back into slots in the order given. The caller takes any size but
  // three for no match.
  for (int place : BoardModel::FindTriple(BarTypes(listItemSlots), _itemTile->itemData->Number()))
    out.push_back(listItemSlots[static_cast<size_t>(place)]);
  return out;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(const ItemData* itemData) const {
  int n = 0;
  for (ItemTileSlot* s : listItemSlots)
    if (ItemTile* t = s->itemTile.get(); t && t->itemData == itemData) ++n;
  return n;
}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* _itemTile) {
  // Searches again at each landing, for the landed tile's type alone, because the bar may have
  // changed during the flight.
  std::vector<ItemTileSlot*> m = FindMatch3_ItemTile_Slots(_itemTile);
  if (m.size() != 3) {
    StartRoutine(CheckGameOver_IEnumerator());
    return;
  }
  // Without a counter each match plays as a first one, with combo 1.
  const int combo = ComboCounter::instance ? ComboCounter::instance->OnMatch() : 1;
  // The outer two slide onto the middle one, in bar order.
  ItemTileSlot* middle = m[1];
  // Both lists drop the three slots before their closing animation ends. Their places are free for
  // the next pick at once, and the undo list no longer holds a matched slot.
  for (ItemTileSlot* s : m) {
    listItemSlots.erase(std::remove(listItemSlots.begin(), listItemSlots.end(), s), listItemSlots.end());
    listCheckUndo_ItemTileSlots.erase(
        std::remove(listCheckUndo_ItemTileSlots.begin(), listCheckUndo_ItemTileSlots.end(), s),
        listCheckUndo_ItemTileSlots.end());
    s->SetItemSlot_Match3(middle);
  }
  if (auto* fx = gameObject()->GetComponent<MatchBurst>()) fx->OnMatch(m, combo);
  // Closes the gap after 0.3 s, leaving the three time to slide together. A pick in the meantime
  // moves the slots sooner, through its own reset.
  SetListItemSlot_ResetPosition();
  // Started after each match, as the win is tested nowhere else in this class.
  StartRoutine(CheckGameWin());
  if (SoundManager* s = Sound()) s->PlaySound_FreeBlock_Combo(combo);
  if (controller)
    if (StarGroup* stars = controller->GetStarGroup()) stars->AddScore();
}

bool GameLevelManager::CheckGameFinished() const {
  // Picked tiles hang under their slots, so floors without living children mean that all have been
  // picked. The bar itself is not looked at.
  for (tn::GameObject* floor : listFloors)
    for (tn::GameObject* child : floor->children())
      if (!child->destroyed()) return false;
  return true;
}

bool GameLevelManager::CheckGameOver() const {
  // A triple whose last tile is still flying will match when it lands.
  return BoardModel::IsFullWithoutTriple(BarTypes(listItemSlots));
}

tn::Routine GameLevelManager::CheckGameWin() {
  // Decided at the moment of the match and kept over the wait; the clearing sound plays at once,
  // the controller hears half a second later.
  const bool won = CheckGameFinished();
  if (won)
    if (SoundManager* s = Sound()) s->PlaySound_Clear();
  co_await tn::WaitSeconds(0.5f);
  if (won) SetGameWin();
}

// The verdict comes one second after the landing that filled the bar, whatever the
// rhythm of the picks: a check started by an earlier landing, or one that ends while a
// tile is still on its way, leaves the verdict to the check of the last landing.
tn::Routine GameLevelManager::CheckGameOver_IEnumerator() {
  // Each check takes a number, and the newest alone may speak. With landings at 0 s and 0.6 s, the
  // first check wakes at 1 s, finds number 2 and stops; the second decides at 1.6 s.
  const int check = ++lossChecks_;
  // The sound goes by the bar being full at the landing and does not wait for the verdict.
  if (!IsItemTileMoveToSlot())
    if (SoundManager* s = Sound()) s->PlaySound_NoMoreMove();
  co_await tn::WaitSeconds(1.0f);
  if (check != lossChecks_) co_return;
  for (ItemTileSlot* s : listItemSlots)
    if (ItemTile* t = s->itemTile.get(); t && t->itemTileState != Config::ITEMTILE_STATE::SLOT) co_return;
  // Reads the bar afresh after the wait, so a place freed during that second prevents the loss.
  if (CheckGameOver()) SetGameOver();
}

void GameLevelManager::SetGameWin() {
  if (controller) controller->SetGameWin();
}

void GameLevelManager::SetGameOver() {
  if (controller) controller->SetGameLose();
}

void GameLevelManager::SetListItemSlot_ResetPosition() { StartRoutine(ResetPositionLater(0.3f)); }

tn::Routine GameLevelManager::ResetPositionLater(float delay) {
  co_await tn::WaitSeconds(delay);
  SetListItemSlot_ResetPosition_Now();
}

void GameLevelManager::SetListItemSlot_ResetPosition_Now() {
  // Hands each slot its current index; it must follow any insertion into or removal from the list,
  // or slots keep their old places on screen.
  for (size_t i = 0; i < listItemSlots.size(); ++i) listItemSlots[i]->ResetPosSlot(static_cast<int>(i));
}

// ---- Tutorial 1 and the boosters ----

void GameLevelManager::ShowTut1_HandGuild() { BoardTutorial::ShowHand(*this); }
void GameLevelManager::SetNextTut1(ItemTile* itemTile) { BoardTutorial::Next(*this, itemTile); }
void GameLevelManager::SetUndo() { BoardBoosters::Undo(*this); }
void GameLevelManager::SetUndoAll() { BoardBoosters::UndoAll(*this); }
void GameLevelManager::SetShuffle() { BoardBoosters::Shuffle(*this); }
void GameLevelManager::SetSuggest() { BoardBoosters::Suggest(*this); }
// Asks for a suggestion and throws the result away; true means at least one tile was found.
bool GameLevelManager::CheckSuggestAvaiable() { return !BoardBoosters::FindSuggestion(*this).empty(); }
void GameLevelManager::Revive() { BoardBoosters::Revive(*this); }
