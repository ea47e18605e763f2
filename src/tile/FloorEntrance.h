#pragma once

class GameLevelManager;

// The level's opening: where each floor starts its way in, and the floors' entry sounds.
class FloorEntrance {
 public:
  // Fits each floor's way in to the main camera's view between the header and the
  // boosters' footer, so no floor is cut by the screen's edge or passes under the HUD
  // on its way (nothing to fit without a camera: the sides' offsets).
  static void Plan(GameLevelManager& board);
  // The empty bar stands from the first frame, so the screen never starts bare; it
  // settles with a small bounce at the moment it used to slide in.
  static void StartSlotBar(GameLevelManager& board);
  // One entry sound per floor that has tiles, floor f at 0.18 + 0.2 f seconds.
  static void PlaySounds(GameLevelManager& board);
};
