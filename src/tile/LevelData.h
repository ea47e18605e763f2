#pragma once
#include <utility>
#include <vector>

#include "tile/ConfigLevelGame.h"

// Level 1 adds three tutorial tiles of one type on floor 1, at these cells, numbered
// from 100 in reading order; the level's own cells must leave them empty.
constexpr int TUTORIAL_FLOOR = 1;
constexpr std::pair<int, int> TUTORIAL_CELLS[3] = {{0, 0}, {-1, 0}, {-2, 0}};
constexpr int TUTORIAL_FIRST_INDEX = 100;

// One floor of a level: where its container sits and which cells hold a tile.
struct LevelFloor {
  // Local position of the floor container, in world units.
  float offsetX = 0, offsetY = 0;
  // Painted cells, bottom row first, left to right. Cell (x, y) sits at (1.2x, 1.2y).
  std::vector<std::pair<int, int>> cells;
};

// Lines of the level file where its parts were read (1-based; 0 when not read from a
// file), so that a fault found after parsing can still point at its line.
struct LevelLines {
  int items = 0;
  // The "floor N" line of each floor.
  std::vector<int> floors;
  // The last line of the file.
  int end = 0;
};

// A level as read from its file: scoring, picture types and floors (index = floor number).
struct LevelData {
  ConfigLevelGame config;
  std::vector<int> items;
  std::vector<LevelFloor> floors;
  // Local transform of the level object; large boards are shrunk to fit the screen.
  float scale = 1;
  float posX = 0, posY = 0;
  LevelLines lines;
};
