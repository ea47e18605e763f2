#pragma once
// The room makeover's screens for docs/rooms.png: every room fresh, cleaned, mid-task,
// furnished in each look and mixed, a finished room's celebration, a refused payment, the
// selection with finished rooms, the Menu's Rooms dot and the win popup offering "Decorate".
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace RoomShots {

struct Shot {
  std::string caption;
  std::string scene;
  std::map<std::string, int> prefs;
  std::function<void()> act;
  double settle = 1.5;
  double wait = 1.5;
};

std::vector<Shot> Shots();

}  // namespace RoomShots
