/*
 * Builds one level as a tree of game objects, deals item types over its cells and runs the slot
 * bar until a win or a loss. CreateLevel makes the objects and copies the level data in; Start
 * then picks entry sides, reads the cells, deals the items and creates the tiles, and a delayed
 * routine tells the controller that play may begin. A pick moves a tile from its floor to a new
 * slot, and its landing leads either to a match with a win check or to a delayed loss check. Being
 * a child of a floor is what makes a tile count as on the board.
 */
#include "tile/GameLevelManager.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SnapshotRegistry.h"
#include "shell/SoundManager.h"
#include "tile/BarDanger.h"
#include "tile/BoardGeometry.h"
#include "tile/BoardSnapshot.h"
#include "tile/ComboCounter.h"
#include "tile/GameBoardListener.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/LevelFit.h"
#include "tile/LevelLoader.h"
#include "tile/LevelParser.h"
#include "tile/MatchBurst.h"
#include "tile/StarGroup.h"
#include "tile/TileTapFeel.h"
#include "platform/tween/TransformTweens.h"
#include "tile/TileSprites.h"
#include "tile/TripleDeal.h"

namespace {

// Gives null when there is no sound manager, so callers test the result before playing anything.
SoundManager* Sound() { return SoundManager::instance; }

void Report(const std::string& what) { std::fprintf(stderr, "tilenest: %s\n", what.c_str()); }

}  // namespace

// ---- Creation ----

GameLevelManager* GameLevelManager::CreateLevel(int levelNumber, tn::GameObject* parent) {
  // A missing or broken level has been reported; the level does not start.
  std::optional<LevelData> data = LoadLevel(tn::Engine::Get().resources(), levelNumber);
  if (!data) return nullptr;
  return CreateLevel(*data, levelNumber, parent);
}

// Expects data that has already been read. Builds the object tree first and the component last, so
// that the references to board, floors and bar can be handed over in one go.
GameLevelManager* GameLevelManager::CreateLevel(const LevelData& data, int levelNumber, tn::GameObject* parent) {
  BoardGeometry::EnsureSortingLayers(tn::Engine::Get().sortingLayers(), static_cast<int>(data.floors.size()));
  tn::GameObject* root = tn::GameObject::Create("Level" + std::to_string(levelNumber), parent);
  tn::GameObject* board = tn::GameObject::Create("Board", root);
  board->transform().SetLocalPosition({data.posX, data.posY, 0});
  board->transform().SetLocalScale(data.scale);
  tn::GameObject* maps = tn::GameObject::Create("TileMapGroup", board);
  std::vector<tn::GameObject*> floors;
  for (size_t f = 0; f < data.floors.size(); ++f) {
    tn::GameObject* floor = tn::GameObject::Create("Floor" + std::to_string(f), board);
    floor->transform().SetLocalPosition({data.floors[f].offsetX, data.floors[f].offsetY, 0});
    floors.push_back(floor);
  }
  tn::GameObject* bar = tn::GameObject::Create("SlotBar", root);
  tn::GameObject* bg = tn::GameObject::Create("SlotBG", bar);
  TileSprites::AddSprite(bg, "Sprite/ui/slotbar", {8.8f, 1.55f});
  tn::GameObject* slots = tn::GameObject::Create("Slots", bar);

  // The fields are filled only after the component has been added, so Awake may not count on them.
  // Start builds the board from them and needs them complete.
  auto* m = root->AddComponent<GameLevelManager>();
  root->AddComponent<MatchBurst>();
  root->AddComponent<TileTapFeel>();
  bar->AddComponent<BarDanger>();
  m->configLevelGame = data.config;
  // Types without an item record are dropped, so the list can be shorter than data.items. If
  // nothing remains, GenerateItemData refuses the level.
  for (int t : data.items)
    if (const ItemData* d = ItemData::Get(t)) m->listItemDataOnMaps.push_back(d);
  m->listTileMaps = data.floors;
  m->boardRoot = board;
  m->tileMapGroup = maps;
  m->listFloors = floors;
  m->slotBG = bg;
  m->slotParentTranform = slots;
  m->itemTilePrefab = &ItemTile::Create;
  m->itemTileSlotPrefab = &ItemTileSlot::Create;
  m->level = levelNumber;
  return m;
}

