#include "tile/BoardGeometry.h"

#include <algorithm>

#include "platform/SortingLayers.h"

namespace BoardGeometry {

std::string FloorLayer(int floorIndex) { return "Floor" + std::to_string(floorIndex + 1); }

std::string RestLayer(int floorIndex, bool tutorial) { return tutorial ? "Tut" : FloorLayer(floorIndex); }
std::string HoverLayer(bool tutorial) { return tutorial ? "TutHover" : "Hover"; }
std::string MoveLayer(bool tutorial) { return tutorial ? "TutMove" : "Move"; }

tn::Vec2 StartOffset(Config::START_MOVE_TYPE side) {
  switch (side) {
    case Config::START_MOVE_TYPE::TOP:
      return {0, 20};
    case Config::START_MOVE_TYPE::LEFT:
      return {-12, 0};
    case Config::START_MOVE_TYPE::RIGHT:
      return {12, 0};
    case Config::START_MOVE_TYPE::BOTTOM:
      return {0, -20};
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
  std::vector<std::string> names = layers.names();
  auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  if (!has("Hover")) {
    // Not configured yet: the board's list, with whatever was there kept in front.
    std::vector<std::string> board = SortingLayerNames(std::max(floors, MAX_FLOOR_LAYERS));
    for (const std::string& n : board)
      if (!has(n)) names.push_back(n);
    layers.Set(names);
    return;
  }
  bool changed = false;
  for (int f = 0; f < floors; ++f) {
    if (has(FloorLayer(f))) continue;
    // Right above the floor below, or right below "Hover" for floor 0.
    auto at = f > 0 ? std::find(names.begin(), names.end(), FloorLayer(f - 1)) + 1
                    : std::find(names.begin(), names.end(), "Hover");
    names.insert(at, FloorLayer(f));
    changed = true;
  }
  if (changed) layers.Set(names);
}

}  // namespace BoardGeometry
