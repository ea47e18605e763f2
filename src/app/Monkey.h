#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/RoomMonkey.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class FrameRunner;
class GameLevelManager;
namespace tn {
class Engine;
class SdlBackend;
}  // namespace tn

// Sends seeded random pointer and key events through the window's input path, across
// whatever scenes the taps lead to, and checks the game's invariants after every
// event: coins never negative, the level never lowered, stars 0 to 3, the tiles of a
// level conserved by type (board + bar + removed, removed in threes), and always
// something to interact with (a popup or a transition may hide it for a while). Some
// taps go to objects that take a tap, and in a level to free tiles that fit the bar,
// so that the run reaches the popups; in a room, many go to its tasks (see RoomMonkey),
// whose invariants are checked too. When the game asks to quit, it is started again
// in its first scene. Prints one JSON line at the end.
class Monkey {
 public:
  // Seconds of game time without anything to interact with that count as stuck.
  static constexpr double STUCK_SECONDS = 30;

  Monkey(FrameRunner& runner, tn::Engine& engine, tn::SdlBackend& backend, int64_t events, uint64_t seed);

  // Runs until the events are sent, an invariant breaks or the run is over; prints
  // the result line. Returns whether every invariant held.
  bool Run();
  // {"events": n, "frames": f, "scenes": [...], "popups": [...], "wins": w, "losses": l,
  //  "restarts": r, "tasksPaid": t, "broken": null | {"event": k, "what": "..."}}
  std::string ResultJson() const;

 private:
  struct Target {
    tn::Vec2 at;
    bool tile = false;  // a free tile of the running level
    int fit = 0;        // for tiles: how many of its type are in the bar
  };

  void Act();
  // Plays the room on screen as a player would, when one is; false when none is.
  bool ActInRoom();
  // Queues one event, runs a frame and checks the invariants.
  void Send(const tn::InputEvent& e);
  void Frames(int n);
  void RestartOnQuit();
  void Check();
  void Break(const std::string& what);
  void CheckBoard(GameLevelManager& board);
  // Remembers the popups on screen, for the result line.
  void NotePopups();
  std::vector<Target> Targets() const;
  tn::Vec2 RandomPoint();
  tn::Vec2 Pick(const std::vector<Target>& targets);
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  FrameRunner& runner_;
  tn::Engine& engine_;
  tn::SdlBackend& backend_;
  int64_t wanted_;
  std::mt19937_64 rng_;
  int64_t sent_ = 0;
  int64_t frames_ = 0;
  std::vector<std::string> scenes_;
  std::set<std::string> seen_;
  std::vector<std::string> popups_;
  std::set<std::string> seenPopups_;
  int wins_ = 0, losses_ = 0;
  int lastState_ = -1;
  std::string firstScene_;
  int restarts_ = 0;
  std::string broken_;
  int64_t brokenAt_ = 0;
  int maxLevel_ = 0;
  double interactableAt_ = 0;
  // The level being watched and its tiles by type when play started.
  tn::Ref<GameLevelManager> board_;
  bool counted_ = false;
  std::map<int, int> dealt_;
  RoomMonkey rooms_;
};
