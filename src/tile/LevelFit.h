#pragma once
#include <string>

#include "tile/LevelData.h"

// World extents of the tiles of a level, tutorial cells included.
struct BoardBounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// The part of the portrait screen a board may use, between the HUD and the slot bar.
struct PlayArea {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// The "Play" screen around the board, in world units as laid out at 9:16. The camera
// keeps its orthographic size at every aspect (the engine maps the screen height to
// twice the size), and the canvas matches the width up to 9:16 and the height on wider
// screens, so at 3:4 the HUD, the slot bar and the buttons keep their world heights and
// only the sides grow.
namespace PlayScreen {
// Half the visible height.
constexpr float CAMERA_SIZE = 9.6f;
constexpr float REFERENCE_ASPECT = 9.0f / 16;
// Band at the top for the pause button, the level label and the star meter.
constexpr float HUD_BAND = 2.6f;
// World height of the slot bar's anchor; the booster buttons sit below it.
constexpr float SLOT_BAR_Y = -5.3f;
// Lowest point a tile may reach: clear of the slot bar's frame (0.75 above its centre)
// and of the tiles' hover growth.
constexpr float BOARD_BOTTOM = -3.8f;
// Top of the footer that holds the boosters, drawn over the board: a floor on its way
// in stays above it, so the footer never cuts it.
constexpr float FOOTER_TOP = -6.2f;
// The board stays within the slot bar's width and keeps off the screen's sides.
constexpr float MAX_HALF_WIDTH = 5.1f;
constexpr float SIDE_MARGIN = 0.3f;
}  // namespace PlayScreen

// Scale and position of the level object once the board is on screen.
struct LevelTransform {
  float scale = 1;
  float posX = 0, posY = 0;
};

// Tallest column of painted cells over all floors, in rows: what the board's fit for
// tall boards measures (the tutorial cells are added later and do not count).
int TallestColumnSpan(const LevelData& level);

// The level's own transform, or the one the tall-board fit gives it when the "Play"
// scene has isPlayTest set and a column spans 9 rows or more.
LevelTransform TransformOnScreen(const LevelData& level, bool isPlayTest);

// The play area at a screen aspect (width / height).
PlayArea PlayAreaForAspect(float aspect);
// The lowest world height a floor may pass on its way in at that aspect.
float FooterTopForAspect(float aspect);

// Extents of the level's tiles on screen under that transform (each tile +-0.6).
BoardBounds ComputeBoardBounds(const LevelData& level, int levelNumber, const LevelTransform& transform);
BoardBounds ComputeBoardBounds(const LevelData& level, int levelNumber);

// Whether the board lies inside the play area at that aspect; sets *error if not.
bool CheckBoardFit(const LevelData& level, int levelNumber, float aspect, bool isPlayTest, std::string* error);

// Whether the board fits at 9:16 and at 3:4, with the tall-board fit on and off; the
// message names the case that fails.
bool CheckBoardFitOnEveryScreen(const LevelData& level, int levelNumber, std::string* error);
