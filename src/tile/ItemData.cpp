/*
 * Keeps the fixed table of picture types and hands out pointers into it, so equal types give equal
 * pointers.
 */
#include "tile/ItemData.h"

#include <array>

// As a friend it may call the private constructor; the records are built in place, since they
// cannot be copied.
struct ItemDataTable {
  std::array<ItemData, 20> records{
      ItemData(Config::ITEM_TYPE::ITEM_1),  ItemData(Config::ITEM_TYPE::ITEM_2),  ItemData(Config::ITEM_TYPE::ITEM_3),
      ItemData(Config::ITEM_TYPE::ITEM_4),  ItemData(Config::ITEM_TYPE::ITEM_5),  ItemData(Config::ITEM_TYPE::ITEM_6),
      ItemData(Config::ITEM_TYPE::ITEM_7),  ItemData(Config::ITEM_TYPE::ITEM_8),  ItemData(Config::ITEM_TYPE::ITEM_9),
      ItemData(Config::ITEM_TYPE::ITEM_10), ItemData(Config::ITEM_TYPE::ITEM_11), ItemData(Config::ITEM_TYPE::ITEM_12),
      ItemData(Config::ITEM_TYPE::ITEM_13), ItemData(Config::ITEM_TYPE::ITEM_14), ItemData(Config::ITEM_TYPE::ITEM_15),
      ItemData(Config::ITEM_TYPE::ITEM_16), ItemData(Config::ITEM_TYPE::ITEM_17), ItemData(Config::ITEM_TYPE::ITEM_18),
      ItemData(Config::ITEM_TYPE::ITEM_19), ItemData(Config::ITEM_TYPE::ITEM_20)};
};

const ItemData* ItemData::Get(int type) {
  // Built on the first call and kept until the program ends, so returned pointers stay valid.
  static const ItemDataTable table;
  if (type < 1 || type > 20) return nullptr;
  // Type 1 is at index 0, so the records must stay in number order.
  return &table.records[static_cast<size_t>(type - 1)];
}
