/*
 * Builds a board tile and carries it through its life: fly-in, resting in a cell, flight to the
 * bar, then a triple's vanishing or an undo back to the cell. The checker object links it to the
 * board's model: switching it on reports the tile as resting, switching it off as gone, so it must
 * be on only while the tile lies in its cell. Pointer events change the hover look and pass picks
 * to pickHandler; the tile decides no pick itself. Movement runs on the tile's own transform,
 * while squash, tilt and shrink run on objGroup, so both can animate together.
 */
#include "tile/ItemTile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/SpriteRenderer.h"
#include "shell/SoundManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTileCheckCollision.h"
#include "tile/TileSprites.h"

using tn::Ease;

namespace {

constexpr tn::Vec3 kCheckerPosition{0, 0, 0.5f};
// How long a floor takes to fade in at the start of its way in.
constexpr float kEntryFadeSeconds = 0.25f;

SoundManager* Sound() { return SoundManager::instance; }

}  // namespace

ItemTile* ItemTile::Create(tn::GameObject* parent, const std::string& name) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  auto* touch = o->AddComponent<tn::BoxCollider2D>();
  touch->size = {BoardGeometry::TOUCH_SIZE, BoardGeometry::TOUCH_SIZE};
  tn::GameObject* group = tn::GameObject::Create("Group", o);
  TileSprites::AddTileSprites(group);
  tn::GameObject* check = tn::GameObject::Create("Check", o);
  // Off before its component is added, because an active checker means a resting tile; ShowTile
  // switches it on at landing.
  check->SetActive(false);
  check->SetTag(ItemTileCheckCollision::TAG);
  check->transform().SetLocalPosition(kCheckerPosition);
  check->AddComponent<ItemTileCheckCollision>();
  // Added last, since Awake finds the collider, Group and Check by looking them up on the finished
  // object.
  return o->AddComponent<ItemTile>();
}

void ItemTile::Awake() {
  touchCollider2D = gameObject()->GetComponent<tn::BoxCollider2D>();
  if (touchCollider2D) touchCollider2D->SetEnabled(true);
  objGroup = gameObject()->Find("Group");
  bg = TileSprites::Renderer(gameObject()->Find("Group/BG"));
  icon = TileSprites::Renderer(gameObject()->Find("Group/Icon"));
  shadow = TileSprites::Renderer(gameObject()->Find("Group/Shadow"));
  if (tn::GameObject* check = gameObject()->Find("Check")) {
    itemTileCheckCollision = check->GetComponent<ItemTileCheckCollision>();
    if (itemTileCheckCollision) itemTileCheckCollision->itemTile = this;
    check->SetActive(false);
  }
  SetShadow_Avaiable(false);
  itemTileState = Config::ITEMTILE_STATE::START;
}

// The fields come first because the calls below read them: the cell gives the sorting order and
// resting place, the floor gives the layer and entry side, and pZ is part of the rest position.
void ItemTile::InitTile(int _indexShow, int _indexOnMap, int _floorIndex, std::pair<int, int> _posTile,
                        const ItemData* _itemData) {
  indexShowTile = _indexShow;
  indexOnMap = _indexOnMap;
  floorIndex = _floorIndex;
  posTile = _posTile;
  itemData = _itemData;
  pZ = BoardGeometry::RestingDepth(indexOnMap);
  LoadPicture();
  SetOrderLayer_Floor();
  SetLayer_Floor();
  ShowTile();
}

void ItemTile::ShowTile() {
  itemTileState = Config::ITEMTILE_STATE::START_TO_FLOOR;
  const tn::Vec3 rest = RestPosition();
  tn::Vec2 offset{0, 0};
  // An offset set by the board wins over the floor's entry side. A floor index outside the list
  // leaves the offset at zero, so the tile fades in at its cell without travelling.
  if (startOffset)
    offset = *startOffset;
  else if (floorIndex >= 0 && floorIndex < static_cast<int>(Config::listStartMoveType.size()))
    offset = BoardGeometry::StartOffset(Config::listStartMoveType[static_cast<size_t>(floorIndex)]);
  transform().SetLocalPosition({rest.x + offset.x, rest.y + offset.y, pZ});
  tn::Ref<ItemTile> self(this);
  // The floor starts outside the screen (or, with no camera to plan by, just outside
  // the board): it fades in over the first moments of its move, then flies to its place.
  const float delay = 0.04f * static_cast<float>(floorIndex);
  const double shown = tn::Engine::Get().time().time() + delay;
  auto fade = [self, shown] {
    if (!self) return;
    // Negative during the delay and clamped to 0, so a waiting tile stays invisible.
    const float t = static_cast<float>(tn::Engine::Get().time().time() - shown) / kEntryFadeSeconds;
    const float a = std::clamp(t, 0.0f, 1.0f);
    for (tn::SpriteRenderer* r : {self->bg, self->icon, self->shadow})
      if (r) r->color.a = a * (2 - a);
  };
  // Applied once by hand so the tile is transparent from the start, not just from the tween's
  // first update.
  fade();
  tn::DOLocalMove(transform(), rest, 1.0f)
      .SetEase(Ease::InBack)
      .SetDelay(delay)
      .OnUpdate(fade)
      .OnComplete([self] {
        if (!self) return;
        for (tn::SpriteRenderer* r : {self->bg, self->icon, self->shadow})
          if (r) r->color.a = 1;
        // The state turns to FLOOR before the checker goes on, because the activation reports to
        // the board and SetTouch_Enable frees a tile only in that state.
        self->itemTileState = Config::ITEMTILE_STATE::FLOOR;
        if (tn::GameObject* check = self->checkerObject()) check->SetActive(true);
      });
}

