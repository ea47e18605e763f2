/*
 * Copies Config's static state into a JSON object when the snapshot registry calls the registered
 * writer. It reads the in-memory fields and not the preference store, so values that were never
 * loaded appear with their defaults. Nothing in Config is changed.
 */
#include "shell/ConfigSnapshot.h"

#include <string>

#include "platform/SnapshotRegistry.h"
#include "shell/Config.h"

namespace {

// The switch has no default label, so compilers can warn when an enumerator is added without a
// name; a number outside the enumeration falls through to "TOP".
const char* MoveName(Config::START_MOVE_TYPE t) {
  switch (t) {
    case Config::START_MOVE_TYPE::TOP: return "TOP";
    case Config::START_MOVE_TYPE::LEFT: return "LEFT";
    case Config::START_MOVE_TYPE::RIGHT: return "RIGHT";
    case Config::START_MOVE_TYPE::BOTTOM: return "BOTTOM";
  }
  return "TOP";
}

void Write(nlohmann::json& game) {
  game["currCoin"] = Config::currCoin;
  game["isSound"] = Config::isSound;
  game["isMusic"] = Config::isMusic;
  game["currLevel"] = Config::currLevel;
  // Level number (as text, JSON keys are text) to best stars.
  nlohmann::json stars = nlohmann::json::object();
  for (const auto& [level, count] : Config::currDic_LevelStars.Entries()) stars[std::to_string(level)] = count;
  game["currDic_LevelStars"] = stars;
  game["gameState"] = Config::Name(Config::gameState);
  // Starts as an explicit array so that an empty list is written as [] and not as null.
  nlohmann::json moves = nlohmann::json::array();
  for (auto m : Config::listStartMoveType) moves.push_back(MoveName(m));
  game["listStartMoveType"] = moves;
  game["currTheme"] = Config::Name(Config::currTheme);
  game["isSelectLevel"] = Config::isSelectLevel;
  game["currSelectLevel"] = Config::currSelectLevel;
  game["isHackMode"] = Config::isHackMode;
  game["isShowTut2"] = Config::isShowTut2;
  game["isShowTut3"] = Config::isShowTut3;
  game["isShowTut4"] = Config::isShowTut4;
}

}  // namespace

void ConfigSnapshot::Register() { tn::SnapshotRegistry::Set("config", Write); }
