#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "tile/BoardModel.h"
#include "tile/ConfigLevelGame.h"
#include "tile/ItemTileData.h"
#include "tile/ItemTilesByType.h"
#include "tile/LevelData.h"
#include "tile/ProvenDeal.h"
#include "platform/ResetRegistry.h"

struct ItemData;
class ItemTile;
class ItemTileSlot;
class GameBoardListener;

// The board of one level: builds it from the level's cells (deal in triples, proven
// winnable, fly-in), owns the slot bar with the match, win and loss checks, and the
// boosters' working data. The rules (covering, the deal, the bar's placing, matching
// and verdict) are its BoardModel's; the boosters' work is BoardBoosters', tutorial 1's
// hand BoardTutorial's and the floors' way in FloorEntrance's.
//
// Object layout (created by CreateLevel):
//   Level<n>               this component; never moved or scaled
//     Board                the level's own transform (scale, position; the board fit moves it)
//       TileMapGroup       authoring data, hidden once read
//       Floor0, Floor1...  listFloors: floor containers at their offsets; tiles are their children
//     SlotBar              the slot bar's root, placed by InitSlotPosition
//       SlotBG             slotBG
//       Slots              slotParentTranform: the slots, in bar order by position
class GameLevelManager : public tn::Component {
 public:
  // The board of the running level.
  static inline GameLevelManager* instance = nullptr;
  // Prints the board's diagnostics (a refused pick and the like) on stderr.
  static inline bool debugLog = false;

  // Creates level n from its resource "DM_Level/Level" + n. A missing or broken file is
  // reported on stderr (file and line) and gives null: the level does not start.
  static GameLevelManager* CreateLevel(int levelNumber, tn::GameObject* parent = nullptr);
  // Creates a level object from level data already read (tests, tools).
  static GameLevelManager* CreateLevel(const LevelData& data, int levelNumber, tn::GameObject* parent = nullptr);

  // ---- Set at creation (the level's authoring data) ----
  ConfigLevelGame configLevelGame;
  std::vector<const ItemData*> listItemDataOnMaps;
  // The level's cells per floor, as the level file paints them.
  std::vector<LevelFloor> listTileMaps;
  tn::GameObject* boardRoot = nullptr;
  tn::GameObject* tileMapGroup = nullptr;
  std::vector<tn::GameObject*> listFloors;
  tn::GameObject* slotBG = nullptr;
  tn::GameObject* slotParentTranform = nullptr;
  // Templates of a tile (under its floor, named) and of a slot (under the slots' container).
  std::function<ItemTile*(tn::GameObject* floor, const std::string& name)> itemTilePrefab;
  std::function<ItemTileSlot*(tn::GameObject* parent)> itemTileSlotPrefab;
  // Level number (the level-1 tutorial cells) and the controller's tall-board fit switch.
  int level = 1;
  bool isPlayTest = false;
  // The game controller; null when the board runs alone.
  GameBoardListener* controller = nullptr;

  // ---- Run time ----
  std::vector<ItemTileData> listItemTileDatas;
  // Each floor's start offset of its fly-in (floor frame): its side's, fitted on screen.
  std::vector<tn::Vec2> listStartOffsets;
  tn::Vec3 posSlotBG{};
  int indexMoveBoardStart = -1;
  // The bar's slots left to right; index = place.
  std::vector<ItemTileSlot*> listItemSlots;
  // The same slots in the order their tiles were picked.
  std::vector<ItemTileSlot*> listCheckUndo_ItemTileSlots;
  std::vector<ItemTile*> listShuffle_ItemTiles, listSuggest_ItemTiles;
  // Free tiles and all tiles of the board by type, types in order of first appearance.
  ItemTilesByType dicItemTiles, dicItemTiles_ALL;
  // Tutorial tiles still to be picked.
  std::vector<ItemTile*> listItemTile_Tutorials;
  tn::Ref<tn::GameObject> handGuild;
  // Whether the board's cells were read and its tiles created.
  bool boardCreated = false;
  // The rules model of this board, made when the cells are read: index i is cell i of
  // listItemTileDatas and the tile with indexShowTile i. It follows the live board:
  // a tile is on the model's board while it rests on its floor.
  std::optional<BoardModel> model;
  // How the deal was proven (tries, the solver's answer) and the last shuffle's.
  ProvenDeal dealProof, shuffleProof;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Places the slot bar's root at (0, pos.y, 0) and remembers pos.
  void InitSlotPosition(tn::Vec3 pos);

