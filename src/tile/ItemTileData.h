#pragma once
#include <utility>

struct ItemData;

// One filled cell of a level, in reading order; the deal gives it a picture type.
struct ItemTileData {
  int floorIndex = 0;
  std::pair<int, int> posTile{0, 0};
  const ItemData* itemData = nullptr;
  int indexOnMap = 0;

  ItemTileData() = default;
  ItemTileData(int _floorIndex, int _indexOnMap, std::pair<int, int> _posTile)
      : floorIndex(_floorIndex), posTile(_posTile), indexOnMap(_indexOnMap) {}
};
