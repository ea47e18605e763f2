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

namespace {

// World room between a floor at rest and the screen's edge on a side, kept clear of
// the edge by a hair.
float Room(Config::START_MOVE_TYPE side, const tn::Rect& rest, const tn::Rect& screen) {
  constexpr float kEdge = 0.05f;
  float room = 0;
  switch (side) {
    case Config::START_MOVE_TYPE::TOP:
      room = screen.maxY - rest.maxY;
      break;
    case Config::START_MOVE_TYPE::BOTTOM:
      room = rest.minY - screen.minY;
      break;
    case Config::START_MOVE_TYPE::LEFT:
      room = rest.minX - screen.minX;
      break;
    case Config::START_MOVE_TYPE::RIGHT:
      room = screen.maxX - rest.maxX;
      break;
  }
  return std::max(0.0f, room - kEdge);
}

// The side's offset, no longer than the room allows with the ease's back-off; the
// share of the full offset it keeps goes to *kept.
tn::Vec2 Shortened(Config::START_MOVE_TYPE side, const tn::Rect& rest, const tn::Rect& screen, float unit, float* kept) {
  const tn::Vec2 full = StartOffset(side);
  const float length = std::max(std::abs(full.x), std::abs(full.y)) * unit;
  const float fits = Room(side, rest, screen) / (1 + ENTRY_BACK_OFF);
  *kept = length > 0 ? std::min(1.0f, fits / length) : 1.0f;
  return full * *kept;
}

}  // namespace

tn::Vec2 FitStartOffset(Config::START_MOVE_TYPE side, const tn::Rect& rest, const tn::Rect& screen, float unit) {
  using S = Config::START_MOVE_TYPE;
  float kept = 1;
  const tn::Vec2 own = Shortened(side, rest, screen, unit, &kept);
  if (kept >= 0.5f) return own;
  // Too close to that edge to read as a way in: come from the side with the most room.
  tn::Vec2 best = own;
  for (S other : {S::TOP, S::BOTTOM, S::LEFT, S::RIGHT}) {
    float share = 0;
    const tn::Vec2 offset = Shortened(other, rest, screen, unit, &share);
    if (share <= kept) continue;
    kept = share;
    best = offset;
  }
  return best;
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
