#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "shell/Config.h"
#include "tile/LevelData.h"

namespace tn {
class SortingLayers;
}

// Where things of the board sit and how they are drawn: cell size, depth, slot places,
// sorting layers and orders, and the resource paths of pictures and levels.
namespace BoardGeometry {

// Side of one cell in world units.
constexpr float TILE_SIZE = 1.2f;
// Side of a tile's covering checker: tiles of one floor (1.2 apart) never overlap,
// a tile half a cell off on the floor above overlaps up to four below.
constexpr float CHECKER_SIZE = 1.0f;
// Side of a tile's touch collider.
constexpr float TOUCH_SIZE = 1.2f;
// The slot bar's number of places.
constexpr int SLOT_COUNT = 7;
// Floor layers configured up front: the most floors any shipped level has.
constexpr int MAX_FLOOR_LAYERS = 8;

// Local position of cell (x, y) inside its floor's container.
inline tn::Vec2 CellPosition(int x, int y) { return {TILE_SIZE * x, TILE_SIZE * y}; }
// Local position of cell (x, y) in the board's frame, for a floor container at offset.
inline tn::Vec2 CellPosition(tn::Vec2 floorOffset, int x, int y) { return floorOffset + CellPosition(x, y); }
// Resting depth of a tile: cells read later lie nearer the camera.
inline float RestingDepth(int indexOnMap) { return 800.0f - static_cast<float>(indexOnMap); }
// Local x of slot place i inside the slots' container.
inline float SlotX(int index) { return TILE_SIZE * static_cast<float>(index - 3); }

// Sorting order of a tile resting on cell (x, y): lower rows and right columns in front.
inline int FloorOrder(int x, int y) { return 400 + x - 20 * y; }
// Sorting order of a tile flying to or resting in slot i.
inline int SlotOrder(int index) { return 10 * index; }
// Sorting order of a tile flying back to its cell.
constexpr int UNDO_ORDER = 0;

// "Floor" + (floor + 1).
std::string FloorLayer(int floorIndex);
// Layer names for a resting, hovered or moving tile (tutorial tiles use their own).
std::string RestLayer(int floorIndex, bool tutorial);
std::string HoverLayer(bool tutorial);
std::string MoveLayer(bool tutorial);

// Offset of a floor's start position for its entry side, in the floor's frame.
tn::Vec2 StartOffset(Config::START_MOVE_TYPE side);
// The start offset of a floor entering from `side` from outside the play area: from
// just beyond the screen's left or right edge, or from above its top (a floor from the
// bottom comes from above: its way would cross the bar). `rest` is the floor's extent at
// rest and `screen` what the camera shows, in world units; `unit` is the world size of
// one floor unit, the offset's unit.
tn::Vec2 OutsideStartOffset(Config::START_MOVE_TYPE side, const tn::Rect& rest, const tn::Rect& screen, float unit);

// Rows of the tallest column of any floor (the tall-board fit): per floor and column,
// lowest to highest painted row.
int TallestColumn(const std::vector<LevelFloor>& floors);

// "Sprite/" + theme + "/" + type number; empty for a type outside 1..20.
std::string TilePicturePath(Config::THEME_TYPE theme, int itemType);
// "DM_Level/Level" + n.
std::string LevelResourcePath(int levelNumber);

// The board's sorting layers back to front: "Default", one floor layer per floor,
// "Hover", "Move", the tutorial overlay's "TutOverlay", then "Tut", "TutHover",
// "TutMove" and "TutUI".
std::vector<std::string> SortingLayerNames(int floorLayers = MAX_FLOOR_LAYERS);
// Configures those layers when the list lacks them; adds floor layers when a level
// has more floors than configured, keeping any other layers where they are.
void EnsureSortingLayers(tn::SortingLayers& layers, int floors);

}  // namespace BoardGeometry
