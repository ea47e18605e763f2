#pragma once
#include <string>
#include <vector>

#include "platform/ResetRegistry.h"

struct RoomDef;

// The rooms of the game, in scene-number order: what the selection's cards, the
// loading screen's targets and the room scenes are made from. Filled when the scenes
// are registered (the shipped rooms; a test may add its own), emptied at engine start.
class RoomRegistry {
 public:
  // Adds a room; a room with the same scene number is replaced.
  static void Add(const RoomDef& def);
  // Every room, by scene number.
  static const std::vector<const RoomDef*>& Rooms();
  // The room of that scene name or scene number, or null.
  static const RoomDef* ByScene(const std::string& scene);
  static const RoomDef* BySceneNumber(int sceneNumber);
  static void Clear();
};

TN_RESET_WITH(RoomRegistry, &RoomRegistry::Clear);
