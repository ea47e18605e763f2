#include "tile/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/SortingLayers.h"

namespace BoardGeometry {

std::string FloorLayer(int floorIndex) { return "Floor" + std::to_string(floorIndex + 1); }

std::string RestLayer(int floorIndex, bool tutorial) { return tutorial ? "Tut" : FloorLayer(floorIndex); }
std::string HoverLayer(bool tutorial) { return tutorial ? "TutHover" : "Hover"; }
std::string MoveLayer(bool tutorial) { return tutorial ? "TutMove" : "Move"; }

// Just outside the board's area: where a floor starts when there is no screen to plan by.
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

tn::Vec2 OutsideStartOffset(Config::START_MOVE_TYPE side, const tn::Rect& rest, const tn::Rect& screen, float unit) {
  using S = Config::START_MOVE_TYPE;
  // From below a floor would cross the bar: it drops in from above instead.
  if (side == S::BOTTOM) side = S::TOP;
  // Just clear of the screen's edge, in the floor's own units.
  constexpr float kClear = 0.1f;
  const float u = unit > 0 ? unit : 1;
  switch (side) {
    case S::LEFT: return {(screen.minX - rest.maxX - kClear) / u, 0};
    case S::RIGHT: return {(screen.maxX - rest.minX + kClear) / u, 0};
    default: return {0, (screen.maxY - rest.minY + kClear) / u};
  }
}

int TallestColumn(const std::vector<LevelFloor>& floors) {
  int height = 0;
  for (const LevelFloor& floor : floors) {
    std::map<int, std::pair<int, int>> span;
    for (const auto& [x, y] : floor.cells) {
      auto [it, fresh] = span.try_emplace(x, 100, -100);
      it->second.first = std::min(it->second.first, y);
      it->second.second = std::max(it->second.second, y);
    }
    for (const auto& [x, s] : span) height = std::max(height, s.second - s.first + 1);
  }
  return height;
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
