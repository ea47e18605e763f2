#pragma once
#include <nlohmann/json.hpp>

class GameLevelManager;

// The board's part of the snapshot's game object: "tiles", "slots", and "deal" (and
// "shuffle" once there was one): the tries and the solver's answer.
namespace BoardSnapshot {

// One entry per tile on the board or flying to the bar, and the bar's item numbers.
void Write(const GameLevelManager& board, nlohmann::json& game);

}  // namespace BoardSnapshot
