/*
 * Decides whether a level's tiles stay clear of the HUD, the slot bar and the screen sides. The
 * level's transform, or the tall-board one, turns cells into world extents, and the screen aspect
 * gives the area they are compared with. The functions share no state, so any of them can be
 * called alone.
 */
#include "tile/LevelFit.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tile/BoardModel.h"

int TallestColumnSpan(const LevelData& level) {
  int height = 0;
  for (const LevelFloor& floor : level.floors) {
    // Lowest and highest painted row of each column on this floor. Gaps count: a column with only
    // rows 0 and 8 painted spans 9.
    std::map<int, std::pair<int, int>> span;
    for (const auto& [x, y] : floor.cells) {
      auto [it, fresh] = span.try_emplace(x, y, y);
      it->second.first = std::min(it->second.first, y);
      it->second.second = std::max(it->second.second, y);
    }
    for (const auto& [x, s] : span) height = std::max(height, s.second - s.first + 1);
  }
  return height;
}

LevelTransform TransformOnScreen(const LevelData& level, bool isPlayTest) {
  // The tall-board values replace the level's own scale and position; the two are not combined.
  if (isPlayTest && TallestColumnSpan(level) >= 9) return {1, 0, -0.5f};
  return {level.scale, level.posX, level.posY};
}

PlayArea PlayAreaForAspect(float aspect) {
  using namespace PlayScreen;
  // World units per canvas unit, relative to 9:16: below 9:16 the canvas matches the
  // narrower width and the HUD and the bar shrink with it.
  const float ui = aspect < REFERENCE_ASPECT ? aspect / REFERENCE_ASPECT : 1.0f;
  const float halfWidth = CAMERA_SIZE * aspect;
  PlayArea area;
  // At 9:16 both limits give 5.1; at 3:4 the sides would allow 6.9 and the cap keeps 5.1. At
  // aspect 0.45, ui is 0.8 and the side margin decides: 4.32 - 0.3 = 4.02 against 4.08.
  area.maxX = std::min(MAX_HALF_WIDTH * ui, halfWidth - SIDE_MARGIN);
  area.minX = -area.maxX;
  area.maxY = CAMERA_SIZE - HUD_BAND * ui;
  // Heights shrink towards the screen's bottom edge, not towards its centre: with ui 0.8 the limit
  // is -9.6 + 5.8 * 0.8 = -4.96.
  area.minY = -CAMERA_SIZE + (BOARD_BOTTOM + CAMERA_SIZE) * ui;
  return area;
}

float FooterTopForAspect(float aspect) {
  using namespace PlayScreen;
  const float ui = aspect < REFERENCE_ASPECT ? aspect / REFERENCE_ASPECT : 1.0f;
  return -CAMERA_SIZE + (FOOTER_TOP + CAMERA_SIZE) * ui;
}

BoardBounds ComputeBoardBounds(const LevelData& level, int levelNumber, const LevelTransform& t) {
  // Inverted limits, so the first tile added replaces all four.
  BoardBounds b{1e9f, 1e9f, -1e9f, -1e9f};
  bool any = false;
  auto add = [&](size_t floor, int x, int y) {
    const float half = BoardModel::TILE_SIZE / 2;
    const float cx = level.floors[floor].offsetX + BoardModel::TILE_SIZE * x;
    const float cy = level.floors[floor].offsetY + BoardModel::TILE_SIZE * y;
    b.minX = std::min(b.minX, t.posX + t.scale * (cx - half));
    b.maxX = std::max(b.maxX, t.posX + t.scale * (cx + half));
    b.minY = std::min(b.minY, t.posY + t.scale * (cy - half));
    b.maxY = std::max(b.maxY, t.posY + t.scale * (cy + half));
    any = true;
  };
  for (size_t f = 0; f < level.floors.size(); ++f)
    for (const auto& [x, y] : level.floors[f].cells) add(f, x, y);
  if (levelNumber == 1 && level.floors.size() > TUTORIAL_FLOOR)
    for (const auto& [x, y] : TUTORIAL_CELLS) add(TUTORIAL_FLOOR, x, y);
  // With no tile the inverted limits would leak out; a single point at the level's position is
  // returned instead.
  if (!any) return {t.posX, t.posY, t.posX, t.posY};
  return b;
}

BoardBounds ComputeBoardBounds(const LevelData& level, int levelNumber) {
  return ComputeBoardBounds(level, levelNumber, TransformOnScreen(level, false));
}

bool CheckBoardFit(const LevelData& level, int levelNumber, float aspect, bool isPlayTest, std::string* error) {
  const BoardBounds b = ComputeBoardBounds(level, levelNumber, TransformOnScreen(level, isPlayTest));
  const PlayArea a = PlayAreaForAspect(aspect);
  // Lets a board that exactly touches the limit pass despite float rounding.
  const float eps = 1e-3f;
  if (b.minX >= a.minX - eps && b.maxX <= a.maxX + eps && b.minY >= a.minY - eps && b.maxY <= a.maxY + eps) return true;
  if (error) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "board x %.2f..%.2f y %.2f..%.2f leaves the play area x %.2f..%.2f y %.2f..%.2f",
                  b.minX, b.maxX, b.minY, b.maxY, a.minX, a.maxX, a.minY, a.maxY);
    *error = buf;
  }
  return false;
}

bool CheckBoardFitOnEveryScreen(const LevelData& level, int levelNumber, std::string* error) {
  struct Screen {
    float aspect;
    const char* name;
  };
  // Four cases in a fixed order; the first that fails gives the message.
  for (Screen s : {Screen{9.0f / 16, "9:16"}, Screen{3.0f / 4, "3:4"}})
    for (bool isPlayTest : {false, true}) {
      std::string what;
      if (CheckBoardFit(level, levelNumber, s.aspect, isPlayTest, &what)) continue;
      if (error) *error = std::string("does not fit the screen at ") + s.name + (isPlayTest ? " with the tall-board fit" : "") + ": " + what;
      return false;
    }
  return true;
}