tn::Vec3 ItemTile::RestPosition() const {
  tn::Vec2 p = BoardGeometry::CellPosition(posTile.first, posTile.second);
  return {p.x, p.y, pZ};
}

tn::GameObject* ItemTile::checkerObject() const {
  return itemTileCheckCollision ? itemTileCheckCollision->gameObject() : nullptr;
}

// ---- Touch and covering ----

void ItemTile::SetTouch_Avaiable(bool on) {
  if (tn::GameObject* check = checkerObject()) check->transform().SetLocalPosition(kCheckerPosition);
  if (touchCollider2D) touchCollider2D->SetEnabled(on);
}

// A tile without a collider counts as not free.
bool ItemTile::GetTouch_Avaiable() const { return touchCollider2D && touchCollider2D->enabled(); }

void ItemTile::SetShadow_Avaiable(bool on) {
  if (tn::GameObject* s = gameObject()->Find("Group/Shadow")) s->SetActive(on);
}

bool ItemTile::shadowShown() const {
  tn::GameObject* s = gameObject()->Find("Group/Shadow");
  return s && s->activeSelf();
}

// The conditions are tested when the delay ends, not when the call is made, since the tile can be
// covered or picked within that 0.1 s.
void ItemTile::SetTouch_Enable() {
  Invoke(
      [this] {
        // Covered again or gone from the board meanwhile: stay as the checker says.
        if (itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
        // Switching the checker off resets this count to 0, so it can't tell a picked tile from an
        // uncovered one; the state test above does that.
        if (itemTileCheckCollision && itemTileCheckCollision->countCollision > 0) return;
        SetTouch_Avaiable(true);
        SetShadow_Avaiable(false);
      },
      0.1f);
}

// ---- Pointer ----

void ItemTile::OnMouseEnter() {
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  if (itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
  // While tutorial 1 runs, just its own tiles react to the pointer.
  if (Config::CheckTutorial_1() && !isTileTutorial) return;
  if (TutorialPointerShown()) return;
  // A pointer passing over without a press gives no hover.
  if (tn::Engine::Get().input().touchCount() < 1) return;
  SetLayer_Hover();
  // The finger's frame shows at once: a squash that springs up into the hover size.
  objGroup->transform().SetLocalScale(0.9f);
  tn::DOScale(objGroup->transform(), 1.1f, 0.1f).SetEase(Ease::Linear);
}

void ItemTile::OnMouseExit() { Unhover(); }

void ItemTile::OnMouseDown() { isMouseDown = true; }

void ItemTile::OnMouseUp() {
  if (isMouseDown) {
    isMouseDown = false;
    SetTouchItemTile();
  }
  // Comes after the pick: if the pick has taken the tile off the hover layer, Unhover leaves it
  // alone.
  Unhover();
}

void ItemTile::OnMouseUpAsButton() { SetTouchItemTile(); }

// Finds the moment the last touch ends: the flag is set while a touch is down and used up on the
// first frame without one. This drops a hover even when neither an exit nor a release event
// reached the tile.
void ItemTile::Update() {
  if (tn::Engine::Get().input().touchCount() > 0) {
    isCheckTouchCount = true;
    return;
  }
  if (!isCheckTouchCount) return;
  isCheckTouchCount = false;
  if (layer_ == "Hover") Unhover();
}

void ItemTile::Unhover() {
  // Without this test a late exit event would put a tile already flying to the bar back on its
  // floor layer and start a second scale tween on its group.
  if (layer_ != "Hover" && layer_ != "TutHover") return;
  SetLayer_Floor();
  tn::DOScale(objGroup->transform(), 1.0f, 0.1f).SetEase(Ease::Linear);
}

bool ItemTile::TutorialPointerShown() {
  return (Config::CheckTutorial_2() && Config::isShowTut2) || (Config::CheckTutorial_3() && Config::isShowTut3) ||
         (Config::CheckTutorial_4() && Config::isShowTut4);
}

void ItemTile::SetTouchItemTile() {
  if (pickHandler) pickHandler(this);
}

// Ends the tile's time on the board without moving it; SetMoveToSlot does the flight. Leaving
// FLOOR also makes a pending SetTouch_Enable do nothing.
void ItemTile::LeaveBoard() {
  if (tn::GameObject* check = checkerObject()) check->SetActive(false);
  SetLayer_Move();
  SetTouch_Avaiable(false);
  SetShadow_Avaiable(false);
  itemTileState = Config::ITEMTILE_STATE::MOVE_TO_SLOT;
}

// ---- Layers and orders ----

void ItemTile::SetLayer(const std::string& layer) {
  // The stored name doubles as the hover state that Unhover and Update test, so layer changes must
  // go through here rather than straight to the sprites.
  layer_ = layer;
  for (tn::SpriteRenderer* r : {bg, icon, shadow}) TileSprites::SetLayer(r, layer);
  if (tn::GameObject* check = checkerObject()) check->transform().SetLocalPosition(kCheckerPosition);
}

void ItemTile::SetOrder(int order) {
  order_ = order;
  for (tn::SpriteRenderer* r : {bg, icon, shadow}) TileSprites::SetOrder(r, order);
}

void ItemTile::SetLayer_Floor() {
  // Forgets a press, so sliding off a hovered tile cancels the tap: OnMouseExit leads here through
  // Unhover, and a later OnMouseUp finds no press to act on.
  isMouseDown = false;
  SetLayer(BoardGeometry::RestLayer(floorIndex, isTileTutorial));
}

void ItemTile::SetLayer_Hover() { SetLayer(BoardGeometry::HoverLayer(isTileTutorial)); }

void ItemTile::SetLayer_Move() { SetLayer(BoardGeometry::MoveLayer(isTileTutorial)); }

void ItemTile::SetOrderLayer_Floor() { SetOrder(BoardGeometry::FloorOrder(posTile.first, posTile.second)); }

void ItemTile::SetOrderLayer_Move(int indexSlot) { SetOrder(BoardGeometry::SlotOrder(indexSlot)); }

void ItemTile::LoadPicture() {
  // Without a type the icon keeps the sprite it has.
  if (!itemData) return;
  TileSprites::SetSprite(icon, BoardGeometry::TilePicturePath(Config::currTheme, itemData->Number()));
}

// ---- Animations ----

float ItemTile::RandomTilt() const { return tn::Engine::Get().random().Range(10.0f, 15.0f); }

void ItemTile::KillTweens() { tn::DOKill(transform()); }

// Everything ends at 0.3 s: the group swells and tilts for 0.1 s and settles over the next 0.2 s
// while the tile slides to its slot's origin. The target {0, 0, 0} is right only if the tile is
// already a child of the slot.
void ItemTile::SetMoveToSlot(int indexSlot, std::function<void()> landed) {
  KillTweens();
  SetOrderLayer_Move(indexSlot);
  SetLayer_Move();
  tn::Transform& g = objGroup->transform();
  tn::Ref<ItemTile> self(this);
  moveToSlot_Sequence = tn::Sequence::Create();
  moveToSlot_Sequence.Insert(0, tn::DOScale(g, 1.1f, 0.1f).SetEase(Ease::OutQuad))
      .Insert(0.1f, tn::DOScale(g, 1.0f, 0.2f).SetEase(Ease::InQuad))
      .Insert(0, tn::DOLocalRotate(g, RandomTilt(), 0.1f))
      .Insert(0.1f, tn::DOLocalRotate(g, 0, 0.2f).SetEase(Ease::InQuad))
      .InsertCallback(0.1f,
                      [] {
                        if (SoundManager* s = Sound()) s->PlaySound_Wind();
                      })
      .Insert(0, tn::DOLocalMove(transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad))
      // The bar's places have one size: a tile of a board shown larger or smaller takes it.
      .Insert(0, tn::DOScale(transform(), 1.0f, 0.3f).SetEase(Ease::OutQuad))
      .SetTarget(this)
      .OnComplete([self, landed = std::move(landed)] {
        if (!self) return;
        // Set before landed runs, so the callback already sees a tile in the bar.
        self->itemTileState = Config::ITEMTILE_STATE::SLOT;
        if (SoundManager* s = Sound()) s->PlaySound_BlockMoveFinish();
        if (landed) landed();
      });
}

void ItemTile::SetItemTile_Match3(std::function<void()> done, tn::Vec3 meet) {
  // A tile matched in mid-air stops where it is and joins the others from there.
  KillTweens();
  tn::Transform& g = objGroup->transform();
  // The two phases fill MATCH_SECONDS: 0.14 s to meet, then 0.3 - 0.14 = 0.16 s to shrink.
  const float meetAt = MATCH_MEET_SECONDS, shrink = MATCH_SECONDS - MATCH_MEET_SECONDS;
  match_Sequence = tn::Sequence::Create();
  match_Sequence.Insert(0, tn::DOLocalMove(transform(), meet, meetAt).SetEase(Ease::InQuad))
      .Insert(0, tn::DOScale(g, 1.15f, meetAt).SetEase(Ease::OutQuad))
      .Insert(0, tn::DOLocalRotate(g, RandomTilt() * 0.5f, meetAt))
      .Insert(meetAt, tn::DOScale(g, 0.0f, shrink).SetEase(Ease::InBack))
      .Insert(meetAt, tn::DOLocalRotate(g, 0, shrink).SetEase(Ease::InQuad))
      .SetTarget(this)
      .OnComplete(std::move(done));
}

// The tile keeps its earlier state and the touch setting from LeaveBoard until the 0.2 s flight
// ends; then it becomes FLOOR and SetItemTile_Undo_Finished opens it. The target is in the floor's
// frame, so the tile must be back under its floor first.
void ItemTile::SetItemTile_Undo() {
  KillTweens();
  SetOrder(BoardGeometry::UNDO_ORDER);
  SetLayer_Move();
  tn::Transform& g = objGroup->transform();
  tn::Ref<ItemTile> self(this);
  moveUndo_Sequence = tn::Sequence::Create();
  moveUndo_Sequence.Insert(0, tn::DOScale(g, 1.1f, 0.05f).SetEase(Ease::OutQuad))
      .Insert(0.05f, tn::DOScale(g, 1.0f, 0.1f).SetEase(Ease::InQuad))
      .Insert(0, tn::DOLocalRotate(g, RandomTilt(), 0.05f))
      .Insert(0.05f, tn::DOLocalRotate(g, 0, 0.1f).SetEase(Ease::InQuad))
      .Insert(0, tn::DOLocalMove(transform(), RestPosition(), 0.2f).SetEase(Ease::OutQuad))
      .Insert(0, tn::DOScale(transform(), 1.0f, 0.2f).SetEase(Ease::OutQuad))
      .SetTarget(this)
      .OnComplete([self] {
        if (!self) return;
        self->itemTileState = Config::ITEMTILE_STATE::FLOOR;
        self->SetItemTile_Undo_Finished();
      });
}

void ItemTile::SetItemTile_Undo_Now() {
  KillTweens();
  // The group's tweens must stop as well, or a running one could write over the scale and rotation
  // set below.
  tn::DOKill(objGroup->transform());
  transform().SetLocalPosition(RestPosition());
  transform().SetLocalScale(1.0f);
  objGroup->transform().SetLocalScale(1.0f);
  objGroup->transform().SetLocalRotation(0);
  itemTileState = Config::ITEMTILE_STATE::FLOOR;
  SetItemTile_Undo_Finished();
}

// Shared end of both undo paths. The checker goes on last: its report can make the board cover the
// tile again, and enabling touch after that would undo the board's answer.
void ItemTile::SetItemTile_Undo_Finished() {
  SetTouch_Avaiable(true);
  SetOrderLayer_Floor();
  SetLayer_Floor();
  if (tn::GameObject* check = checkerObject()) check->SetActive(true);
}

void ItemTile::SetItemTile_Shuffle(const ItemData* _itemData) {
  // The type changes at once while the old picture stays for 0.1 s, so code that reads itemData
  // sees the new type before the player does.
  itemData = _itemData;
  tn::Transform& g = objGroup->transform();
  tn::Ref<ItemTile> self(this);
  moveShuffle_Sequence = tn::Sequence::Create();
  moveShuffle_Sequence.Insert(0, tn::DOScale(g, 0.0f, 0.1f).SetEase(Ease::OutQuad))
      .Insert(0, tn::DOLocalRotate(g, RandomTilt(), 0.1f))
      .InsertCallback(0.1f,
                      [self] {
                        // Runs when the group has shrunk to scale 0, which hides the change of
                        // picture.
                        if (self) self->LoadPicture();
                      })
      .Insert(0.1f, tn::DOScale(g, 1.0f, 0.2f).SetEase(Ease::InQuad))
      .Insert(0.1f, tn::DOLocalRotate(g, 0, 0.2f).SetEase(Ease::InQuad))
      .SetTarget(this)
      .OnComplete([self] {
        if (self) self->SetLayer_Floor();
      });
}

void ItemTile::SetItemTileTut() {
  // Also lets OnMouseEnter accept this tile during tutorial 1.
  isTileTutorial = true;
  SetLayer("Tut");
}
