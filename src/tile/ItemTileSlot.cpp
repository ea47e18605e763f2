/*
 * Holds one picked tile in a place of the bar, slides it when places change and removes it in a
 * triple. The tile is a child of the slot's object, so moving or destroying the slot takes the
 * tile along.
 */
#include "tile/ItemTileSlot.h"

#include "platform/GameObject.h"
#include "tile/BoardGeometry.h"
#include "tile/ItemTile.h"
#include "platform/tween/TransformTweens.h"

ItemTileSlot* ItemTileSlot::Create(tn::GameObject* parent) {
  tn::GameObject* o = tn::GameObject::Create("Slot", parent);
  return o->AddComponent<ItemTileSlot>();
}

void ItemTileSlot::SetItemTile(ItemTile* _itemTile) { itemTile = tn::Ref<ItemTile>(_itemTile); }

void ItemTileSlot::SetItemSlot_Match3(ItemTileSlot* middle) {
  ItemTile* tile = itemTile.get();
  if (!tile) {
    // An empty slot has no animation to wait for and goes at once.
    ItemTileSlot_Match3_CallBack();
    return;
  }
  // The triple meets where the middle slot stands now: neither slot moves on.
  tn::Vec3 meet{0, 0, 0};
  if (middle && middle != this) {
    tn::DOKill(middle->transform());
    tn::DOKill(transform());
    const tn::Vec3 a = transform().localPosition(), b = middle->transform().localPosition();
    // The tile moves in its own slot's frame, so the target is the difference: a slot at x 1 with
    // the middle at x 3 gives 2.
    meet = {b.x - a.x, b.y - a.y, 0};
  } else if (middle == this) {
    tn::DOKill(transform());
  }
  tn::Ref<ItemTileSlot> self(this);
  tile->SetItemTile_Match3(
      [self] {
        if (self) self->ItemTileSlot_Match3_CallBack();
      },
      meet);
}

void ItemTileSlot::ItemTileSlot_Match3_CallBack() { tn::GameObject::Destroy(gameObject()); }

void ItemTileSlot::ResetPosSlot(int indexSlot) {
  if (ItemTile* tile = itemTile.get()) tile->ResetPosSlot(indexSlot);
  // Stops an earlier slide, so the new one starts from the current position without a rival.
  tn::DOKill(transform());
  moveResetPosSlot_Sequence =
      tn::DOLocalMove(transform(), {BoardGeometry::SlotX(indexSlot), 0, 0}, 0.2f).SetEase(tn::Ease::OutQuad);
}
