#pragma once

class GameLevelManager;

// The level's opening: where each floor starts its way in, and the floors' entry sounds.
class FloorEntrance {
 public:
  // Starts each floor just outside the main camera's view, beyond the left or right
  // edge or above the top, so the floors sweep in as one movement and none crosses
  // the bar (nothing to fit without a camera: the sides' offsets).
  static void Plan(GameLevelManager& board);
  // The empty bar stands from the first frame, so the screen never starts bare; it
  // settles with a small bounce at the moment it used to slide in.
  static void StartSlotBar(GameLevelManager& board);
  // One entry sound per floor that has tiles, floor f at 0.18 + 0.2 f seconds.
  static void PlaySounds(GameLevelManager& board);
};
