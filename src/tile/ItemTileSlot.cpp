/*
 * Ties a slot's life and place in the bar to the tile it holds: the end of the tile's vanishing
 * destroys the slot, and a new index moves both.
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

void ItemTileSlot::SetItemSlot_Match3() {
  ItemTile* tile = itemTile.get();
  if (!tile) {
    ItemTileSlot_Match3_CallBack();
    return;
  }
  // The callback may run after the slot is gone, so it holds a Ref and tests it before use.
  tn::Ref<ItemTileSlot> self(this);
  tile->SetItemTile_Match3([self] {
    if (self) self->ItemTileSlot_Match3_CallBack();
  });
}

void ItemTileSlot::ItemTileSlot_Match3_CallBack() { tn::GameObject::Destroy(gameObject()); }

void ItemTileSlot::ResetPosSlot(int indexSlot) {
  if (ItemTile* tile = itemTile.get()) tile->ResetPosSlot(indexSlot);
  // Stops a slide still running from an earlier call, which would otherwise pull towards the old
  // place.
  tn::DOKill(transform());
  moveResetPosSlot_Sequence =
      tn::DOLocalMove(transform(), {BoardGeometry::SlotX(indexSlot), 0, 0}, 0.2f).SetEase(tn::Ease::OutQuad);
}
