#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"

class ItemTile;

// One place of the slot bar holding one picked tile (a child of the slot's object).
class ItemTileSlot : public tn::Component {
 public:
  // Builds a slot object under the slots' container.
  static ItemTileSlot* Create(tn::GameObject* parent);

  tn::Ref<ItemTile> itemTile;
  // The slot's running move.
  tn::Tween moveResetPosSlot_Sequence;

  // Remembers the tile of this slot.
  void SetItemTile(ItemTile* _itemTile);
  // Starts the tile's vanishing; the slot and its tile are destroyed when it ends.
  // With `middle` (the triple's middle slot) the tile slides onto that slot's tile.
  void SetItemSlot_Match3(ItemTileSlot* middle = nullptr);
  // Destroys the slot together with its tile.
  void ItemTileSlot_Match3_CallBack();
  // Moves the slot to place indexSlot over 0.2 s; its tile's order follows at once.
  void ResetPosSlot(int indexSlot);
};
