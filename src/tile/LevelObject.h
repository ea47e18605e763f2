#pragma once

#include "tile/LevelData.h"

namespace tn {
class GameObject;
}
class GameLevelManager;

// Builds the object of a level (see the layout in GameLevelManager.h): the board with
// its floor containers, the slot bar, and the board component with the level's data.
class LevelObject {
 public:
  static GameLevelManager* Build(const LevelData& data, int levelNumber, tn::GameObject* parent);
};