  // ---- Board generation (run by Start) ----
  // Gives every floor an entry side: a random order of the four sides, repeating.
  void InitListMoveType();
  // Reads the cells in reading order, applies the tall-board fit, then deals.
  void ReadDataTileMap();
  // Deals the types in triples over the cells (plus level 1's tutorial cells), then creates the tiles.
  void GenerateItemData();
  // Creates one tile per cell, lets the floors fly in and hands over to the controller.
  void FloorGenerateItemTileDatas();
  // Fits each floor's way in to the main camera's view between the header and the
  // boosters' footer, so no floor is cut by the screen's edge or passes under the HUD
  // on its way (nothing to fit without a camera: the sides' offsets).
  void PlanFloorEntrances();

  // ---- Picking and the slot bar ----
  // A tap's pick attempt: into the bar when play, the tutorials and the bar's room allow it.
  void PickTile(ItemTile* itemTile);
  // Takes a tile into the bar for the suggest booster (no sound, no checks, covered or not).
  void SetItemTileSuggest(ItemTile* itemTile);
  // Whether the bar has room for a pick (fewer than 7 slots).
  bool IsItemTileMoveToSlot() const;
  // Puts a picked or suggested tile into the bar next to its equals and starts its flight;
  // its landing comes back to SetMoveItemSlot_Finished.
  void AddItemSlot(ItemTile* itemTile);
  // The place for a new tile: right after the last tile of its type, else the right end.
  int FindIndexAddItemTileSlot(const ItemTile* itemTile) const;
  // A tile has landed in the bar: match or loss check.
  void SetMoveItemSlot_Finished(ItemTile* _itemTile);
  // Up to three slots of the tile's type, left to right.
  std::vector<ItemTileSlot*> FindMatch3_ItemTile_Slots(const ItemTile* _itemTile) const;
  // How many slots hold a tile of this very item record.
  int CountItemTileSlot_Have_ItemData(const ItemData* itemData) const;
  // No tile left on any floor.
  bool CheckGameFinished() const;
  // The bar is full and holds no triple.
  bool CheckGameOver() const;
  void SetGameWin();
  void SetGameOver();
  // Re-lays the bar 0.3 s from now (after a match), or now.
  void SetListItemSlot_ResetPosition();
  void SetListItemSlot_ResetPosition_Now();

  // ---- Tutorial 1 ----
  // Shows the pointing hand on the first remaining tutorial tile.
  void ShowTut1_HandGuild();
  // A tutorial tile was picked: the hand moves on, or tutorial 1 ends.
  void SetNextTut1(ItemTile* itemTile);

  // ---- Boosters (the work is BoardBoosters') ----
  // Whether there is a picked tile to take back.
  bool CheckUndoAvaiable() const { return !listCheckUndo_ItemTileSlots.empty(); }
  // Takes the most recently picked tile still in the bar back to its cell.
  void SetUndo();
  // Takes every tile of the bar back to its cell at once.
  void SetUndoAll();
  // Deals the pictures of the tiles on the board anew.
  void SetShuffle();
  // Searches for a suggestion and, if found, takes its tiles into the bar.
  void SetSuggest();
  // Whether a suggestion search would find tiles (moves nothing).
  bool CheckSuggestAvaiable();
  // Continue after a loss: the bar's tiles back at once, then a shuffle.
  void Revive();

  // A tile came to rest on its floor (landing, undo) or left it (pick, suggest): the
  // model counts it, and the tiles below it are covered, or freed 0.1 s later.
  void OnTileResting(ItemTile* tile, bool resting);
  // The tile of cell i, or null.
  ItemTile* TileByIndex(int i) const;

  // Every tile on the board: each floor container's tile children, floor by floor.
  std::vector<ItemTile*> TilesOnBoard() const;
  // Hold and wait of the hand-over after the tiles are created.
  float HandOverDelay() const;

 private:
  tn::Routine HandOverRoutine(float delay);
  tn::Routine CheckGameWin();
  tn::Routine CheckGameOver_IEnumerator();
  tn::Routine ResetPositionLater(float delay);
  // Deals the model, proven winnable (level 1's tutorial deal as it is).
  void DealModel();

  // Counts landings without a match: only the check of the latest one may judge.
  int lossChecks_ = 0;
  std::vector<tn::Ref<ItemTile>> tilesByIndex_;
};

TN_RESET_INSTANCE(GameLevelManager);
