#pragma once
#include <utility>
#include <vector>

#include "tile/ConfigLevelGame.h"

// One floor of a level: where its container sits and which cells hold a tile.
struct LevelFloor {
  // Local position of the floor container, in world units.
  float offsetX = 0, offsetY = 0;
  // Painted cells, bottom row first, left to right. Cell (x, y) sits at (1.2x, 1.2y).
  std::vector<std::pair<int, int>> cells;
};

// A level as read from its file: scoring, picture types and floors (index = floor number).
struct LevelData {
  ConfigLevelGame config;
  std::vector<int> items;
  std::vector<LevelFloor> floors;
  // Local transform of the level object; large boards are shrunk to fit the screen.
  float scale = 1;
  float posX = 0, posY = 0;
};
