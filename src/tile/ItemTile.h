#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/tween/Sequence.h"
#include "shell/Config.h"
#include "tile/BoardGeometry.h"

namespace tn {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace tn
struct ItemData;
class ItemTileCheckCollision;

// One tile of the board: rests in a cell, is picked when nothing covers it, flies into
// the slot bar, vanishes in a triple or flies back by undo.
class ItemTile : public tn::Component {
 public:
  static constexpr float TILE_SIZE = BoardGeometry::TILE_SIZE;

  // Builds a tile object (touch collider, visual group with background, picture and
  // shadow, inactive covering checker) under a floor container.
  static ItemTile* Create(tn::GameObject* parent, const std::string& name);

  tn::SpriteRenderer* bg = nullptr;
  tn::SpriteRenderer* icon = nullptr;
  tn::SpriteRenderer* shadow = nullptr;
  tn::GameObject* objGroup = nullptr;
  ItemTileCheckCollision* itemTileCheckCollision = nullptr;
  int indexOnMap = 0;
  int indexShowTile = 0;
  int floorIndex = 0;
  std::pair<int, int> posTile{0, 0};
  const ItemData* itemData = nullptr;
  float pZ = 0;
  tn::BoxCollider2D* touchCollider2D = nullptr;
  Config::ITEMTILE_STATE itemTileState = Config::ITEMTILE_STATE::START;
  bool isCheckTouchCount = false;
  bool isMouseDown = false;
  bool isTileTutorial = false;
  // Where the tile starts its fly-in from its cell, in the floor's frame; unset, its
  // floor's side gives it. The board sets it so the floor stays on screen.
  std::optional<tn::Vec2> startOffset;
  // Answers a pick attempt; the board that creates the tile installs it.
  std::function<void(ItemTile*)> pickHandler;
  // The running animation of each kind.
  tn::Sequence moveToSlot_Sequence, match_Sequence, moveUndo_Sequence, moveShuffle_Sequence;

  void Awake() override;
  void Update() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseUpAsButton() override;

  // Stores the cell and its type, loads the picture and puts the tile on its floor layer.
  void InitTile(int _indexShow, int _indexOnMap, int _floorIndex, std::pair<int, int> _posTile, const ItemData* _itemData);
  // Starts the fly-in from the floor's entry side; the checker comes on at landing.
  void ShowTile();

  // Enables or disables the touch collider (the tile is free exactly while enabled).
  void SetTouch_Avaiable(bool on);
  bool GetTouch_Avaiable() const;
  void SetShadow_Avaiable(bool on);
  // Frees the tile 0.1 s from now, unless it got covered or left the board meanwhile.
  void SetTouch_Enable();
  // A pick attempt (a tap): the board decides through pickHandler.
  void SetTouchItemTile();
  // Leaves its cell for the bar: checker off (frees the tiles below), move layer, no touch.
  void LeaveBoard();
  // Whether tutorial 2, 3 or 4 holds every tile while its pointer is on screen.
  static bool TutorialPointerShown();

  void SetLayer_Floor();
  void SetLayer_Hover();
  void SetLayer_Move();
  void SetOrderLayer_Floor();
  void SetOrderLayer_Move(int indexSlot);
  // Same as SetOrderLayer_Move: the slot bar re-lays the bar through it.
  void ResetPosSlot(int indexSlot) { SetOrderLayer_Move(indexSlot); }

  // Flight into slot indexSlot, then landed; the bar has already made the tile a child of the slot.
  void SetMoveToSlot(int indexSlot, std::function<void()> landed);
  // Vanishing in a triple, then done.
  // The vanishing of a matched tile over MATCH_SECONDS: it slides to `meet` (a point
  // in its slot's frame: the middle tile of the triple), swells as the three meet at
  // MATCH_MEET_SECONDS, then shrinks away; then `done`.
  void SetItemTile_Match3(std::function<void()> done, tn::Vec3 meet = {0, 0, 0});
  static constexpr float MATCH_SECONDS = 0.3f, MATCH_MEET_SECONDS = 0.14f;
  // Flight back to the cell; the tile is already a child of its floor again.
  void SetItemTile_Undo();
  // Back in the cell at once.
  void SetItemTile_Undo_Now();
  // Takes a new picture type halfway through a 0.3 s turn.
  void SetItemTile_Shuffle(const ItemData* _itemData);
  // Becomes a tutorial tile: from now on it uses the tutorial layers.
  void SetItemTileTut();

  // The layer and order the tile's three sprites are on.
  const std::string& layerName() const { return layer_; }
  int sortingOrder() const { return order_; }
  // Resting position in the floor's frame.
  tn::Vec3 RestPosition() const;
  tn::GameObject* checkerObject() const;
  bool shadowShown() const;

 private:
  void SetLayer(const std::string& layer);
  void SetOrder(int order);
  void SetItemTile_Undo_Finished();
  void Unhover();
  void LoadPicture();
  // Stops every running animation of the tile's own transform.
  void KillTweens();
  float RandomTilt() const;

  std::string layer_ = "Default";
  int order_ = 0;
};
