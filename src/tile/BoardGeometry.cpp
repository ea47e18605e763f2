#include "tile/BoardGeometry.h"

#include <algorithm>

#include "platform/SortingLayers.h"

namespace BoardGeometry {

std::string FloorLayer(int floorIndex) { return "Floor" + std::to_string(floorIndex + 1); }

std::string RestLayer(int floorIndex, bool tutorial) { return tutorial ? "Tut" : FloorLayer(floorIndex); }
std::string HoverLayer(bool tutorial) { return tutorial ? "TutHover" : "Hover"; }
std::string MoveLayer(bool tutorial) { return tutorial ? "TutMove" : "Move"; }

// Just outside the board's area: a floor starts close enough to be on screen while it
// fades in, instead of far off the screen's edge and cut by it.
tn::Vec2 StartOffset(Config::START_MOVE_TYPE side) {
  switch (side) {
    case Config::START_MOVE_TYPE::TOP:
      return {0, 4};
    case Config::START_MOVE_TYPE::LEFT:
      return {-3, 0};
    case Config::START_MOVE_TYPE::RIGHT:
      return {3, 0};
    case Config::START_MOVE_TYPE::BOTTOM:
      return {0, -4};
  }
  return {0, 0};
}

std::string TilePicturePath(Config::THEME_TYPE theme, int itemType) {
  if (itemType < 1 || itemType > 20) return "";
  return "Sprite/" + Config::Name(theme) + "/" + std::to_string(itemType);
}

std::string LevelResourcePath(int levelNumber) { return "DM_Level/Level" + std::to_string(levelNumber); }

std::vector<std::string> SortingLayerNames(int floorLayers) {
  std::vector<std::string> names{"Default"};
  for (int f = 0; f < floorLayers; ++f) names.push_back(FloorLayer(f));
  for (const char* n : {"Hover", "Move", "TutOverlay", "TutUI", "Tut", "TutHover", "TutMove"}) names.push_back(n);
  return names;
}

void EnsureSortingLayers(tn::SortingLayers& layers, int floors) {
  // A level with more floors than configured gets its extra floor layers right above
  // the others, below "Hover".
  layers.Ensure(SortingLayerNames(std::max(floors, MAX_FLOOR_LAYERS)));
}

}  // namespace BoardGeometry