void GameLevelManager::Awake() {
  instance = this;
  // The callback captures no board and goes through instance, so it writes whichever board is
  // current when a snapshot is taken, and nothing when there is none.
  tn::SnapshotRegistry::Set("board", [](nlohmann::json& game) {
    if (instance) BoardSnapshot::Write(*instance, game);
  });
}

void GameLevelManager::OnDestroy() {
  // If another board has become the instance in the meantime, the destruction of this one must not
  // clear that pointer or remove the snapshot entry.
  if (instance != this) return;
  instance = nullptr;
  tn::SnapshotRegistry::Remove("board");
}

void GameLevelManager::InitSlotPosition(tn::Vec3 pos) {
  posSlotBG = pos;
  // Moves the parent of the background, so the slots container travels with it. Only the height is
  // used; the bar stays centred at x 0.
  if (slotBG && slotBG->parent()) slotBG->parent()->transform().SetPosition({0, pos.y, 0});
}

// ---- Board generation ----

void GameLevelManager::Start() {
  if (slotBG) {
    slotBG->SetActive(false);
    // While tutorial 1 is due the bar is drawn on the tutorial layer; SetNextTut1 puts it back on
    // "Default" after the last tutorial tile.
    if (Config::CheckTutorial_1()) TileSprites::SetLayer(TileSprites::Renderer(slotBG), "TutUI");
  }
  // The sides must be drawn before the cells are read, because reading ends in tile creation and
  // PlanFloorEntrances looks up each floor's side. Both steps draw from the engine's random
  // generator, so swapping them would also change the deal for a given seed.
  InitListMoveType();
  ReadDataTileMap();
  StartSlotBarEntrance();
}

// The empty bar stands from the first frame, so the screen never starts bare; it
// settles with a small bounce at the moment it used to slide in.
void GameLevelManager::StartSlotBarEntrance() {
  if (!slotBG) return;
  slotBG->SetActive(true);
  Invoke(
      [this] {
        tn::DOPunchScale(slotBG->transform(), {0.04f, 0.08f, 0}, 0.4f, 3, 0.5f);
      },
      0.5f);
}

void GameLevelManager::InitListMoveType() {
  Config::listStartMoveType.clear();
  using S = Config::START_MOVE_TYPE;
  std::vector<S> rest{S::TOP, S::BOTTOM, S::RIGHT, S::LEFT};
  std::vector<S> order;
  tn::Random& rng = tn::Engine::Get().random();
  // Draws without putting back, so the first four floors come from four different sides.
  for (int k = 0; k < 4; ++k) {
    int r = rng.Range(0, static_cast<int>(rest.size()));
    order.push_back(rest[static_cast<size_t>(r)]);
    rest.erase(rest.begin() + r);
  }
  // From the fifth floor on the order repeats: with BOTTOM, LEFT, TOP, RIGHT, floor 4 enters from
  // the bottom again and floor 5 from the left.
  for (size_t i = 0; i < listFloors.size(); ++i) Config::listStartMoveType.push_back(order[i % 4]);
}

