#include "tile/ItemTileCheckCollision.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "tile/ItemTile.h"

namespace {

// The tile of another checker, or null when the collider is not a checker.
ItemTile* TileOf(tn::BoxCollider2D& other) {
  if (!other.gameObject()->CompareTag(ItemTileCheckCollision::TAG)) return nullptr;
  auto* checker = other.gameObject()->GetComponent<ItemTileCheckCollision>();
  return checker ? checker->itemTile : nullptr;
}

}  // namespace

void ItemTileCheckCollision::OnTriggerEnter2D(tn::BoxCollider2D& other) {
  if (!itemTile || itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
  ItemTile* above = TileOf(other);
  if (!above || above->floorIndex <= itemTile->floorIndex) return;
  listCollisionObjecs.emplace_back(other.gameObject());
  ++countCollision;
  itemTile->SetTouch_Avaiable(false);
  itemTile->SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnTriggerExit2D(tn::BoxCollider2D& other) {
  if (!itemTile || itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
  if (!other.gameObject()->CompareTag(TAG)) return;
  ItemTile* above = TileOf(other);
  if (above && above->floorIndex > itemTile->floorIndex) --countCollision;
  if (countCollision <= 0) itemTile->SetTouch_Enable();
}

void ItemTileCheckCollision::OnDisable() {
  // Leaving the board ends every overlap this checker had; the platform reports those
  // ends only to the other side, so a tile taken while covered (suggest) would come
  // back with a stale count and stay covered for good.
  countCollision = 0;
}
