#pragma once
#include "shell/Config.h"

// One picture type. There is exactly one record per type for the whole process:
// tiles and cells point at it, and counting by identity relies on that.
struct ItemData {
  Config::ITEM_TYPE itemType = Config::ITEM_TYPE::ITEM_1;

  ItemData(const ItemData&) = delete;
  ItemData& operator=(const ItemData&) = delete;

  // The record of a type 1..20; null for any other number.
  static const ItemData* Get(int type);
  static const ItemData* Get(Config::ITEM_TYPE type) { return Get(static_cast<int>(type)); }
  // The type's number, which is also its picture's file name.
  int Number() const { return static_cast<int>(itemType); }

 private:
  explicit ItemData(Config::ITEM_TYPE t) : itemType(t) {}
  friend struct ItemDataTable;
};