void GameLevelManager::ReadDataTileMap() {
  listItemTileDatas.clear();
  // Numbers the cells from 1 and runs on across floors: if floor 0 has 12 cells, the first cell of
  // floor 1 gets 13.
  int c = 0;
  for (size_t f = 0; f < listTileMaps.size(); ++f) {
    // Reading order: bottom row first, left to right.
    std::vector<std::pair<int, int>> cells = listTileMaps[f].cells;
    std::sort(cells.begin(), cells.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    for (const auto& cell : cells) listItemTileDatas.emplace_back(static_cast<int>(f), ++c, cell);
  }
  if (isPlayTest) {
    // Tall boards: the tallest column over all floors decides.
    int height = 0;
    for (const LevelFloor& floor : listTileMaps) {
      std::map<int, std::pair<int, int>> span;
      for (const auto& [x, y] : floor.cells) {
        // The start values 100 and -100 are replaced by the column's first cell, which holds for
        // rows between -100 and 100.
        auto [it, fresh] = span.try_emplace(x, 100, -100);
        it->second.first = std::min(it->second.first, y);
        it->second.second = std::max(it->second.second, y);
      }
      // A column's height runs from its lowest to its highest cell, gaps included: cells at y -4
      // and 4 alone give 4 - (-4) + 1 = 9, enough for the fit below. Columns at the same x on
      // different floors are measured separately.
      for (const auto& [x, s] : span) height = std::max(height, s.second - s.first + 1);
    }
    // Replaces the level's own scale and position. This has to precede GenerateItemData, since the
    // entrance planning measures the floors where they stand in the world.
    if (height >= 9 && boardRoot) {
      boardRoot->transform().SetLocalScale(1.0f);
      boardRoot->transform().SetLocalPosition({0, -0.5f, 0});
      InitSlotPosition({posSlotBG.x, posSlotBG.y, 0});
    }
  }
  if (tileMapGroup) tileMapGroup->SetActive(false);
  GenerateItemData();
}

// Each early return leaves the level without tiles: boardCreated stays false and the hand-over to
// the controller is not started, so play does not begin.
void GameLevelManager::GenerateItemData() {
  const int n = static_cast<int>(listItemTileDatas.size());
  // Checked before level 1 adds its tutorial cells, so the painted cells must make full triples by
  // themselves.
  if (n % 3 != 0) {
    Report("Số phần tử phải là x3: " + std::to_string(n));
    return;
  }
  // Zero passes the test for multiples of three and therefore needs its own check.
  if (n == 0) {
    // An empty board could never be won: play must not start on it.
    Report("level " + std::to_string(level) + " has no tiles");
    return;
  }
  if (listItemDataOnMaps.empty()) {
    Report("level " + std::to_string(level) + " lists no item types");
    return;
  }
  // The tile loop skips cells whose floor does not exist, so without this check the tutorial tiles
  // could go missing without a report.
  if (level == 1 && listFloors.size() < 2) {
    Report("level 1 needs a second floor for its tutorial tiles");
    return;
  }
  tn::Random& rng = tn::Engine::Get().random();
  // The deal works with indices into listItemDataOnMaps, one per cell plus one for the tutorial,
  // which the code below turns into item records. The random callback returns values from 0 up to,
  // but not including, below.
  const TripleDeal deal = TripleDeal::Deal(static_cast<int>(listItemDataOnMaps.size()), n, level == 1,
                                           [&rng](int below) { return rng.Range(0, below); });
  for (size_t j = 0; j < listItemTileDatas.size(); ++j)
    listItemTileDatas[j].itemData = listItemDataOnMaps[static_cast<size_t>(deal.cells[j])];
  // The tutorial cells share one item and must be appended last, because
  // FloorGenerateItemTileDatas recognises tutorial tiles by their place at the end of the list.
  if (level == 1) {
    const ItemData* d = listItemDataOnMaps[static_cast<size_t>(deal.tutorial)];
    int index = TUTORIAL_FIRST_INDEX;
    for (const auto& cell : TUTORIAL_CELLS) {
      listItemTileDatas.emplace_back(TUTORIAL_FLOOR, index++, cell);
      listItemTileDatas.back().itemData = d;
    }
    listItemTile_Tutorials.clear();
  }
  FloorGenerateItemTileDatas();
}

void GameLevelManager::FloorGenerateItemTileDatas() {
  const bool tutorial = Config::CheckTutorial_1();
  const int n = static_cast<int>(listItemTileDatas.size());
  if (!itemTilePrefab) {
    Report("level " + std::to_string(level) + ": no tile template");
    return;
  }
  // Must come before the loop, which copies each floor's offset into its tiles.
  PlanFloorEntrances();
  for (int i = 0; i < n; ++i) {
    const ItemTileData& cell = listItemTileDatas[static_cast<size_t>(i)];
    if (cell.floorIndex < 0 || cell.floorIndex >= static_cast<int>(listFloors.size())) continue;
    ItemTile* tile = itemTilePrefab(listFloors[static_cast<size_t>(cell.floorIndex)], std::to_string(i));
    // Without a camera the offset list is empty, and a tile keeps the startOffset it was created
    // with.
    if (static_cast<size_t>(cell.floorIndex) < listStartOffsets.size())
      tile->startOffset = listStartOffsets[static_cast<size_t>(cell.floorIndex)];
    // Holds the board through a Ref, so a tap that reaches a tile after the board is gone does
    // nothing.
    tile->pickHandler = [board = tn::Ref<GameLevelManager>(this)](ItemTile* t) {
      if (board) board->PickTile(t);
    };
    tile->InitTile(i, cell.indexOnMap, cell.floorIndex, cell.posTile, cell.itemData);
    // The last three entries are the tutorial tiles: with 30 cells in the list, these are indices
    // 27, 28 and 29. They are stored in pick-hint order, the first being the one the hand points
    // at.
    if (tutorial && i >= n - 3) {
      listItemTile_Tutorials.push_back(tile);
      tile->SetItemTileTut();
    }
  }
  PlayFloorSounds();
  boardCreated = true;
  StartRoutine(HandOverRoutine(HandOverDelay()));
}

// Leaves the list either empty, when there is no main camera, or with exactly one offset per
// floor, in floor order.
void GameLevelManager::PlanFloorEntrances() {
  listStartOffsets.clear();
  const tn::Camera* camera = tn::Camera::main();
  if (!camera) return;
  const tn::Vec2 size = tn::Engine::Get().device().screenSize();
  const tn::Vec3 topLeft = camera->ScreenToWorldPoint({0, 0});
  const tn::Vec3 bottomRight = camera->ScreenToWorldPoint(size);
  // Screen y grows downwards and world y upwards, so the lower edge of the rectangle comes from
  // the bottom right corner.
  tn::Rect screen{topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
  // The header with the star meter and the boosters' footer are drawn over the board:
  // a floor on its way in stays between them, so neither cuts it.
  if (size.y > 0) {
    // Takes the tighter of the view's edge and the HUD's edge on each side. The height test above
    // keeps the aspect ratio from dividing by zero.
    screen.minY = std::max(screen.minY, FooterTopForAspect(size.x / size.y));
    screen.maxY = std::min(screen.maxY, PlayAreaForAspect(size.x / size.y).maxY);
  }
  // Each floor's tiles at rest, in world units.
  std::vector<tn::Rect> rest(listFloors.size(), tn::Rect{1e9f, 1e9f, -1e9f, -1e9f});
  for (const ItemTileData& cell : listItemTileDatas) {
    if (cell.floorIndex < 0 || cell.floorIndex >= static_cast<int>(listFloors.size())) continue;
    const tn::Transform& floor = listFloors[static_cast<size_t>(cell.floorIndex)]->transform();
    const tn::Vec2 c = BoardGeometry::CellPosition(cell.posTile.first, cell.posTile.second);
    const tn::Vec3 p = floor.TransformPoint({c.x, c.y, 0});
    // Uses the x scale for both directions, which relies on floors being scaled evenly. At a world
    // scale of 0.8 the half size is 0.4 of TILE_SIZE.
    const float half = BoardGeometry::TILE_SIZE / 2 * floor.lossyScale().x;
    tn::Rect& r = rest[static_cast<size_t>(cell.floorIndex)];
    r = {std::min(r.minX, p.x - half), std::min(r.minY, p.y - half), std::max(r.maxX, p.x + half), std::max(r.maxY, p.y + half)};
  }
  for (size_t f = 0; f < listFloors.size(); ++f) {
    const Config::START_MOVE_TYPE side =
        f < Config::listStartMoveType.size() ? Config::listStartMoveType[f] : Config::START_MOVE_TYPE::TOP;
    // The rectangles are in world units while the offset is in the floor's own frame, so the
    // floor's scale has to be passed along.
    const float unit = listFloors[f]->transform().lossyScale().x;
    // A floor without tiles still has its inverted start rectangle (minX 1e9, maxX -1e9); there is
    // nothing to fit, so it takes the plain offset of its side.
    listStartOffsets.push_back(rest[f].minX > rest[f].maxX ? BoardGeometry::StartOffset(side)
                                                          : BoardGeometry::FitStartOffset(side, rest[f], screen, unit));
  }
}

void GameLevelManager::PlayFloorSounds() {
  // One entry sound per floor that has tiles, floor f at 0.18 + 0.2 f seconds.
  std::vector<bool> has(listFloors.size(), false);
  for (const ItemTileData& cell : listItemTileDatas)
    if (cell.floorIndex >= 0 && cell.floorIndex < static_cast<int>(has.size())) has[static_cast<size_t>(cell.floorIndex)] = true;
  for (int f = 0; f < static_cast<int>(has.size()); ++f) {
    if (!has[static_cast<size_t>(f)]) continue;
    Invoke(
        [this, f] {
          // Lets the index only rise, so a floor sounds at most once, and a lower floor whose call
          // came late stays silent. The start value of -1 lets floor 0 through.
          if (f <= indexMoveBoardStart) return;
          indexMoveBoardStart = f;
          if (SoundManager* s = Sound()) s->PlaySound_ShowBoard();
        },
        0.18f + 0.2f * static_cast<float>(f));
  }
}

float GameLevelManager::HandOverDelay() const { return static_cast<float>(listFloors.size()) * 0.04f + 1.05f; }

tn::Routine GameLevelManager::HandOverRoutine(float delay) {
  co_await tn::WaitSeconds(delay);
  // The controller is read after the wait, so one attached during the fly-in is still told.
  if (controller) controller->SetStartPlayingGame();
}

// A picked tile hangs under its slot and is therefore left out; an undo that returns it to its
// floor brings it back. Children already marked as destroyed are skipped.
std::vector<ItemTile*> GameLevelManager::TilesOnBoard() const {
  std::vector<ItemTile*> out;
  for (tn::GameObject* floor : listFloors)
    for (tn::GameObject* child : floor->children())
      if (auto* t = child->GetComponent<ItemTile>(); t && !child->destroyed()) out.push_back(t);
  return out;
}

// ---- Picking and the slot bar ----

void GameLevelManager::PickTile(ItemTile* itemTile) {
  if (!itemTile) return;
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  // Refuses a tile that already lies in the bar, so one tile cannot take two slots.
  if (itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
  if (Config::CheckTutorial_1() && !itemTile->isTileTutorial) return;
  if (itemTile->isTileTutorial) SetNextTut1(itemTile);
  if (ItemTile::TutorialPointerShown()) return;
  if (!IsItemTileMoveToSlot()) {
    if (debugLog) std::fprintf(stderr, "Chua the chuyen xuong slot\n");
    return;
  }
  if (controller) controller->HideTut_HandGuide();
  if (SoundManager* s = Sound()) s->PlaySound_BlockClick();
  // Has to run while the tile is still a child of its floor; AddItemSlot moves it under the slot.
  itemTile->LeaveBoard();
  AddItemSlot(itemTile);
}

// The caller must make sure that the bar has room, as SuggestHandOver does: LeaveBoard has already
// run by the time AddItemSlot could turn the tile down.
void GameLevelManager::SetItemTileSuggest(ItemTile* itemTile) {
  if (!itemTile) return;
  itemTile->LeaveBoard();
  AddItemSlot(itemTile);
}

bool GameLevelManager::IsItemTileMoveToSlot() const {
  // A slot is listed from the moment of the pick, so tiles still in flight already use up room.
  return static_cast<int>(listItemSlots.size()) < BoardGeometry::SLOT_COUNT;
}

int GameLevelManager::FindIndexAddItemTileSlot(const ItemTile* itemTile) const {
  // Searching from the right finds the last equal tile. In a bar of A A B C a new A goes to place
  // 2, while a new D finds no equal and goes to place 4.
  for (int i = static_cast<int>(listItemSlots.size()) - 1; i >= 0; --i) {
    ItemTile* t = listItemSlots[static_cast<size_t>(i)]->itemTile.get();
    if (t && t->itemData && itemTile->itemData && t->itemData->itemType == itemTile->itemData->itemType) return i + 1;
  }
  return static_cast<int>(listItemSlots.size());
}

void GameLevelManager::AddItemSlot(ItemTile* itemTile) {
  if (itemTile && IsItemTileMoveToSlot() && slotParentTranform && itemTileSlotPrefab) {
    const int i = FindIndexAddItemTileSlot(itemTile);
    ItemTileSlot* slot = itemTileSlotPrefab(slotParentTranform);
    slot->transform().SetLocalPosition({BoardGeometry::SlotX(i), 0, 0});
    // From here on the tile no longer counts as a child of its floor, so the win check and the
    // boosters' tile lists treat it as gone from the board before it lands.
    itemTile->gameObject()->SetParent(slot->gameObject(), true);
    slot->SetItemTile(itemTile);
    // Both references are checked on landing, so a flight whose board or tile has since been
    // destroyed ends without a match or loss check.
    itemTile->SetMoveToSlot(i, [board = tn::Ref<GameLevelManager>(this), tile = tn::Ref<ItemTile>(itemTile)] {
      if (board && tile) board->SetMoveItemSlot_Finished(tile.get());
    });
    // The two lists must hold the same slots in different orders. Picking A, B and A again gives A
    // A B in the bar but A B A here, and undo takes from the end of this one.
    listCheckUndo_ItemTileSlots.push_back(slot);
    listItemSlots.insert(listItemSlots.begin() + i, slot);
    // The new slot stands at its place at once, while slots to its right still have their old
    // positions; this pass shifts them along.
    Invoke([this] { SetListItemSlot_ResetPosition_Now(); }, 0.01f);
  }
  if (Config::CheckTutorial_2() && controller) controller->ShowTut2();
}

// Compares item types, not records, and does not ask whether a tile has landed. With four equal
// tiles the leftmost three are returned and the fourth stays in the bar.
std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(const ItemTile* _itemTile) const {
  std::vector<ItemTileSlot*> out;
  if (!_itemTile || !_itemTile->itemData) return out;
  for (ItemTileSlot* s : listItemSlots) {
    ItemTile* t = s->itemTile.get();
    if (!t || !t->itemData || t->itemData->itemType != _itemTile->itemData->itemType) continue;
    out.push_back(s);
    if (out.size() == 3) break;
  }
  return out;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(const ItemData* itemData) const {
  int n = 0;
  for (ItemTileSlot* s : listItemSlots)
    if (ItemTile* t = s->itemTile.get(); t && t->itemData == itemData) ++n;
  return n;
}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* _itemTile) {
  std::vector<ItemTileSlot*> m = FindMatch3_ItemTile_Slots(_itemTile);
  if (m.size() != 3) {
    StartRoutine(CheckGameOver_IEnumerator());
    return;
  }
  // The slots leave both lists at once, before the pause and the re-laying. A full bar of 7 thus
  // has 4 slots and takes picks again immediately, and an undo cannot reach a matched tile.
  for (ItemTileSlot* s : m) {
    listItemSlots.erase(std::remove(listItemSlots.begin(), listItemSlots.end(), s), listItemSlots.end());
    listCheckUndo_ItemTileSlots.erase(
        std::remove(listCheckUndo_ItemTileSlots.begin(), listCheckUndo_ItemTileSlots.end(), s),
        listCheckUndo_ItemTileSlots.end());
    s->SetItemSlot_Match3();
  }
  // Without a combo counter every match is shown as the first of a combo.
  if (auto* fx = gameObject()->GetComponent<MatchBurst>())
    fx->OnMatch(m, ComboCounter::instance ? ComboCounter::instance->OnMatch() : 1);
  SetListItemSlot_ResetPosition();
  StartRoutine(CheckGameWin());
  if (SoundManager* s = Sound()) s->PlaySound_FreeBlock();
  if (controller)
    if (StarGroup* stars = controller->GetStarGroup()) stars->AddScore();
}

// Looks at the floors alone and ignores the bar. Any living child of a floor, not just a tile,
// keeps the board unfinished.
bool GameLevelManager::CheckGameFinished() const {
  for (tn::GameObject* floor : listFloors)
    for (tn::GameObject* child : floor->children())
      if (!child->destroyed()) return false;
  return true;
}

// With all seven places taken, A A B B C D E is a loss, while A A A B C D E is not, because a
// match is still due.
bool GameLevelManager::CheckGameOver() const {
  if (IsItemTileMoveToSlot()) return false;
  for (ItemTileSlot* s : listItemSlots) {
    ItemTile* t = s->itemTile.get();
    // A triple whose last tile is still flying will match when it lands.
    if (t && CountItemTileSlot_Have_ItemData(t->itemData) >= 3) return false;
  }
  return true;
}

tn::Routine GameLevelManager::CheckGameWin() {
  // The result is fixed before the pause, so nothing that happens during the half second changes
  // it.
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
  // Each check takes the next number and gives up if a later one has started. With landings at 0
  // and 0.4 s, check 1 wakes at 1.0 s, sees that the counter is 2 and stops; check 2 decides at
  // 1.4 s.
  const int check = ++lossChecks_;
  if (!IsItemTileMoveToSlot())
    if (SoundManager* s = Sound()) s->PlaySound_NoMoreMove();
  co_await tn::WaitSeconds(1.0f);
  if (check != lossChecks_) co_return;
  for (ItemTileSlot* s : listItemSlots)
    if (ItemTile* t = s->itemTile.get(); t && t->itemTileState != Config::ITEMTILE_STATE::SLOT) co_return;
  // The bar is judged anew after the wait, so an undo within that second frees a place and averts
  // the loss.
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
  // Reads the bar after the delay, so tiles picked or taken back in the meantime are laid out at
  // their current places.
  SetListItemSlot_ResetPosition_Now();
}

void GameLevelManager::SetListItemSlot_ResetPosition_Now() {
  // The order of listItemSlots decides; each slot's position follows from its index, which closes
  // gaps after a match or an undo.
  for (size_t i = 0; i < listItemSlots.size(); ++i) listItemSlots[i]->ResetPosSlot(static_cast<int>(i));
}

// ---- Tutorial 1 ----

void GameLevelManager::ShowTut1_HandGuild() {
  if (listItemTile_Tutorials.empty()) return;
  // The hand is created on the first call and only moved on later ones, until SetNextTut1 destroys
  // it.
  if (!handGuild) {
    tn::GameObject* hand = tn::GameObject::Create("HandGuide", gameObject());
    TileSprites::AddSprite(hand, "HandGuide", {1.6f, 1.6f});
    // Over the tutorial tiles, even while one flies.
    TileSprites::SetLayer(TileSprites::Renderer(hand), "TutMove");
    TileSprites::SetOrder(TileSprites::Renderer(hand), 30000);
    handGuild = tn::Ref<tn::GameObject>(hand);
  }
  tn::Vec3 p = listItemTile_Tutorials.front()->transform().position();
  handGuild->transform().SetPosition({p.x, p.y, 0});
}

void GameLevelManager::SetNextTut1(ItemTile* itemTile) {
  // Removing the picked tile first makes the front of the list the next target. A tile that is not
  // in the list changes nothing here.
  listItemTile_Tutorials.erase(std::remove(listItemTile_Tutorials.begin(), listItemTile_Tutorials.end(), itemTile),
                               listItemTile_Tutorials.end());
  if (!listItemTile_Tutorials.empty()) {
    if (handGuild) {
      tn::Vec3 p = listItemTile_Tutorials.front()->transform().position();
      handGuild->transform().SetPosition({p.x, p.y, 0});
    }
    return;
  }
  // Reached once no tutorial tile is left. The hand may never have been shown, so it is tested
  // before it is destroyed, and the reference is cleared so that nothing uses it afterwards.
  if (handGuild) tn::GameObject::Destroy(handGuild.get());
  handGuild = nullptr;
  if (controller) controller->HideTut1();
  if (slotBG) TileSprites::SetLayer(TileSprites::Renderer(slotBG), "Default");
}
