#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

class RoomController;
namespace tn {
class Engine;
}  // namespace tn

// The monkey's eye for the rooms: gestures that play a room as a player would (open a
// task, drag its item onto its spot, pick a look and tick), and the rooms' invariants,
// checked after every event: the shared coins plus the prices of every task paid stay
// constant within a room visit, no task counter ever falls, and a room that is paid
// for but not finished always offers a task before long.
class RoomMonkey {
 public:
  // Seconds of game time a paid, unfinished room may go without offering a task.
  static constexpr double kNoTaskSeconds = 5;

  // One gesture: a tap at `from`, or a drag from `from` to `to`.
  struct Gesture {
    tn::Vec2 from;
    std::optional<tn::Vec2> to;
  };

  // The next purposeful gesture in the room on screen, if a room is on screen.
  std::optional<Gesture> Next(int roll) const;
  // What broke, or empty; called after every event.
  std::string Check(tn::Engine& engine);
  // Tasks paid during the run, all rooms together.
  int tasksPaid() const { return paid_; }

 private:
  const RoomController* visit_ = nullptr;  // the room visit the balance is watched in
  long long balance_ = 0;                  // coins plus prices paid when it began
  std::map<std::string, int> counters_;    // highest task counter seen, by key
  int paid_ = 0;
  double offeredAt_ = 0;
};
